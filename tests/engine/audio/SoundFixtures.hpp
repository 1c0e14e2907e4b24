#pragma once
// Tiny sound files written by the tests themselves, so no test leans on the game's assets.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace eng::test {

// A scratch folder that is gone when the test ends.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() /
                ("boutique-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void putLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

struct WavShape {
    int rate = 8000;
    int channels = 1;
    int bits = 8;
    double ms = 100;
    // An odd-sized chunk before the audio, which readers must skip with its pad byte.
    bool oddChunkFirst = false;
    // Written in place of the true data size, as streaming writers leave it.
    std::optional<std::uint32_t> claimedDataSize;
};

inline std::string wavBytes(const WavShape& s) {
    const int frameBytes = s.channels * s.bits / 8;
    const auto frames = static_cast<std::uint32_t>(s.rate * s.ms / 1000.0);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(frameBytes);
    std::string body = "WAVE";
    body += "fmt ";
    putLe(body, 16, 4);
    putLe(body, 1, 2);  // PCM
    putLe(body, static_cast<std::uint64_t>(s.channels), 2);
    putLe(body, static_cast<std::uint64_t>(s.rate), 4);
    putLe(body, static_cast<std::uint64_t>(s.rate * frameBytes), 4);
    putLe(body, static_cast<std::uint64_t>(frameBytes), 2);
    putLe(body, static_cast<std::uint64_t>(s.bits), 2);
    if (s.oddChunkFirst) {
        body += "LIST";
        putLe(body, 3, 4);
        body += std::string("abc") + '\0';
    }
    body += "data";
    putLe(body, s.claimedDataSize.value_or(dataBytes), 4);
    // A quiet square wave rather than silence, so a decoder has real samples to convert.
    for (std::uint32_t f = 0; f < frames; ++f)
        for (int c = 0; c < s.channels; ++c) {
            const bool high = (f / 20) % 2 == 0;
            if (s.bits == 8) body += static_cast<char>(high ? 0x90 : 0x70);
            else putLe(body, high ? 0x0800 : 0xF800, 2);
        }
    std::string file = "RIFF";
    putLe(file, body.size(), 4);
    return file + body;
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void writeWav(const std::filesystem::path& file, const WavShape& shape) {
    writeFile(file, wavBytes(shape));
}

}  // namespace eng::test
