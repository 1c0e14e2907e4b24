#pragma once
// One play of one file: a worker thread decodes ahead into a short queue of pictures, and the
// main thread takes from it the picture the game clock has reached. Owned by the VideoView;
// destroying it stops the worker and frees the decoder and the soundtrack's channel.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/SoundService.hpp"
#include "engine/render/Image.hpp"
#include "engine/video/VideoDecoder.hpp"

namespace eng {

class VideoService;

// Whether plays may open their files yet (VideoService::hold).
struct VideoGate {
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
};

// What one frame of the game learns about a play.
struct VideoPoll {
    std::optional<Image> picture;  // a new picture to show
    bool started = false;          // the first picture is shown
    bool streamError = false;
    bool stopped = false;
};

class VideoPlayback {
public:
    using Sink = std::function<void(VideoPoll)>;

    // Pictures come at `pixelW` × `pixelH` until setPixelSize says otherwise.
    VideoPlayback(VideoService& service, std::uint64_t id, std::filesystem::path file,
                  int pixelW, int pixelH, Sink sink);
    ~VideoPlayback();
    VideoPlayback(const VideoPlayback&) = delete;
    VideoPlayback& operator=(const VideoPlayback&) = delete;

    // The size the view is drawn at on screen; the next pictures decode to it.
    void setPixelSize(int w, int h);

    // --- used by VideoService, on the main thread -----------------------------------------
    [[nodiscard]] VideoPoll poll(double nowMs, bool headless, SoundService& sound);
    [[nodiscard]] const Sink& sink() const { return sink_; }
    [[nodiscard]] std::uint64_t id() const { return id_; }
    [[nodiscard]] bool finished() const { return reportedStop_; }
    void forgetService() { service_ = nullptr; }
    // Stops the worker and frees the decoder and the sound; the play reports nothing more.
    void release(SoundService* sound);

private:
    void work();
    bool hasRoom() const;

    VideoService* service_;
    std::uint64_t id_;
    std::filesystem::path file_;
    Sink sink_;
    std::atomic<int> pixelW_, pixelH_;
    std::atomic<bool> cancel_{false};
    std::shared_ptr<VideoGate> gate_;

    // Shared with the worker, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: room in the queue, or cancel
    std::condition_variable ready_; // the main thread: a picture, or the end
    std::deque<VideoFrame> queue_;
    std::optional<PcmTrack> soundtrack_;
    double frameMs_ = 40;
    bool done_ = false;
    std::string failure_;

    // Main thread only.
    std::optional<double> startMs_;
    double shownEndMs_ = 0;  // where the pictures taken so far run out
    bool shownAny_ = false;
    bool reportedStop_ = false;
    ChannelId channel_;
    SoundService* channelOwner_ = nullptr;

    std::thread worker_;  // last: it starts once everything it reads exists
};

}  // namespace eng
