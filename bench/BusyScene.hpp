#pragma once
// The busiest screen the frame benchmarks draw: about 400 elements from the bench library
// (panels of rows of clusters of translucent sprites, a dozen text fields, a layer of
// floating orbs), five levels deep, with 50 repeating tweens when asked.
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "TempDir.hpp"
#include "engine/app/Engine.hpp"
#include "engine/render/SdlCanvas.hpp"

namespace bench {

class BusyScene {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 600;
    static constexpr int kTweens = 50;

    explicit BusyScene(const std::filesystem::path& assetDir);
    ~BusyScene();
    BusyScene(const BusyScene&) = delete;
    BusyScene& operator=(const BusyScene&) = delete;

    // False when the canvas could not be made or the library had problems (said on stderr).
    [[nodiscard]] bool ok() const { return ok_; }

    eng::Engine& engine() { return *engine_; }
    eng::Stage& stage() { return engine_->stage(); }
    eng::SdlCanvas& canvas() { return *canvas_; }
    [[nodiscard]] eng::Affine stageToScreen() const;

    // Starts the 50 tweens; each starts a new one when it completes, so they run for ever.
    void startTweens();
    void stopTweens();
    [[nodiscard]] std::size_t runningTasks() { return engine_->time().activeCount(); }

    // One frame of game time, as the window loop steps it.
    void step() { engine_->step(eng::Stage::kFrameMs); }
    // Draws the whole tree onto the software renderer and waits for its pixels.
    void draw();
    // Steps then draws only when something changed, as the window loop does; true if it drew.
    bool frame();

    [[nodiscard]] std::size_t elementCount() const;
    [[nodiscard]] std::size_t maxDepth() const;
    [[nodiscard]] std::size_t textFieldCount() const;

private:
    void tweenFloater(std::size_t i);
    void tweenCluster(std::size_t i, bool grow);

    TempDir data_;
    std::unique_ptr<eng::SdlCanvas> canvas_;
    std::unique_ptr<eng::Engine> engine_;
    std::vector<eng::DisplayObject*> floaters_;
    std::vector<eng::DisplayObject*> clusters_;
    std::vector<eng::TaskToken> tweens_;  // after the engine, so they are cancelled before it goes
    std::mt19937 random_{20240611};
    bool ok_ = false;
};

}  // namespace bench
