#include "engine/store/RecordFile.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include <zlib.h>

namespace eng {

namespace {

constexpr std::string_view kMagic = "BHREC1 ";
// "BHREC1 " + up to 20 digits + ' ' + 8 hex digits + '\n'
constexpr std::size_t kMaxHeaderBytes = 64;
constexpr int kReadTries = 3;

std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // zlib takes uInt lengths; a record is capped far below that, but feed it in pieces anyway.
    while (!bytes.empty()) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), n);
        bytes.remove_prefix(n);
    }
    return static_cast<std::uint32_t>(crc);
}

// Counts brackets outside strings without parsing, so a file nested deeper than the cap is
// refused before the recursive parts of the JSON library ever see it.
bool withinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The same for a value already in memory; stops descending once past the cap.
bool withinDepth(const nlohmann::json& v, int depthLeft) {
    if (!v.is_structured()) return true;
    if (depthLeft <= 0) return false;
    for (const auto& child : v)
        if (!withinDepth(child, depthLeft - 1)) return false;
    return true;
}

std::optional<nlohmann::json> parseObject(std::string_view text) {
    if (text.size() > kMaxRecordBytes || !withinDepth(text, kMaxRecordDepth)) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Plain digits only (no sign, spaces or leading zeros): the one way each header is written.
template <typename T>
std::optional<T> parseField(std::string_view text, int base) {
    if (text.empty() || (base == 10 && text.size() > 1 && text.front() == '0')) return std::nullopt;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = base == 16 && c >= 'a' && c <= 'f';
        if (!digit && !hex) return std::nullopt;
    }
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A few tries, since an I/O error can pass; a file missing, too large or read is final.
FileRead readRetrying(FileSystem& fs, const std::filesystem::path& file) {
    FileRead r;
    for (int i = 0; i < kReadTries; ++i) {
        r = fs.readCapped(file, kMaxRecordBytes + kMaxHeaderBytes);
        if (r.status != FileRead::Status::Failed) break;
    }
    return r;
}

RecordSave failed(std::string problem) { return {false, std::move(problem)}; }

}  // namespace

RecordPaths RecordPaths::of(const std::filesystem::path& dir, std::string_view name) {
    const std::string base(name);
    return {dir, dir / (base + ".json"), dir / (base + ".json.bak"), dir / (base + ".json.tmp"),
            dir / (base + ".json.damaged")};
}

bool RecordLoad::mainUnreadable(const RecordPaths& paths) const {
    return std::find(unreadable.begin(), unreadable.end(), paths.main) != unreadable.end();
}

std::string recordHeader(std::string_view payload) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(crcOf(payload)));
    return std::string(kMagic) + std::to_string(payload.size()) + ' ' + crc + '\n';
}

std::optional<nlohmann::json> decodeRecord(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return parseObject(bytes);  // a file from before the header
    const std::size_t eol = bytes.find('\n');
    if (eol == std::string_view::npos || eol > kMaxHeaderBytes) return std::nullopt;
    const std::string_view fields = bytes.substr(kMagic.size(), eol - kMagic.size());
    const std::size_t space = fields.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto length = parseField<std::uint64_t>(fields.substr(0, space), 10);
    const std::string_view crcText = fields.substr(space + 1);
    const auto crc = crcText.size() == 8 ? parseField<std::uint32_t>(crcText, 16) : std::nullopt;
    if (!length || !crc) return std::nullopt;
    const std::string_view payload = bytes.substr(eol + 1);
    if (payload.size() != *length || crcOf(payload) != *crc) return std::nullopt;
    return parseObject(payload);
}

RecordLoad loadRecordFile(FileSystem& fs, const RecordPaths& paths) {
    RecordLoad load;
    const auto tryFile = [&](const std::filesystem::path& file, RecordLoad::From from) {
        FileRead r = readRetrying(fs, file);
        switch (r.status) {
            case FileRead::Status::Missing: return false;
            case FileRead::Status::Failed: load.unreadable.push_back(file); return false;
            case FileRead::Status::TooLarge: load.damaged.push_back(file); return false;
            case FileRead::Status::Ok: break;
        }
        auto parsed = decodeRecord(r.bytes);
        if (!parsed) {
            load.damaged.push_back(file);
            return false;
        }
        load.data = std::move(*parsed);
        load.from = from;
        return true;
    };
    if (!tryFile(paths.main, RecordLoad::From::Main)) tryFile(paths.backup, RecordLoad::From::Backup);
    return load;
}

void tidyRecordFiles(FileSystem& fs, const RecordPaths& paths, const RecordLoad& load) {
    if (fs.exists(paths.temp)) fs.remove(paths.temp);
    if (load.damaged.empty()) return;
    // Kept for whoever looks into it; the next save would otherwise replace it unseen.
    fs.remove(paths.damaged);
    (void)fs.rename(load.damaged.front(), paths.damaged);
}

RecordSave saveRecordFile(FileSystem& fs, const RecordPaths& paths, std::string_view bytes) {
    if (!fs.exists(paths.dir) && !fs.makeDirs(paths.dir))
        return failed("cannot create the folder " + paths.dir.string());
    // What the main file is decides what the save may do with it, so it is read first.
    const FileRead current = readRetrying(fs, paths.main);
    if (current.status == FileRead::Status::Failed)
        return failed("cannot read " + paths.main.string() + ", so it is not written over");
    // A stopped save can leave its scratch entry behind, even as a folder nothing writes into.
    if (fs.exists(paths.temp) && !fs.remove(paths.temp))
        return failed("cannot clear " + paths.temp.string());
    if (!fs.writeDurable(paths.temp, bytes)) {
        fs.remove(paths.temp);
        return failed("cannot write " + paths.temp.string());
    }
    // Only a main file that verifies becomes the backup: a damaged one must not push out the
    // good copy the record was loaded from. Between this rename and the next the main file is
    // missing, and loading reads the backup, which is then exactly the old content.
    const bool mainVerifies =
        current.status == FileRead::Status::Ok && decodeRecord(current.bytes).has_value();
    if (mainVerifies && !fs.rename(paths.main, paths.backup)) {
        fs.remove(paths.temp);
        return failed("cannot move " + paths.main.string() + " to " + paths.backup.string());
    }
    if (!fs.rename(paths.temp, paths.main)) {
        fs.remove(paths.temp);
        return failed("cannot move " + paths.temp.string() + " to " + paths.main.string());
    }
    if (!fs.syncDir(paths.dir)) return failed("cannot sync the folder " + paths.dir.string());
    return {};
}

std::optional<std::string> recordOverCaps(const nlohmann::json& data, std::size_t serialisedBytes) {
    if (!withinDepth(data, kMaxRecordDepth))
        return "nested deeper than " + std::to_string(kMaxRecordDepth);
    if (serialisedBytes > kMaxRecordBytes + kMaxHeaderBytes)
        return "larger than " + std::to_string(kMaxRecordBytes) + " bytes";
    return std::nullopt;
}

std::string serialiseRecord(const nlohmann::json& data) {
    // Replacing bad UTF-8 rather than throwing: a stray byte in one text must not cost the save.
    const std::string payload =
        data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return recordHeader(payload) + payload;
}

}  // namespace eng
