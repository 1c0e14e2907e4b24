#pragma once
#include <vector>

#include "engine/audio/SoundService.hpp"
#include <array>
#include <functional>
#include <filesystem>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
class VideoView;
}  // namespace eng

namespace game {

// The first-run intro, the stage child "intro": the opening video in its frame, then a town
// map on which the player picks a spot, and a building site on which she drops one of five
// boutiques and accepts it. Accepting sends the bubbling `finalIntro`; nothing chosen is kept.
class introClass : public eng::Clip {
public:
    static constexpr int kPoints = 6;
    static constexpr int kBuildings = 5;
    static constexpr double kZoomScale = 3;
    // Where the map stands at scale 3 so that each point lands on the stage's centre.
    static constexpr std::array<eng::Point, kPoints> kZoomTargets = {{
        {1540, 800}, {1280, 160}, {550, 800}, {520, 450}, {-150, 700}, {-512, 0}}};
    static constexpr eng::Rect kVideoArea = {112, 60, 800, 480};
    static constexpr eng::Point kArrowAtBuild = {70, 365};
    static constexpr eng::Point kArrowAtSite = {410, 125};
    static constexpr double kBuildingAbove = -640;
    static constexpr double kBuildingLanded = -100;
    static constexpr const char* kFinal = "finalIntro";

    // Where the intro is; within Building, step() tells the build step: 0 waiting for the
    // build button, 1 choosing a building, 2 placing it, 3 deciding on the sign.
    enum class Phase { Video, Map, Zooming, Building, Closing };

    introClass(eng::Engine& engine, std::filesystem::path videoFile);
    ~introClass() override;

    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] int step() const { return step_; }
    [[nodiscard]] int building() const { return building_; }
    [[nodiscard]] bool firstPass() const { return firstPass_; }

private:
    void start();
    void onVideoStopped();
    void enablePoints();
    void disablePoints();
    void pickPoint(int point);
    void onZoomed();
    void onMapGone();
    void buildScreen();
    void onBuild();
    void onChoose(int building);
    void onSite();
    void onLanded();
    void onRefuse();
    void onAccept();
    void showArrow(eng::Point at);
    void hideArrow();
    void hideLot();
    void sound(const std::string& name);
    void listenClick(eng::DisplayObject* control, std::function<void()> action);
    void offClick(eng::DisplayObject* control);

    eng::Engine& engine_;
    std::vector<eng::ChannelId> channels_;  // the intro's own sounds, stopped when it goes
    std::filesystem::path videoFile_;
    eng::DisplayObject* mcVideo_ = nullptr;
    eng::DisplayObject* mcMap_ = nullptr;
    eng::DisplayObject* mcMap2_ = nullptr;
    eng::Clip* mcCladire_ = nullptr;
    eng::DisplayObject* mcPop_ = nullptr;
    eng::DisplayObject* btBuild_ = nullptr;
    eng::DisplayObject* mcLoc_ = nullptr;
    eng::DisplayObject* mcPlaca_ = nullptr;
    eng::Clip* mcSageata_ = nullptr;
    eng::VideoView* video_ = nullptr;
    // The tween and dissolves call back into this screen: they end with it.
    eng::TaskToken motion_;
    eng::TaskToken lotGone_;
    Phase phase_ = Phase::Video;
    int step_ = 0;
    int building_ = 0;
    bool firstPass_ = true;
};

}  // namespace game
