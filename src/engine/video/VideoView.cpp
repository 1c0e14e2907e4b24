/*
 * Turns the news of a running play into a picture on screen and events for listeners. play() opens
 * a file with a sink that leads to hear(), which keeps the newest picture and dispatches the
 * events; drawContent() paints whatever is kept, even after the play has ended. Drawing also feeds
 * back: it measures the box on screen and tells the play when that size changes.
 */
#include "engine/video/VideoView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.hpp"
#include "engine/video/VideoEvents.hpp"
#include "engine/video/VideoService.hpp"

namespace eng {

namespace {
// Rounds to a whole pixel count from 1 to kMaxVideoSide: 2.5 gives 3, while 0 or a non-finite
// value gives 1, so a decoder is never asked for an empty picture.
int pixels(double v) {
    if (!std::isfinite(v)) return 1;
    return static_cast<int>(std::clamp(std::lround(v), 1L, static_cast<long>(kMaxVideoSide)));
}
}  // namespace

VideoView::VideoView(VideoService& service, double w, double h, std::string name)
    : DisplayObject(std::move(name)),
      service_(service),
      w_(std::isfinite(w) ? std::max(0.0, w) : 0.0),
      h_(std::isfinite(h) ? std::max(0.0, h) : 0.0),
      pixelW_(pixels(w_)),
      pixelH_(pixels(h_)) {}

// The play goes first: its worker must not outlive the view it reports to.
VideoView::~VideoView() { play_.reset(); }

void VideoView::play(const std::filesystem::path& file) {
    play_.reset();
    // The sink runs from the service's update; the view may be gone by then, and may go
    // while it hears one report, so it checks before each.
    play_ = service_.open(file, pixelW_, pixelH_,
                          [this, life = lifetime()](VideoPoll news) {
                              if (!life.expired()) hear(std::move(news));
                          });
}

void VideoView::stop() { play_.reset(); }

bool VideoView::playing() const { return play_ && !play_->finished(); }

void VideoView::hear(VideoPoll news) {
    const auto life = lifetime();
    if (news.picture) {
        picture_ = std::move(*news.picture);
        ++version_;
        changed();
    }
    // The play is dropped before any listener runs, so playing() is already false for them and a
    // listener that calls play() keeps its new play.
    if (news.stopped) play_.reset();
    if (news.started) {
        Event e(videoEvents::Playing, false);
        dispatch(e);
        if (life.expired()) return;
    }
    if (news.streamError) {
        Event e(videoEvents::StreamError, false);
        dispatch(e);
        if (life.expired()) return;
    }
    if (news.stopped) {
        Event e(videoEvents::Stopped, false);
        dispatch(e);
    }
}

Rect VideoView::contentBounds() const { return {0, 0, w_, h_}; }

bool VideoView::contentHit(Point local) const { return contentBounds().contains(local); }

void VideoView::drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const {
    // The lengths of the transformed axes give the scale whatever the rotation: a quarter turn at
    // double size has a = 0 and b = 2, hence sx = 2.
    const double sx = std::hypot(toScreen.a, toScreen.b);
    const double sy = std::hypot(toScreen.c, toScreen.d);
    const int pw = pixels(w_ * sx), ph = pixels(h_ * sy);
    if (pw != pixelW_ || ph != pixelH_) {
        pixelW_ = pw;
        pixelH_ = ph;
        if (play_) play_->setPixelSize(pw, ph);
    }
    if (picture_.empty() || w_ <= 0 || h_ <= 0) return;
    canvas.drawImage(picture_, lifetime(), version_, contentBounds(), toScreen, alpha);
}

}  // namespace eng
