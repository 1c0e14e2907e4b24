/*
 * Assembles a complete 16-bit PCM WAV in memory, header first, then writes it in one call. An
 * empty string means success; otherwise the returned text says what failed.
 */
#include "Wave.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// Shifting puts the low byte first on any host: 44100 in four bytes becomes 44 AC 00 00 in hex.
void putLe(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

short toPcm16(float sample) {
    // Full scale maps to 32767 either way; louder samples are clamped so the narrowing cast can't
    // wrap.
    const double scaled = std::round(static_cast<double>(sample) * 32767.0);
    return static_cast<short>(std::clamp(scaled, -32768.0, 32767.0));
}

std::string writeWav(const std::filesystem::path& file, const Wave& wave) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(wave.channels);
    const auto rate = static_cast<std::uint32_t>(wave.rate);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    putLe(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2);  // integer PCM
    putLe(bytes, channels, 2);
    putLe(bytes, rate, 4);
    putLe(bytes, rate * channels * 2, 4);
    putLe(bytes, channels * 2, 2);
    putLe(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    putLe(bytes, dataBytes, 4);
    for (float s : wave.samples) putLe(bytes, static_cast<std::uint16_t>(toPcm16(s)), 2);

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + file.string() + " for writing";
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so the check must come after it to catch a late write error.
    out.close();
    if (!out) return "writing " + file.string() + " failed";
    return {};
}

}  // namespace soundgen
