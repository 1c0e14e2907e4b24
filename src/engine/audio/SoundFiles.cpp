/*
 * Finds a sound by name under a folder and works out its playing time from header bytes, without
 * decoding samples. soundFileDurationMs chooses a parser by the file's first four bytes, not by
 * its extension, and hands over the open stream with the file size. A refused name, an unreadable
 * file or an unknown format comes back as nullopt, and nothing is kept between calls.
 */
#include "engine/audio/SoundFiles.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace eng {

namespace {

// Checks each part between slashes: "ui/click" passes, while "../a" and "a//b" fail. The loop runs
// while begin <= size so that "a/" yields a last empty part and is refused too.
bool safeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    std::size_t begin = 0;
    while (begin <= name.size()) {
        const std::size_t end = std::min(name.find('/', begin), name.size());
        const std::string_view part = name.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") return false;
        begin = end + 1;
    }
    return true;
}

// Assembled byte by byte, so the host's byte order and the pointer's alignment do not matter. The
// casts come before the shifts because a high byte shifted by 24 could overflow a signed int.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t le64(const unsigned char* p) {
    return static_cast<std::uint64_t>(le32(p)) | static_cast<std::uint64_t>(le32(p + 4)) << 32;
}

// Walks the chunks until "data" and divides its length by the byte rate, so "fmt " has to come
// first: 88200 bytes at 44100 bytes per second give 2000 ms.
std::optional<double> wavDurationMs(std::ifstream& in, std::uintmax_t fileSize) {
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::uintmax_t at = 12;
    // Room for a whole chunk header also means body <= fileSize, so the subtraction in the data
    // branch cannot wrap.
    while (at + 8 <= fileSize) {
        std::array<unsigned char, 8> head{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const std::uint32_t size = le32(head.data() + 4);
        const std::uintmax_t body = at + 8;
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return std::nullopt;
            byteRate = le32(fmt.data() + 8);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // Streamed WAVs leave the size at its maximum; the file's end is the truth.
            const std::uintmax_t bytes = std::min<std::uintmax_t>(size, fileSize - body);
            return static_cast<double>(bytes) * 1000.0 / byteRate;
        }
        // A chunk of odd size is followed by a pad byte that its size leaves out: 5 bytes at body
        // 20 put the next chunk at 26.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

constexpr std::size_t kOggHeader = 27;

// An Ogg page header at `p` with room for its segment table, or nothing.
bool oggPageAt(const unsigned char* p, std::size_t avail) {
    // The length test has to come first, as p[26], the number of one-byte segment entries, is read
    // only once the fixed header is known to fit.
    return avail >= kOggHeader && std::memcmp(p, "OggS", 4) == 0 && p[4] == 0 &&
           avail >= kOggHeader + p[26];
}

std::optional<double> oggDurationMs(std::ifstream& in, std::uintmax_t fileSize) {
    // The first page holds only the identification header, which carries the sample rate.
    std::array<unsigned char, kOggHeader + 255 + 30> first{};
    in.seekg(0);
    // A file shorter than the buffer makes this read fail, which is fine: gcount tells how much
    // arrived. The failure flags stay set, so clear() must run before the later seek.
    in.read(reinterpret_cast<char*>(first.data()), first.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (!oggPageAt(first.data(), got)) return std::nullopt;
    const std::uint32_t serial = le32(first.data() + 14);
    const std::size_t packet = kOggHeader + first[26];
    if (got < packet + 16 || first[packet] != 1 ||
        std::memcmp(first.data() + packet + 1, "vorbis", 6) != 0)
        return std::nullopt;
    const std::uint32_t rate = le32(first.data() + packet + 12);
    if (rate == 0) return std::nullopt;

    // The last page's granule position is the number of samples in the stream. A page is at
    // most 65307 bytes, so the last one starts within that distance of the end.
    const std::uintmax_t tailSize = std::min<std::uintmax_t>(fileSize, 65307 + kOggHeader);
    std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
    in.clear();
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size())))
        return std::nullopt;
    // Searches backwards so the last matching page wins. With a 100-byte tail i starts at 74 and
    // is first used as 73, the last offset where 27 bytes fit. The serial check passes over pages
    // of other streams.
    for (std::size_t i = tail.size() >= kOggHeader ? tail.size() - kOggHeader + 1 : 0; i-- > 0;) {
        const unsigned char* p = tail.data() + i;
        if (!oggPageAt(p, tail.size() - i) || le32(p + 14) != serial) continue;
        const std::uint64_t granule = le64(p + 6);
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        return static_cast<double>(granule) * 1000.0 / rate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> findSoundFile(const std::filesystem::path& soundDir,
                                                   std::string_view name) {
    if (!safeName(name)) return std::nullopt;
    for (const char* ext : {".ogg", ".wav"}) {
        // The extension is appended to the name, not swapped in, so a name containing a dot keeps
        // all of it.
        std::filesystem::path file = soundDir / (std::string(name) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<double> soundFileDurationMs(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<char, 4> magic{};
    if (!in.read(magic.data(), magic.size())) return std::nullopt;
    // wavDurationMs reads its header from the current position, so the stream has to be back at
    // the start.
    in.seekg(0);
    if (std::memcmp(magic.data(), "RIFF", 4) == 0) return wavDurationMs(in, size);
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return oggDurationMs(in, size);
    return std::nullopt;
}

}  // namespace eng
