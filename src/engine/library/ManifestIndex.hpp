#pragma once
// Which symbols each manifest of the library folder describes, kept in the data folder by a
// run that parsed them all, so that the next run parses a manifest only when one of its
// symbols is first asked for: the first screen then pays for its own manifests, not for the
// lobby's and the levels'. The index holds while every manifest has the size and time it had
// and the program is the one that wrote it; otherwise the library parses everything again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ManifestStamp {
    std::string name;  // the file's name within the library folder
    std::uintmax_t size = 0;
    std::int64_t mtimeNs = 0;
    friend bool operator==(const ManifestStamp&, const ManifestStamp&) = default;
};

// One stamp a file, in the order given; nullopt when one cannot be read.
[[nodiscard]] std::optional<std::vector<ManifestStamp>> stampManifests(
    const std::vector<std::filesystem::path>& files);

// The symbols of each manifest, in the order of `stamps`; nullopt when the index is missing,
// damaged, written by another build, or names other manifests or other stamps.
[[nodiscard]] std::optional<std::vector<std::vector<std::string>>> readManifestIndex(
    const std::filesystem::path& file, const std::vector<ManifestStamp>& stamps);

// Written to a temporary file renamed into place, so a reader sees the old index or the new
// one whole; false when it cannot be written (or a name cannot be kept on one line).
bool writeManifestIndex(const std::filesystem::path& file, const std::vector<ManifestStamp>& stamps,
                        const std::vector<std::vector<std::string>>& symbols);

}  // namespace eng
