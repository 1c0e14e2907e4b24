/*
 * Runs a library element through its numbered frames. The goto calls and the stage's tick
 * (advanceFrame) meet in enterFrame, which clamps the number, has buildChildren swap the library's
 * children and then, for playing moves only, obeys the frame's stop and sends its signal.
 * buildChildren compares the old and new frame definitions to decide which child instances live
 * on, and gets new nested clips from the Library, whose create() in turn constructs a Clip.
 * Bounds, hit test and drawing read the current frame's art.
 */
#include "engine/library/Clip.hpp"

#include <algorithm>

#include "engine/display/TextField.hpp"
#include "engine/library/Library.hpp"
#include "engine/render/Canvas.hpp"

namespace eng {

namespace {
Placement lerp(const Placement& a, const Placement& b, double t) {
    // Starting from a copy of a means that what is not blended here, such as visible, keeps its
    // start value for the whole move.
    Placement p = a;
    p.x = a.x + (b.x - a.x) * t;
    p.y = a.y + (b.y - a.y) * t;
    p.scaleX = a.scaleX + (b.scaleX - a.scaleX) * t;
    p.scaleY = a.scaleY + (b.scaleY - a.scaleY) * t;
    p.rotation = a.rotation + (b.rotation - a.rotation) * t;
    p.alpha = a.alpha + (b.alpha - a.alpha) * t;
    return p;
}

Placement placementIn(const ChildDef& c, const FrameDef& f) {
    // The division by length - 1 makes the last frame land exactly on `to`: a span of 5 gives t =
    // 0, 0.25, 0.5, 0.75, 1. A span of 1 would divide by zero, so it stays at its start.
    if (!c.to || f.spanLength <= 1) return c.at;
    return lerp(c.at, *c.to, static_cast<double>(f.spanIndex) / (f.spanLength - 1));
}

void place(DisplayObject& o, const Placement& p) {
    o.setPosition(p.x, p.y);
    o.setScaleX(p.scaleX);
    o.setScaleY(p.scaleY);
    o.setRotation(p.rotation);
    o.setAlpha(p.alpha);
    o.setVisible(p.visible);
}

// The first child matching both name and symbol wins. f is null on a clip's first build, when
// there is no earlier frame to compare with.
const ChildDef* findChild(const FrameDef* f, const std::string& name, const std::string& symbol) {
    if (f == nullptr) return nullptr;
    for (const auto& c : f->children)
        if (c.name == name && c.symbol == symbol) return &c;
    return nullptr;
}
}  // namespace

Clip::Clip(std::string name, const SymbolDef* def, Library* library)
    : DisplayObject(std::move(name)), def_(def), library_(library) {
    buildChildren(nullptr);
    playing_ = def_->autoplay;
    // A stop on frame 1 beats autoplay. The frame's signal is not sent from here.
    if (def_->frames.front().stop) playing_ = false;
}

Clip::~Clip() = default;

const std::string& Clip::symbol() const { return def_->name; }

int Clip::totalFrames() const { return static_cast<int>(def_->frames.size()); }

std::string Clip::currentLabel() const {
    // Walks back to the nearest labelled frame: with labels on 1 and 5, frame 7 reports the label
    // of 5.
    for (int f = frame_; f >= 1; --f)
        if (!def_->frames[static_cast<std::size_t>(f - 1)].label.empty())
            return def_->frames[static_cast<std::size_t>(f - 1)].label;
    return {};
}

const FrameDef* Clip::frameDef() const { return &def_->frames[static_cast<std::size_t>(frame_ - 1)]; }

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame, false);
}

bool Clip::gotoAndStop(std::string_view label) {
    for (std::size_t i = 0; i < def_->frames.size(); ++i)
        if (def_->frames[i].label == label) {
            gotoAndStop(static_cast<int>(i + 1));
            return true;
        }
    return false;
}

void Clip::gotoAndPlay(int frame) {
    // Set before entering, so that a stop on the target frame can still clear it.
    playing_ = true;
    enterFrame(frame, true);
}

bool Clip::gotoAndPlay(std::string_view label) {
    for (std::size_t i = 0; i < def_->frames.size(); ++i)
        if (def_->frames[i].label == label) {
            gotoAndPlay(static_cast<int>(i + 1));
            return true;
        }
    return false;
}

void Clip::play() {
    if (totalFrames() > 1) playing_ = true;
}

void Clip::stop() { playing_ = false; }

void Clip::nextFrame() { gotoAndStop(frame_ + 1); }
void Clip::prevFrame() { gotoAndStop(frame_ - 1); }

void Clip::advanceFrame() {
    // Comes before the playing test so that a stopped clip also lets go of children retired by a
    // goto.
    retired_.clear();
    if (!playing_) return;
    int next = frame_ + 1;
    if (next > totalFrames()) {
        if (!def_->loop) {
            playing_ = false;
            return;
        }
        next = 1;
    }
    enterFrame(next, true);
}

void Clip::enterFrame(int frame, bool runFrameActions) {
    frame = std::clamp(frame, 1, totalFrames());
    // Must be read before frame_ moves, because frameDef() looks it up by frame_.
    const FrameDef* previous = frameDef();
    const bool same = frame == frame_;
    frame_ = frame;
    // Going to the frame already shown leaves the children alone, yet a playing move still applies
    // its stop and signal below.
    if (!same) {
        buildChildren(previous);
        changed();
    }
    const FrameDef& f = *frameDef();
    if (!runFrameActions) return;
    // Stop is applied before the signal goes out, so a listener that calls play() or a goto has
    // the last word.
    if (f.stop) playing_ = false;
    if (!f.signal.empty()) {
        // The listener may remove or destroy this clip; nothing of it is touched afterwards.
        dispatch(f.signal, true);
    }
}

void Clip::buildChildren(const FrameDef* previous) {
    const FrameDef& now = *frameDef();
    // Take out the library's children of the previous frame, keeping those that persist.
    std::vector<std::unique_ptr<DisplayObject>> keep;
    for (const auto& [o, life] : madeByLibrary_) {
        // The lifetime is tested first: o may point to a destroyed element, and childIndex(*o)
        // would then read freed memory.
        if (life.expired() || !childIndex(*o)) continue;  // the game took it out itself
        auto* clip = dynamic_cast<Clip*>(o);
        const std::string symbol = clip != nullptr ? clip->symbol() : std::string{};
        // A text field persists only where both frames give it the same text: a state that
        // shows another caption swaps it.
        const ChildDef* next = findChild(&now, o->name(), symbol);
        const ChildDef* was = findChild(previous, o->name(), symbol);
        const bool sameText = next != nullptr && was != nullptr && next->text && was->text &&
                              next->text->text == was->text->text &&
                              next->text->style == was->text->style;
        const bool persists = next != nullptr && (clip != nullptr || (dynamic_cast<TextField*>(o) != nullptr && sameText));
        // Even a persisting child is taken out, so that it can go back in at its place in the new
        // frame's order.
        auto owned = removeChild(*o);
        if (persists)
            keep.push_back(std::move(owned));
        else
            retired_.push_back(std::move(owned));
    }
    madeByLibrary_.clear();
    // The library's children sit below the ones the game added, in the frame's order.
    std::size_t insertAt = 0;
    for (const ChildDef& c : now.children) {
        std::unique_ptr<DisplayObject> obj;
        for (auto& k : keep) {
            // A slot is null once its child has been claimed, so two children with the same name
            // and symbol each get their own instance.
            if (!k || k->name() != c.name) continue;
            auto* kc = dynamic_cast<Clip*>(k.get());
            if ((kc != nullptr ? kc->symbol() : std::string{}) == c.symbol) {
                obj = std::move(k);
                break;
            }
        }
        const Placement target = placementIn(c, now);
        if (obj) {
            // A persisting child moves only where the timeline animates it.
            const ChildDef* before = findChild(previous, c.name, c.symbol);
            // If the game moved a child to x = 40 and both frames place it at 10, was equals
            // target and it stays at 40. Inside a moving span the two differ and the timeline's
            // place wins.
            const Placement was = before != nullptr && previous != nullptr ? placementIn(*before, *previous) : target;
            if (!(was == target)) place(*obj, target);
        } else if (c.text) {
            auto tf = std::make_unique<TextField>(c.name);
            tf->setStyle(c.text->style);
            tf->setSize(c.text->width, c.text->height);
            tf->setMultiline(c.text->multiline);
            tf->setText(c.text->text);
            tf->setTouchEnabled(c.touchEnabled);
            place(*tf, target);
            obj = std::move(tf);
        } else {
            std::unique_ptr<Clip> made;
            // Neither text nor symbol: an empty named holder.
            if (c.symbol.empty()) {
                made = std::make_unique<Clip>(c.name, &library_->empty(), library_);
            } else {
                made = library_->create(c.symbol, c.name);
            }
            // State 1 is skipped because a new clip already stands there and gotoAndStop would
            // cancel its autoplay.
            if (c.state != 1) made->gotoAndStop(c.state);
            made->setTouchEnabled(c.touchEnabled);
            place(*made, target);
            obj = std::move(made);
        }
        // Recorded before the move below, which leaves obj null.
        madeByLibrary_.emplace_back(obj.get(), obj->lifetime());
        addChildAt(std::move(obj), insertAt++);
    }
    // Kept children that no definition claimed, such as the second of two alike when the new frame
    // has only one.
    for (auto& k : keep)
        if (k) retired_.push_back(std::move(k));
}

Rect Clip::contentBounds() const {
    const FrameDef& f = *frameDef();
    if (f.art.empty()) return {};
    return {f.artX, f.artY, f.artWidth, f.artHeight};
}

bool Clip::contentHit(Point local) const {
    const FrameDef& f = *frameDef();
    if (f.art.empty()) return false;
    const Rect r = contentBounds();
    if (!r.contains(local)) return false;
    const AlphaMask* mask = library_->hitMask(f.art);
    if (mask == nullptr) return true;  // unreadable art: fall back to its box
    const double s = Library::kHitMaskScale;
    // Measures from the picture's corner, then scales to mask pixels: at a scale of 0.5, a point
    // 30 right of the corner reads column 15.
    const int px = static_cast<int>((local.x - r.x) * s);
    const int py = static_cast<int>((local.y - r.y) * s);
    return mask->covered(px, py);
}

void Clip::drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const {
    const FrameDef& f = *frameDef();
    if (f.art.empty()) return;
    // The file made when the library loaded: a frame's walk builds no path.
    if (!f.artFile.empty())
        canvas.drawArt(f.artFile, contentBounds(), toScreen, alpha);
    else
        canvas.drawArt(library_->artPath(f.art), contentBounds(), toScreen, alpha);
}

}  // namespace eng
