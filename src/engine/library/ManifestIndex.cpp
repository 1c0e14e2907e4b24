/*
 * Checks a saved list of symbols against the manifests on disk, and writes a new one.
 * stampManifests() notes each file's name, size and time; readManifestIndex() gives the saved
 * lists back when their stamps match those in the same order, and writeManifestIndex() saves lists
 * for a later run. The format is plain lines that get their meaning from position, so reader and
 * writer must change together.
 */
#include "engine/library/ManifestIndex.hpp"

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace eng {

namespace {

// A new build may parse manifests differently (a symbol it now accepts or refuses): its
// index is its own.
constexpr const char* kHeader = "boutique-manifest-index 1";
constexpr const char* kBuild = BOUTIQUE_VERSION " " __DATE__ " " __TIME__;

// The format is split at line ends, so a name holding one would shift every line after it.
bool oneLine(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

std::optional<std::vector<ManifestStamp>> stampManifests(const std::vector<std::filesystem::path>& files) {
    std::vector<ManifestStamp> out;
    out.reserve(files.size());
    for (const auto& f : files) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(f, ec);
        // One unreadable file voids the whole answer: a shorter list would no longer line up with
        // `files`.
        if (ec) return std::nullopt;
        const auto time = std::filesystem::last_write_time(f, ec);
        if (ec) return std::nullopt;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
        out.push_back({f.filename().string(), size, static_cast<std::int64_t>(ns)});
    }
    return out;
}

std::optional<std::vector<std::vector<std::string>>> readManifestIndex(const std::filesystem::path& file,
                                                                       const std::vector<ManifestStamp>& stamps) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    if (!std::getline(in, line) || line != kBuild) return std::nullopt;
    std::size_t count = 0;
    if (!std::getline(in, line) || (std::istringstream(line) >> count, count != stamps.size())) return std::nullopt;
    std::vector<std::vector<std::string>> symbols(stamps.size());
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        // "<size> <time> <symbols>" then the file's name, then one symbol a line.
        ManifestStamp stamp;
        std::size_t n = 0;
        if (!std::getline(in, line)) return std::nullopt;
        // For "2048 1700 3" the next line is the manifest's name and the three after it are its
        // symbols. The name has a line to itself since it may hold spaces.
        std::istringstream fields(line);
        if (!(fields >> stamp.size >> stamp.mtimeNs >> n)) return std::nullopt;
        // Compared by position: the same manifests in another order do not match.
        if (!std::getline(in, stamp.name) || !(stamp == stamps[i])) return std::nullopt;
        symbols[i].reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            if (!std::getline(in, line)) return std::nullopt;
            symbols[i].push_back(std::move(line));
        }
    }
    if (!std::getline(in, line) || line != "end") return std::nullopt;  // not cut short
    return symbols;
}

bool writeManifestIndex(const std::filesystem::path& file, const std::vector<ManifestStamp>& stamps,
                        const std::vector<std::vector<std::string>>& symbols) {
    if (stamps.size() != symbols.size()) return false;
    // Built whole in memory first, so a name refused halfway leaves the old index as it was.
    std::ostringstream out;
    out << kHeader << '\n' << kBuild << '\n' << stamps.size() << '\n';
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        if (!oneLine(stamps[i].name)) return false;
        out << stamps[i].size << ' ' << stamps[i].mtimeNs << ' ' << symbols[i].size() << '\n'
            << stamps[i].name << '\n';
        for (const auto& s : symbols[i]) {
            if (!oneLine(s)) return false;
            out << s << '\n';
        }
    }
    out << "end\n";
    std::error_code ec;
    // The error is not looked at here: without the folder the temporary file does not open, and
    // the flush below reports that.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Beside the target, so the rename stays within one file system; the process id keeps two
    // running copies off each other's file.
    const auto temp = file.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f << out.str();
        if (!f.flush()) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (!ec) return true;
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace eng
