#pragma once
// Video playback for the game: files are decoded on worker threads, and once per frame the
// service hands each play the picture the game clock has reached. Reports reach the game from
// update(), on the main thread.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/audio/SoundService.hpp"
#include "engine/video/VideoPlayback.hpp"

namespace eng {

class VideoService {
public:
    // Headless, a frame waits for the picture it needs, so a play takes exactly the file's
    // length of game time however fast the machine decodes. Soundtracks go to `sound`, which
    // must outlive the service; the service must outlive its plays.
    VideoService(SoundService& sound, bool headless);
    ~VideoService();
    VideoService(const VideoService&) = delete;
    VideoService& operator=(const VideoService&) = delete;

    // Starts decoding `file` at once; `sink` hears each frame's news from update(). Dropping
    // the play stops it silently and frees its decoder and channel.
    [[nodiscard]] std::unique_ptr<VideoPlayback> open(const std::filesystem::path& file,
                                                      int pixelW, int pixelH,
                                                      VideoPlayback::Sink sink);

    // Once per frame, with the game clock.
    void update(double nowMs);

    // Until release(), plays wait to open their files: a window holds them while its first
    // screen is made, so that loading the decoder (FFmpeg and the ~55 libraries it brings)
    // does not compete with that frame. A held play shows nothing and reports nothing; it
    // starts from its first picture once released. Headless runs are never held (a frame
    // there waits for its play's first picture).
    void hold();
    void release();

    [[nodiscard]] bool headless() const { return headless_; }
    // Plays still decoding or waiting to report their end.
    [[nodiscard]] std::size_t activePlays() const;

private:
    friend class VideoPlayback;
    void forget(std::uint64_t id) { plays_.erase(id); }

    SoundService& sound_;
    bool headless_;
    // Shared with the plays' workers, which may still be waiting on it while the service goes.
    std::shared_ptr<VideoGate> gate_ = std::make_shared<VideoGate>();
    std::map<std::uint64_t, VideoPlayback*> plays_;
    std::uint64_t nextId_ = 1;
};

}  // namespace eng
