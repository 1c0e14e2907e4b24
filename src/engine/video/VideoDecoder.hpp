#pragma once
// The decoding side of playback: opening a local file, decoding its pictures to RGBA at a chosen
// size, and its soundtrack to 16-bit PCM. Used from the playback's worker thread; the work is
// done by the video plugin (VideoPlugin.hpp).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.hpp"

namespace eng {

// Pictures wider or taller than this are refused: a phone has no use for them and a hostile
// file could ask for gigabytes.
inline constexpr int kMaxVideoSide = 4096;

struct VideoInfo {
    int width = 0, height = 0;
    double frameMs = 40;     // one picture's time at the stream's frame rate
    double durationMs = 0;   // as the file declares it; 0 when it does not say
    bool hasSound = false;
};

struct VideoFrame {
    Image image;
    double ptsMs = 0;  // from the stream's first picture
};

struct PcmTrack {
    std::vector<std::int16_t> samples;  // interleaved
    int rate = 0;
    int channels = 0;
};

struct VideoPluginApi;

class VideoDecoder {
public:
    // Null, with the reason in `error`, when the file is not a playable video. `cancel` (may
    // be null) breaks off any file access in progress once it turns true.
    [[nodiscard]] static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file,
                                                            std::string& error,
                                                            const std::atomic<bool>* cancel);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    [[nodiscard]] const VideoInfo& info() const { return info_; }

    enum class Step { Picture, End, Failed };
    // The next picture scaled to `outW` × `outH`. Failed carries the reason in `error`; after
    // End or Failed every call answers the same.
    Step next(int outW, int outH, VideoFrame& out, std::string& error);

private:
    VideoDecoder(const VideoPluginApi& api, void* state, const VideoInfo& info);

    const VideoPluginApi* api_;
    void* s_;  // the plugin's decoder, closed with the plugin's close()
    VideoInfo info_;
};

// The whole soundtrack as 16-bit PCM at its own rate, mono or stereo; nullopt when the file
// has none or it cannot be decoded. At most `maxSeconds` are kept.
[[nodiscard]] std::optional<PcmTrack> decodeSoundtrack(const std::filesystem::path& file,
                                                       const std::atomic<bool>* cancel,
                                                       double maxSeconds = 600);

// What the file declares, without decoding it; nullopt when it is not a playable video.
[[nodiscard]] std::optional<VideoInfo> probeVideo(const std::filesystem::path& file);

}  // namespace eng
