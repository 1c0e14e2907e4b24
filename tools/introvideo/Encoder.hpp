#pragma once
// Writes an MP4 file: MPEG-4 Visual pictures and an AAC soundtrack, both optional, muxed
// with the index up front so that a player can start before the whole file is read.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Raster.hpp"

namespace introvideo {

struct EncoderSettings {
    int width = 800, height = 480;
    int fps = 25;
    bool video = true;
    bool sound = true;
    int sampleRate = 44100;
};

struct EncoderState;

class Encoder {
public:
    // Null, with a message on stderr, when the file cannot be set up.
    static std::unique_ptr<Encoder> create(const std::filesystem::path& file, const EncoderSettings& s);
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool addPicture(const Picture& picture);
    // Planar stereo float samples, appended to the soundtrack.
    bool addSound(const std::vector<float>& left, const std::vector<float>& right);
    // Flushes both encoders and writes the index.
    bool finish();

    explicit Encoder(std::unique_ptr<EncoderState> s);

private:
    std::unique_ptr<EncoderState> s_;
};

}  // namespace introvideo
