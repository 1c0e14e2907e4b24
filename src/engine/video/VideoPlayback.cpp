#include "engine/video/VideoPlayback.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/video/VideoService.hpp"

namespace eng {

namespace {
// How far the worker decodes ahead: a few pictures smooth out an uneven decode without
// holding much memory (800 × 480 is 1.5 MB a picture).
constexpr std::size_t kQueueAhead = 6;
// Frame lengths like 1000 / 55 ms do not add up exactly in floating point; a moment this
// close counts as reached.
constexpr double kSlackMs = 1e-6;
}  // namespace

VideoPlayback::VideoPlayback(VideoService& service, std::uint64_t id, std::filesystem::path file,
                             int pixelW, int pixelH, Sink sink)
    : service_(&service),
      id_(id),
      file_(std::move(file)),
      sink_(std::move(sink)),
      pixelW_(pixelW),
      pixelH_(pixelH),
      gate_(service.gate_),
      worker_([this] { work(); }) {}

VideoPlayback::~VideoPlayback() {
    release(channelOwner_);
    if (service_ != nullptr) service_->forget(id_);
}

void VideoPlayback::setPixelSize(int w, int h) {
    pixelW_.store(std::clamp(w, 1, kMaxVideoSide), std::memory_order_relaxed);
    pixelH_.store(std::clamp(h, 1, kMaxVideoSide), std::memory_order_relaxed);
}

bool VideoPlayback::hasRoom() const { return queue_.size() < kQueueAhead; }

void VideoPlayback::work() {
    {
        std::unique_lock lock(gate_->mutex);
        gate_->opened.wait(lock, [&] { return !gate_->held || cancel_.load(); });
    }
    if (cancel_.load()) return;
    std::string error;
    auto decoder = VideoDecoder::open(file_, error, &cancel_);
    std::optional<PcmTrack> track;
    if (decoder && decoder->info().hasSound) track = decodeSoundtrack(file_, &cancel_);
    {
        const std::lock_guard lock(mutex_);
        if (!decoder) {
            failure_ = error;
            done_ = true;
            ready_.notify_all();
            return;
        }
        frameMs_ = decoder->info().frameMs;
        soundtrack_ = std::move(track);
    }
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return cancel_.load() || hasRoom(); });
            if (cancel_.load()) return;
        }
        VideoFrame frame;
        const auto step = decoder->next(pixelW_.load(std::memory_order_relaxed),
                                        pixelH_.load(std::memory_order_relaxed), frame, error);
        const std::lock_guard lock(mutex_);
        if (step == VideoDecoder::Step::Picture) {
            queue_.push_back(std::move(frame));
        } else {
            if (step == VideoDecoder::Step::Failed) failure_ = error;
            done_ = true;
        }
        ready_.notify_all();
        if (done_) return;
    }
}

VideoPoll VideoPlayback::poll(double nowMs, bool headless, SoundService& sound) {
    VideoPoll out;
    if (reportedStop_) return out;
    std::unique_lock lock(mutex_);
    // Headless, the first picture is waited for, so the play starts on this very frame.
    if (headless) ready_.wait(lock, [&] { return done_ || !queue_.empty(); });
    if (!startMs_) {
        if (queue_.empty() && !done_) return out;
        startMs_ = nowMs;
    }
    const double t = nowMs - *startMs_ + kSlackMs;
    bool tookAny = false;
    for (;;) {
        while (!queue_.empty() && queue_.front().ptsMs <= t) {
            shownEndMs_ = queue_.front().ptsMs + frameMs_;
            out.picture = std::move(queue_.front().image);
            queue_.pop_front();
            tookAny = true;
        }
        // A picture is known to be the right one once the next one is seen to be later.
        if (!headless || done_ || !queue_.empty()) break;
        wake_.notify_all();
        ready_.wait(lock);
    }
    if (tookAny) wake_.notify_all();
    const bool allShown = done_ && queue_.empty();
    const std::string failure = failure_;
    std::optional<PcmTrack> track;
    if (out.picture && !shownAny_) track = std::move(soundtrack_);
    lock.unlock();

    if (out.picture && !shownAny_) {
        shownAny_ = true;
        out.started = true;
        if (track) {
            channel_ = sound.playPcm(std::move(track->samples), track->rate, track->channels, 1.0);
            channelOwner_ = &sound;
        }
    }
    if (allShown && t >= shownEndMs_) {
        if (!failure.empty()) {
            std::cerr << "video: " << file_.string() << ": " << failure << '\n';
            out.streamError = true;
        }
        out.stopped = true;
        reportedStop_ = true;
        // The decoder is of no more use; the last picture stays on the view.
        release(&sound);
    }
    return out;
}

void VideoPlayback::release(SoundService* sound) {
    {
        const std::lock_guard lock(mutex_);
        cancel_.store(true);
        wake_.notify_all();
    }
    {
        // A worker still held at the gate must see the cancel too.
        const std::lock_guard lock(gate_->mutex);
    }
    gate_->opened.notify_all();
    if (worker_.joinable()) worker_.join();
    queue_.clear();
    soundtrack_.reset();
    if (sound != nullptr && channel_.valid()) sound->stop(channel_);
    channel_ = {};
    channelOwner_ = nullptr;
}

}  // namespace eng
