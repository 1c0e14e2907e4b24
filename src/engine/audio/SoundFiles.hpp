#pragma once
// Where a library sound lives on disk and how long it plays, read from the file itself so the
// headless service can keep time without decoding anything.
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// <soundDir>/<name>.ogg, else <soundDir>/<name>.wav. A name that could step out of the folder
// (absolute, "..", backslash, empty) finds nothing.
[[nodiscard]] std::optional<std::filesystem::path> findSoundFile(
    const std::filesystem::path& soundDir, std::string_view name);

// Playing time of a PCM (or any fixed-rate) WAV or an Ogg Vorbis file, from its headers;
// nothing when the file is missing or not one of those.
[[nodiscard]] std::optional<double> soundFileDurationMs(const std::filesystem::path& file);

}  // namespace eng
