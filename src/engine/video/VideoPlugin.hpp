#pragma once
// The video decoder lives in a plugin of its own, loaded on the first video a run plays: the
// decoding libraries and the hundred libraries they bring are then never loaded by a run that
// shows no video, and never delay the first frame.
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/video/VideoDecoder.hpp"

namespace eng {

struct VideoPluginApi {
    static constexpr int kVersion = 1;
    int version = kVersion;
    // A decoder's opaque state, or null with the reason in `error`; fills `info`.
    void* (*open)(const std::filesystem::path& file, std::string& error, const std::atomic<bool>* cancel,
                  VideoInfo& info) = nullptr;
    VideoDecoder::Step (*next)(void* state, int outW, int outH, VideoFrame& out, std::string& error) = nullptr;
    void (*close)(void* state) = nullptr;
    std::optional<PcmTrack> (*soundtrack)(const std::filesystem::path& file, const std::atomic<bool>* cancel,
                                          double maxSeconds) = nullptr;
};

// The plugin's table, loaded once (thread-safe); null when it cannot be loaded (said once on
// standard error), and every video then fails to open.
[[nodiscard]] const VideoPluginApi* videoPlugin();

}  // namespace eng

// What the plugin exports.
extern "C" const eng::VideoPluginApi* boutique_video_plugin();
