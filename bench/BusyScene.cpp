/*
 * Builds the benchmark scene once, in the constructor, then moves and draws it on request.
 * Construction goes from canvas to engine to the BenchScreen symbol to a layer of floaters added
 * last, and an early return leaves ok() false. Stepping and drawing dereference the engine and the
 * canvas, so ok() has to be asked first. Each tween owns one slot of tweens_, and its completion
 * refills that slot with the next one.
 */
#include "BusyScene.hpp"

#include <algorithm>
#include <functional>
#include <iostream>

#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/display/TextField.hpp"
#include "engine/net/HeadlessWebLoader.hpp"

namespace bench {

namespace {
constexpr std::size_t kFloaters = 80;
constexpr std::size_t kFloaterTweens = 40;
// 50 - 40 leaves 10 tweens for clusters, so slots 0 to 39 of tweens_ belong to floaters and 40 to
// 49 to clusters.
constexpr std::size_t kClusterTweens = BusyScene::kTweens - kFloaterTweens;

void visit(const eng::DisplayObject& o, std::size_t depth,
           const std::function<void(const eng::DisplayObject&, std::size_t)>& fn) {
    fn(o, depth);
    for (std::size_t i = 0; i < o.numChildren(); ++i) visit(*o.childAt(i), depth + 1, fn);
}

// Tests the descendants, not `o` itself, and goes on below a match, so nested clusters are listed
// too. The pointers do not own: they are good only while the elements stay in the tree.
void collectClusters(eng::DisplayObject& o, std::vector<eng::DisplayObject*>& out) {
    for (std::size_t i = 0; i < o.numChildren(); ++i) {
        eng::DisplayObject* c = o.childAt(i);
        if (c->name().starts_with("cluster")) out.push_back(c);
        collectClusters(*c, out);
    }
}
}  // namespace

BusyScene::BusyScene(const std::filesystem::path& assetDir) {
    canvas_ = eng::SdlCanvas::offscreen(kWidth, kHeight);
    if (!canvas_) {
        std::cerr << "bench: no software renderer: " << SDL_GetError() << "\n";
        return;
    }
    eng::Engine::Services services;
    services.sound = std::make_unique<eng::HeadlessSoundService>(assetDir);
    services.web = std::make_unique<eng::HeadlessWebLoader>();
    engine_ = std::make_unique<eng::Engine>(assetDir, data_.path(), std::move(services), 7);
    if (!engine_->library().has("BenchScreen")) {
        std::cerr << "bench: " << assetDir.string() << " has no BenchScreen symbol\n";
        return;
    }

    auto& screen = stage().add(engine_->library().create("BenchScreen", "screen"));
    collectClusters(screen, clusters_);
    auto layer = std::make_unique<eng::DisplayObject>("floaters");
    layer->setTouchEnabled(false);
    // The margin of 60 keeps positions within 60 to 964 across and 60 to 540 down. random_ starts
    // from a fixed seed, so the generator's sequence is the same each run.
    std::uniform_real_distribution<double> px(60, kWidth - 60), py(60, kHeight - 60), alpha(0.4, 0.9);
    for (std::size_t i = 0; i < kFloaters; ++i) {
        auto f = engine_->library().create(i % 2 == 0 ? "BenchOrb" : "BenchBall",
                                           "floater" + std::to_string(i));
        f->setPosition(px(random_), py(random_));
        f->setAlpha(alpha(random_));
        floaters_.push_back(&layer->add(std::move(f)));
    }
    screen.addChild(std::move(layer));
    // With ten clusters or more, tweenCluster() finds a different target for each tween. With
    // five, tweens 0 and 1 would both land on cluster 0 and set the same properties.
    ok_ = canvas_ != nullptr && clusters_.size() >= kClusterTweens;
}

BusyScene::~BusyScene() { tweens_.clear(); }

eng::Affine BusyScene::stageToScreen() const {
    return canvas_->stageToScreen(eng::Stage::kWidth, eng::Stage::kHeight);
}

// Clearing first drops the tokens of a set still running, which cancels it. The resize then makes
// empty slots, because the two tween methods write by index and do not append.
void BusyScene::startTweens() {
    tweens_.clear();
    tweens_.resize(kTweens);
    for (std::size_t i = 0; i < kFloaterTweens; ++i) tweenFloater(i);
    for (std::size_t i = 0; i < kClusterTweens; ++i) tweenCluster(i, true);
}

void BusyScene::stopTweens() { tweens_.clear(); }

void BusyScene::tweenFloater(std::size_t i) {
    std::uniform_real_distribution<double> px(60, kWidth - 60), py(60, kHeight - 60),
        alpha(0.4, 0.9), seconds(0.6, 1.6);
    eng::Tween t;
    t.durationS = seconds(random_);
    t.to = {{eng::TweenProp::X, px(random_)},
            {eng::TweenProp::Y, py(random_)},
            {eng::TweenProp::Alpha, alpha(random_)}};
    t.easing = eng::Easing::Linear;
    // The new token replaces the finished one in slot i, so tweens_ stays at 50 entries. The
    // callback holds a plain `this`, so no tween may outlive the scene.
    t.onComplete = [this, i] { tweenFloater(i); };
    tweens_[i] = engine_->time().animate(*floaters_[i], std::move(t));
}

void BusyScene::tweenCluster(std::size_t i, bool grow) {
    // Clusters spread over all four panels; a grow to 1.1 crosses one raster scale step, so
    // the cache holds both steps after the first cycle.
    eng::DisplayObject& target = *clusters_[i * clusters_.size() / kClusterTweens];
    eng::Tween t;
    // Lengths run from 0.8 s to 1.25 s, so the ten clusters drift apart instead of all turning
    // round on the same frame.
    t.durationS = 0.8 + 0.05 * static_cast<double>(i);
    t.to = {{eng::TweenProp::ScaleX, grow ? 1.1 : 1.0},
            {eng::TweenProp::ScaleY, grow ? 1.1 : 1.0},
            {eng::TweenProp::Alpha, grow ? 0.75 : 1.0}};
    t.onComplete = [this, i, grow] { tweenCluster(i, !grow); };
    tweens_[kFloaterTweens + i] = engine_->time().animate(target, std::move(t));
}

void BusyScene::draw() {
    canvas_->beginFrame(eng::Colour{0, 0, 0, 255});
    stage().draw(*canvas_, stageToScreen(), 1.0);
    canvas_->endFrame();
    // The software renderer may queue its commands; the frame is only done once they ran.
    SDL_RenderFlush(canvas_->sdl());
    stage().markDrawn();
}

bool BusyScene::frame() {
    step();
    if (!stage().needsRedraw()) return false;
    draw();
    return true;
}

std::size_t BusyScene::elementCount() const {
    std::size_t n = 0;
    visit(engine_->stage(), 0, [&](const eng::DisplayObject&, std::size_t) { ++n; });
    return n - 1;  // the stage itself is not an element of the screen
}

std::size_t BusyScene::maxDepth() const {
    std::size_t d = 0;
    // The stage counts as depth 0, so an element placed directly on it is at depth 1.
    visit(engine_->stage(), 0, [&](const eng::DisplayObject&, std::size_t depth) { d = std::max(d, depth); });
    return d;
}

std::size_t BusyScene::textFieldCount() const {
    std::size_t n = 0;
    visit(engine_->stage(), 0, [&](const eng::DisplayObject& o, std::size_t) {
        if (dynamic_cast<const eng::TextField*>(&o) != nullptr) ++n;
    });
    return n;
}

}  // namespace bench
