// The pattern pieces: the chalk outline, the cut line, the scissors and the two puffs of steam.
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/display/Shape.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/specialized/levels/levelWedding.hpp"

namespace game {

namespace {

using namespace wedding;

constexpr double kLineWidth = 3;
constexpr unsigned kLineGreen = 0x00FF00;
constexpr double kHintAbove = 70;
constexpr double kCutPauseMs = 1000;
constexpr eng::Point kSmokeAt{0, -70};
constexpr double kSmokeScale = 2;
constexpr double kFadeInS = 1;

void stopAt1(eng::Clip* c) {
    if (c != nullptr) c->gotoAndStop(1);
}

}  // namespace

// The clip's name is the index followed at once by the piece's current frame, so index 3 on frame
// 2 looks for "p_32". The points thus belong to the frame now showing, and callers look them up
// afresh rather than keep pointers. Null comes back without a current piece or without such a
// clip.
eng::Clip* levelWedding::point(int index) const {
    eng::Clip* pc = _mcParteMaterial.get();
    if (pc == nullptr) return nullptr;
    return pc->child<eng::Clip>("p_" + std::to_string(index) + std::to_string(pc->currentFrame()));
}

// The position is in the piece's own coordinates, the same ones the line layer draws in. A missing
// point gives a default Point instead of an error.
eng::Point levelWedding::pointInPiece(int index) const {
    const eng::Clip* p = point(index);
    return p != nullptr ? eng::Point{p->x(), p->y()} : eng::Point{};
}

eng::Clip* levelWedding::chalkHit() const {
    auto* chalk = boardChild("mcCreta");
    return chalk != nullptr ? chalk->child<eng::Clip>("mcHit") : nullptr;
}

// Makes the piece the current one and starts a fresh trace over as many points as pointCount gives
// for its frame, or 0 without a piece. Only the bottom piece goes on to set _iteratie and enable
// play here; for the top one that is left to the caller.
void levelWedding::preparePoints(bool top) {
    eng::Clip* pc = piece(top);
    _mcParteMaterial = pc;
    trace_ = {};
    trace_.n = pc != nullptr ? pointCount(top, pc->currentFrame()) : 0;
    for (int k = 0; k < trace_.n; ++k)
        if (eng::Clip* p = point(k)) {
            p->gotoAndStop(1);
            p->setVisible(true);
        }
    if (top) return;
    _iteratie = ChalkBottom;
    enablePlay();
}

// --- lines ---------------------------------------------------------------------------------

void levelWedding::startLines() {
    // Any earlier layer goes first, so a piece never carries two sets of lines from this code.
    clearLines();
    eng::Clip* pc = _mcParteMaterial.get();
    if (pc == nullptr) return;
    auto layer = std::make_unique<eng::DisplayObject>("mcLines");
    layer->setTouchEnabled(false);
    layer->setChildrenTouchEnabled(false);
    // Two shapes, because they change at different rates: fixed gathers the finished segments,
    // while band is cleared and redrawn as the finger moves. On one shape, each clear would wipe
    // the finished outline too.
    auto& fixed = layer->add(std::make_unique<eng::Shape>("fixed"));
    auto& band = layer->add(std::make_unique<eng::Shape>("band"));
    const eng::Point p0 = pointInPiece(0);
    fixed.lineStyle(kLineWidth, eng::Colour::fromRgb(kLineGreen));
    // The pen is set down on point 0 here, which is why reachTarget needs only a lineTo for each
    // further point.
    fixed.moveTo(p0.x, p0.y);
    fixedLines_ = &fixed;
    band_ = &band;
    // The references are taken before the unique_ptr is moved into the piece; after the move,
    // layer.get() would be null.
    lineLayer_ = layer.get();
    // Under the points, which stay the front-most of their piece.
    eng::Clip* p = point(0);
    // Inserting at point 0's own index pushes that point, and what stands above it, one place up.
    // Without a point 0 the layer simply goes on top.
    const auto at = p != nullptr ? pc->childIndex(*p) : std::nullopt;
    if (at) pc->addChildAt(std::move(layer), *at);
    else pc->addChild(std::move(layer));
}

// Both shapes are children of the layer, so they go with it. All three references are reset, and
// drawBand and reachTarget test theirs for null, so a late call draws nothing.
void levelWedding::clearLines() {
    if (lineLayer_ != nullptr) (void)lineLayer_->removeFromParent();
    lineLayer_.reset();
    fixedLines_.reset();
    band_.reset();
}

// Stretches the loose line from the last touched point to a global position. The start is already
// in piece coordinates, so only the end is converted; mixing the two would shift the line by the
// piece's placement.
void levelWedding::drawBand(eng::Point to) {
    eng::Shape* band = band_.get();
    eng::Clip* pc = _mcParteMaterial.get();
    if (band == nullptr || pc == nullptr) return;
    const eng::Point from = pointInPiece(trace_.last);
    const eng::Point end = pc->globalToLocal(to);
    band->clear();
    band->lineStyle(kLineWidth, eng::Colour::fromRgb(kLineGreen));
    band->moveTo(from.x, from.y);
    band->lineTo(end.x, end.y);
}

// --- the chalk -----------------------------------------------------------------------------

void levelWedding::onChalkPress(const eng::Event& e) {
    auto* chalk = boardChild("mcCreta");
    if (e.touchId != 0 || chalk == nullptr) return;
    disablePlay();
    // The chalk's resting place must be noted before the first traceFrame moves it to the finger;
    // a release or a closed outline puts it back here.
    home_ = {chalk->x(), chalk->y()};
    _part = 0;
    trace_.reset();
    touched0_ = false;
    if (eng::Clip* p0 = point(0)) p0->play();
    hide(boardChild("mcSageata"));
    gestureTokens_.clear();
    // The release is heard on the stage, since the finger may lift far from the chalk.
    gestureTokens_.push_back(engine_.stage().on(eng::events::MouseUp, [this](eng::Event& up) { onTraceRelease(up); }));
    frame_ = engine_.time().eachFrame([this] { traceFrame(); });
    // Called once at once, so the chalk jumps under the finger without waiting for the next frame.
    traceFrame();
}

// --- the cut line --------------------------------------------------------------------------

void levelWedding::onPointPress(const eng::Event& e) {
    if (e.touchId != 0) return;
    disablePlay();
    gestureTokens_.clear();
    gestureTokens_.push_back(engine_.stage().on(eng::events::MouseUp, [this](eng::Event& up) { onTraceRelease(up); }));
    // Here the press itself is on point 0, so the lines and the trace begin immediately. The chalk
    // has to travel to that point first, and traceFrame does the same steps when it arrives.
    startLines();
    stopAt1(point(0));
    trace_.begin();
    touched0_ = true;
    if (eng::Clip* t = point(trace_.target)) t->play();
    if (auto* top = piece(true)) hide(top->childByName("mcSageata"));
    frame_ = engine_.time().eachFrame([this] { traceFrame(); });
}

// --- both phases ---------------------------------------------------------------------------

void levelWedding::traceFrame() {
    // While _part is 0 the chalk follows the finger and its mcHit clip must overlap a point; in
    // the cut phase the finger's own position is tested. Just the current target is tested, one
    // per frame, so the points are joined in order and crossing another one does nothing.
    const eng::Point at = engine_.pointer().position(0);
    if (_part == 0) {
        auto* chalk = boardChild("mcCreta");
        eng::Clip* hit = chalkHit();
        if (chalk == nullptr || hit == nullptr || board() == nullptr) return;
        const eng::Point local = board()->globalToLocal(at);
        chalk->setPosition(local.x, local.y);
        if (!touched0_) {
            eng::Clip* p0 = point(0);
            if (p0 == nullptr || !hit->hitTestObject(*p0)) return;
            _startedBol = true;
            touched0_ = true;
            startLines();
            p0->gotoAndStop(1);
            trace_.begin();
            if (eng::Clip* t = point(trace_.target)) t->play();
        } else if (eng::Clip* t = point(trace_.target); t != nullptr && hit->hitTestObject(*t)) {
            reachTarget();
            // A closed trace has already had its band cleared by reachTarget; drawing once more
            // would bring the loose line back.
            if (trace_.closed) return;
        }
        // The band ends at the origin of mcHit, not at the finger, so the line comes from the part
        // of the chalk that touches the points.
        drawBand(hit->localToGlobal({0, 0}));
        return;
    }
    if (eng::Clip* t = point(trace_.target); t != nullptr && t->hitTestPoint(at)) {
        reachTarget();
        if (trace_.closed) return;
    }
    drawBand(at);
}

void levelWedding::reachTarget() {
    // The index is copied because touch() moves the trace on; after it, trace_.target is no longer
    // the point just reached.
    const int reached = trace_.target;
    const eng::Point p = pointInPiece(reached);
    if (eng::Shape* fixed = fixedLines_.get()) fixed->lineTo(p.x, p.y);
    stopAt1(point(reached));
    trace_.touch(reached);
    if (!trace_.closed) {
        if (eng::Clip* t = point(trace_.target)) t->play();
        return;
    }
    // Tracking stops before the sound starts, so no frame or release can disturb the finished
    // trace while the beep plays. The fixed outline stays visible until outlineDone clears it.
    stopTrace();
    if (eng::Shape* band = band_.get()) band->clear();
    if (_part == 0)
        if (auto* chalk = boardChild("mcCreta")) chalk->setPosition(home_.x, home_.y);
    playThen("corectBeep", [this] { outlineDone(); });
}

void levelWedding::stopTrace() {
    gestureTokens_.clear();
    frame_ = {};
}

void levelWedding::onTraceRelease(const eng::Event& e) {
    if (e.touchId != 0) return;
    // Until the chalk has once touched point 0 in this level, the chalk stays on the finger.
    if (_part == 0 && !_startedBol) return;
    stopTrace();
    // The abandoned target stops blinking, whichever the phase.
    stopAt1(point(trace_.target));
    // The reset comes after the target has been stopped, since the line above still needs the
    // abandoned target's index.
    trace_.reset();
    touched0_ = false;
    // In the chalk phase point 0 rests until the chalk is picked up again. In the cut phase it is
    // itself the thing to press, so it plays again as the invitation.
    if (_part == 0) {
        stopAt1(point(0));
        if (auto* chalk = boardChild("mcCreta")) chalk->setPosition(home_.x, home_.y);
    } else if (eng::Clip* p0 = point(0)) {
        p0->play();
    }
    clearLines();
    enablePlay();
}

void levelWedding::outlineDone() {
    // Runs once per closed outline. The first time round, the fabric appears and the same points
    // are offered again for the cut; the second time, the points are hidden and the cutting
    // starts.
    clearLines();
    eng::Clip* pc = _mcParteMaterial.get();
    if (_part == 1) {
        for (int k = 0; k < trace_.n; ++k) hide(point(k));
        cut();
        return;
    }
    if (pc != nullptr)
        if (auto* fabric = pc->childByName("mcMaterial")) fabric->setAlpha(1);
    _part = 1;
    trace_.reset();
    if (eng::Clip* p0 = point(0)) p0->play();
    ++_iteratie;
    if (topPiece() && hintsShown() && pc != nullptr)
        if (auto* arrow = pc->child<eng::Clip>("mcSageata")) {
            const eng::Point p0 = pointInPiece(0);
            // The arrow stands 70 above point 0: a point at y 100 puts it at y 30.
            arrow->setPosition(p0.x, p0.y - kHintAbove);
            arrow->setVisible(true);
            arrow->play();
        }
    enablePlay();
}

// --- scissors and steam --------------------------------------------------------------------

void levelWedding::cut() {
    eng::Clip* pc = _mcParteMaterial.get();
    auto* scissors = pc != nullptr ? pc->child<eng::Clip>("mcFoarfeca") : nullptr;
    if (scissors == nullptr) {
        wait_ = engine_.time().delay(kCutPauseMs, [this] { steam(); });
        return;
    }
    // The board's scissors are hidden while the piece's own pair animates and shown again at the
    // end, so only one pair is seen.
    hide(boardChild("mcFoarfeca"));
    scissors->setVisible(true);
    clipTokens_.clear();
    clipTokens_.push_back(scissors->on("finalFoarfeca", [this](eng::Event&) {
        clipTokens_.clear();
        eng::Clip* piece = _mcParteMaterial.get();
        if (piece == nullptr) return;
        if (auto* s = piece->child<eng::Clip>("mcFoarfeca")) {
            s->setVisible(false);
            s->gotoAndStop(1);
        }
        show(boardChild("mcFoarfeca"));
        if (auto* fabric = piece->childByName("mcMaterial")) fabric->setAlpha(0);
        hide(piece->childByName("mcLinii"));
        if (auto* shape = piece->childByName("mc")) shape->setAlpha(1);
        wait_ = engine_.time().delay(kCutPauseMs, [this] { steam(); });
    }));
    scissors->play();
}

void levelWedding::steam() {
    auto* b = board();
    if (b == nullptr) return;
    auto smoke = engine_.library().create("mcFumAnim");
    smoke->setPosition(kSmokeAt.x, kSmokeAt.y);
    smoke->setScale(kSmokeScale);
    smoke_ = smoke.get();
    clipTokens_.clear();
    // The shape changes to its cut state in the middle of the puff, at alpha 0.4. Once the puff
    // ends, the tween raises it from there to 1.
    clipTokens_.push_back(smoke->on("updateFum", [this](eng::Event&) {
        eng::Clip* pc = _mcParteMaterial.get();
        if (auto* shape = pc != nullptr ? pc->child<eng::Clip>("mc") : nullptr) {
            shape->setAlpha(0.4);
            shape->gotoAndStop(cutState(_material));
        }
    }));
    clipTokens_.push_back(smoke->on("finalFum", [this](eng::Event&) {
        clipTokens_.clear();
        if (smoke_ != nullptr) engine_.stage().removeAndDispose(*smoke_);
        smoke_.reset();
        eng::Clip* pc = _mcParteMaterial.get();
        auto* shape = pc != nullptr ? pc->childByName("mc") : nullptr;
        if (shape == nullptr) {
            steamAgain();
            return;
        }
        eng::Tween in;
        in.durationS = kFadeInS;
        in.to = {{eng::TweenProp::Alpha, 1}};
        in.onComplete = [this] { steamAgain(); };
        fadeTween_ = engine_.time().animate(*shape, std::move(in));
    }));
    b->addChild(std::move(smoke));
}

void levelWedding::steamAgain() {
    disablePlay();
    auto* b = board();
    eng::Clip* pc = _mcParteMaterial.get();
    if (b == nullptr || pc == nullptr) return;
    sparkle().takeBack();
    if (auto* effect = sparkle().get()) {
        effect->setPosition(pc->x(), pc->y());
        effect->setRotation(0);
        sparkle().showOn(*b);
    }
    playThen("magic", [this] {
        sparkle().takeBack();
        auto* board = this->board();
        if (board == nullptr) return;
        // Fixed before the puff starts, because the first handler may swap _mcParteMaterial; both
        // handlers must follow the same branch. The old piece is hidden before that swap, or the
        // new one would be hidden instead.
        const bool wasTop = topPiece();
        auto smoke = engine_.library().create("mcFumAnim");
        smoke->setPosition(kSmokeAt.x, kSmokeAt.y);
        smoke->setScale(kSmokeScale);
        smoke_ = smoke.get();
        clipTokens_.clear();
        clipTokens_.push_back(smoke->on("updateFum", [this, wasTop](eng::Event&) {
            hide(_mcParteMaterial.get());
            if (wasTop) {
                _mcParteMaterial = piece(false);
                show(piece(false));
            }
        }));
        clipTokens_.push_back(smoke->on("finalFum", [this, wasTop](eng::Event&) {
            clipTokens_.clear();
            if (smoke_ != nullptr) engine_.stage().removeAndDispose(*smoke_);
            smoke_.reset();
            if (!wasTop) {
                finale();
                return;
            }
            _part = 0;
            preparePoints(false);
        }));
        board->addChild(std::move(smoke));
        enablePlay();
    });
}

// Returns both pieces to their uncut look. Tracing stops first, so no frame draws on a piece being
// reset. _startedBol is left as it is here.
void levelWedding::setBackPieces() {
    stopTrace();
    clearLines();
    for (bool top : {true, false}) {
        eng::Clip* pc = piece(top);
        if (pc == nullptr) continue;
        if (auto* shape = pc->child<eng::Clip>("mc")) {
            shape->setAlpha(0);
            shape->gotoAndStop(1);
        }
        if (auto* fabric = pc->childByName("mcMaterial")) fabric->setAlpha(0);
        show(pc->childByName("mcLinii"));
        hide(pc->childByName("mcFoarfeca"));
        if (top) hide(pc->childByName("mcSageata"));
    }
    _part = 0;
    trace_.reset();
    touched0_ = false;
}

}  // namespace game
