/*
 * Keeps a table of the plays that callers own, polls them on each update and passes their news to
 * their sinks. Entries are plain pointers, erased by the play's own destructor, and no lock guards
 * them, so the table belongs to the main thread.
 */
#include "engine/video/VideoService.hpp"

#include <vector>

namespace eng {

VideoService::VideoService(SoundService& sound, bool headless) : sound_(sound), headless_(headless) {}

VideoService::~VideoService() {
    // A play destroyed later would otherwise call forget() on a dead service.
    for (auto& [id, play] : plays_) play->forgetService();
}

std::unique_ptr<VideoPlayback> VideoService::open(const std::filesystem::path& file, int pixelW,
                                                  int pixelH, VideoPlayback::Sink sink) {
    const std::uint64_t id = nextId_++;
    auto play = std::make_unique<VideoPlayback>(*this, id, file, pixelW, pixelH, std::move(sink));
    plays_.emplace(id, play.get());
    return play;
}

void VideoService::hold() {
    // A headless poll() blocks until the worker queues a picture or finishes, which a worker
    // waiting at the gate could not do.
    if (headless_) return;
    const std::lock_guard lock(gate_->mutex);
    gate_->held = true;
}

void VideoService::release() {
    {
        const std::lock_guard lock(gate_->mutex);
        gate_->held = false;
    }
    gate_->opened.notify_all();
}

std::size_t VideoService::activePlays() const {
    std::size_t n = 0;
    for (const auto& [id, play] : plays_)
        if (!play->finished()) ++n;
    return n;
}

void VideoService::update(double nowMs) {
    std::vector<std::uint64_t> ids;
    ids.reserve(plays_.size());
    for (const auto& [id, play] : plays_) ids.push_back(id);
    for (const std::uint64_t id : ids) {
        // A report may end other plays, or this one, so each is looked up afresh and the
        // sink is a copy: the play may be gone once it has heard.
        const auto it = plays_.find(id);
        if (it == plays_.end()) continue;
        VideoPoll news = it->second->poll(nowMs, headless_, sound_);
        // streamError needs no test here, since poll() sets it only together with stopped.
        if (!news.picture && !news.started && !news.stopped) continue;
        const VideoPlayback::Sink sink = it->second->sink();
        if (sink) sink(std::move(news));
    }
}

}  // namespace eng
