// A rendered sound as the game's loader reads it: 16-bit PCM WAV, mono or stereo.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

struct Wave {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;  // interleaved, nominally within [-1, 1]

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// The 16-bit value a sample is stored as; the checks look at exactly what goes to disk.
short toPcm16(float sample);

// Writes `wave` to `file`; on failure returns a one-line reason.
std::string writeWav(const std::filesystem::path& file, const Wave& wave);

}  // namespace soundgen
