/*
 * Plays the intro through on the real art: video, map, zoom to a point, then the build screen with
 * its steps of opening the choice, picking a building, placing it and accepting or refusing it.
 * Harness owns the engine and steps its clock, taps go through the pointer, and the state is read
 * from the display tree, the intro's phase and step, and the sound history. Each test walks the
 * steps in order, because a control answers only in its own step. BuildView takes snapshots around
 * a click to prove that it changed nothing.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/display/Stage.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "engine/video/VideoEvents.hpp"
#include "engine/video/VideoView.hpp"
#include "game/specialized/introClass.hpp"

namespace {

namespace fs = std::filesystem;
using game::introClass;
using Phase = introClass::Phase;

// One engine on the real art and the hand-driven clock, with the intro on the stage. The
// video file does not exist, so the video reports that it stopped within a frame or two.
struct Harness {
    Harness() {
        // mkdtemp writes the unique name over the X characters in place, so it needs a writable
        // string; dataDir is set only when the folder was made.
        std::string pattern = (fs::temp_directory_path() / "intro_test_XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dataDir = pattern;
        auto headlessSound = std::make_unique<eng::HeadlessSoundService>(BOUTIQUE_ASSET_DIR);
        sound = headlessSound.get();
        sound->setDuration("butoane", 200);
        sound->setDuration("pune_elem", 600);
        eng::Engine::Services services;
        services.sound = std::move(headlessSound);
        services.web = std::make_unique<eng::HeadlessWebLoader>();
        services.headless = true;
        engine = std::make_unique<eng::Engine>(BOUTIQUE_ASSET_DIR, dataDir, std::move(services), 1);
        intro = &engine->stage().add(std::make_unique<introClass>(*engine, dataDir / "Intro.mp4"));
        // Listens on the stage, not on the intro, so the count goes on after the intro has been
        // taken off. The token is kept in the harness for as long as the count is needed.
        finals = engine->stage().on(introClass::kFinal, [this](eng::Event&) { ++finalsHeard; });
    }
    ~Harness() {
        engine.reset();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }

    // Steps whole frames until ms is used up, so run(1) still steps one full frame.
    void run(double ms) {
        for (double t = 0; t < ms; t += eng::Stage::kFrameMs) engine->step(eng::Stage::kFrameMs);
    }
    // Walks down by name from the intro, so {"mcMap2", "mcCladire"} is a child of a child. The
    // path must exist at the time of the call; a missing name is reported as a failure.
    [[nodiscard]] eng::DisplayObject& at(std::initializer_list<const char*> path) const {
        eng::DisplayObject* o = intro;
        for (const char* name : path) {
            o = o != nullptr ? o->childByName(name) : nullptr;
            EXPECT_NE(o, nullptr) << name;
        }
        return *o;
    }
    // The cast is to a reference, so an element that is not a clip throws std::bad_cast instead of
    // giving null.
    [[nodiscard]] eng::Clip& clip(std::initializer_list<const char*> path) const {
        return dynamic_cast<eng::Clip&>(at(path));
    }
    // As a finger does it: press on the centre of what is drawn, release 50 ms later.
    void tap(const eng::DisplayObject& o) {
        // The centre is measured once, before the press, so the release lands on the same spot
        // even if the element moves or hides meanwhile.
        const eng::Point c = o.bounds(nullptr).centre();
        engine->pointer().press(0, c);
        run(50);
        engine->pointer().release(0, c);
    }
    void tapPath(std::initializer_list<const char*> path) { tap(at(path)); }
    // Counts the starts of one sound since the harness was made, so expected numbers add up over a
    // test.
    [[nodiscard]] std::size_t starts(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& s : sound->history()) n += s.name == name ? 1 : 0;
        return n;
    }

    // Long enough for the missing video to report its stop, which opens the map.
    void toMap() { run(100); }
    // The zoom takes one second and the two dissolves half a second each, so 2500 ms leaves half a
    // second to spare.
    void toBuildScreen(int point = 0) {
        toMap();
        // The temporary string lives until the end of the full expression, so its c_str() stays
        // valid for the whole call.
        tapPath({"mcMap", ("p_" + std::to_string(point)).c_str()});
        run(2500);
    }

    fs::path dataDir;
    eng::HeadlessSoundService* sound = nullptr;
    std::unique_ptr<eng::Engine> engine;
    introClass* intro = nullptr;
    eng::ListenerToken finals;
    int finalsHeard = 0;
};

// What a click could change on the build screen, to show that one changed nothing.
struct BuildView {
    Phase phase;
    int step;
    bool pop, build, lot, sign, arrow, arrowPlaying;
    double buildAlpha, buildingY, buildingAlpha;
    int buildingState;
    std::size_t sounds;
    // Compares the members one by one, the doubles exactly: an ignored click must leave no trace
    // at all, and the sound count catches one that was only heard.
    friend bool operator==(const BuildView&, const BuildView&) = default;
};

BuildView viewOf(const Harness& h) {
    const eng::Clip& building = h.clip({"mcMap2", "mcCladire"});
    // The values are matched to BuildView by position, so the two orders must be changed together.
    return {h.intro->phase(),
            h.intro->step(),
            h.at({"mcPop"}).visible(),
            h.at({"btBuild"}).visible(),
            h.at({"mcLoc"}).visible(),
            h.at({"mcPlaca"}).visible(),
            h.at({"mcSageata"}).visible(),
            h.clip({"mcSageata"}).isPlaying(),
            h.at({"btBuild"}).alpha(),
            building.y(),
            building.alpha(),
            building.visualState(),
            h.sound->history().size()};
}

// The resting build screen, reached from the map with the arrow and after a refusal without it.
// The building waits unseen at y = -640, the height it falls from.
void expectBuildScreen(const Harness& h, bool arrow) {
    EXPECT_EQ(h.intro->phase(), Phase::Building);
    EXPECT_EQ(h.intro->step(), 0);
    EXPECT_FALSE(h.at({"mcPop"}).visible());
    EXPECT_DOUBLE_EQ(h.at({"mcPop"}).alpha(), 1);
    EXPECT_TRUE(h.at({"btBuild"}).visible());
    EXPECT_DOUBLE_EQ(h.at({"btBuild"}).alpha(), 1);
    EXPECT_EQ(h.at({"mcSageata"}).visible(), arrow);
    EXPECT_EQ(h.clip({"mcSageata"}).isPlaying(), arrow);
    if (arrow) {
        EXPECT_DOUBLE_EQ(h.at({"mcSageata"}).x(), 70);
        EXPECT_DOUBLE_EQ(h.at({"mcSageata"}).y(), 365);
    }
    EXPECT_DOUBLE_EQ(h.at({"mcMap2", "mcCladire"}).alpha(), 0);
    EXPECT_DOUBLE_EQ(h.at({"mcMap2", "mcCladire"}).y(), -640);
    EXPECT_FALSE(h.at({"mcPlaca"}).visible());
}

TEST(Intro, StartsOnTheVideoAndOnlyTheStopReportOpensTheMap) {
    Harness h;
    for (const char* hidden : {"mcMap", "mcMap2", "mcPop", "mcSageata", "mcLoc", "mcPlaca", "btBuild"})
        EXPECT_FALSE(h.at({hidden}).visible()) << hidden;
    EXPECT_EQ(h.clip({"mcSageata"}).currentFrame(), 1);
    EXPECT_FALSE(h.clip({"mcSageata"}).isPlaying());
    ASSERT_EQ(h.at({"mcVideo"}).numChildren(), 1u);
    auto* view = dynamic_cast<eng::VideoView*>(h.at({"mcVideo"}).childAt(0));
    ASSERT_NE(view, nullptr);
    // The 800 by 480 box is centred on a 1024 by 600 stage: (1024 - 800) / 2 = 112 and (600 - 480)
    // / 2 = 60.
    EXPECT_EQ(view->localToGlobal({0, 0}), (eng::Point{112, 60}));
    EXPECT_DOUBLE_EQ(view->boxWidth(), 800);
    EXPECT_DOUBLE_EQ(view->boxHeight(), 480);

    // Reports other than the stop leave the intro on the video.
    view->dispatch(eng::videoEvents::Playing, false);
    view->dispatch(eng::videoEvents::StreamError, false);
    EXPECT_EQ(h.intro->phase(), Phase::Video);
    EXPECT_NE(h.intro->childByName("mcRama"), nullptr);
    EXPECT_FALSE(h.at({"mcMap"}).visible());

    h.run(100);  // the missing file reports that it stopped
    EXPECT_EQ(h.intro->phase(), Phase::Map);
    // The frame around the video is removed, not hidden, so a lookup by name finds nothing.
    EXPECT_EQ(h.intro->childByName("mcRama"), nullptr);
    EXPECT_EQ(h.at({"mcVideo"}).numChildren(), 0u);
    EXPECT_TRUE(h.at({"mcMap"}).visible());
    EXPECT_FALSE(h.at({"mcMap2"}).visible());
    EXPECT_EQ(h.finalsHeard, 0);
}

// A fresh harness for each point, since the map can be used only once in an intro.
TEST(Intro, EveryPointZoomsOnItselfAndLeadsToTheSameBuildScreen) {
    for (int k = 0; k < introClass::kPoints; ++k) {
        SCOPED_TRACE("p_" + std::to_string(k));
        Harness h;
        h.toMap();
        const eng::Point target = introClass::kZoomTargets.at(static_cast<std::size_t>(k));
        eng::DisplayObject& map = h.at({"mcMap"});
        const std::string name = "p_" + std::to_string(k);
        h.tapPath({"mcMap", name.c_str()});
        EXPECT_EQ(h.intro->phase(), Phase::Zooming);

        // Quadratic ease-out: three quarters of the way at half the time.
        h.run(500);
        // At half time the ease gives 1 - 0.5 * 0.5 = 0.75, so the scale, going from 1 to 3, is
        // near 2.5. The tolerances absorb the stepping in whole frames. The division needs a
        // target whose x is not 512.
        EXPECT_NEAR((map.x() - 512) / (target.x - 512), 0.75, 0.05);
        EXPECT_NEAR(map.scaleX(), 1 + 0.75 * 2, 0.1);

        // Other points during the zoom change nothing.
        for (int j = 0; j < introClass::kPoints; ++j) {
            const eng::Point c = map.childByName("p_" + std::to_string(j))->bounds(nullptr).centre();
            // Points that the zoom has pushed outside the stage are skipped, as no finger could
            // reach them. Each tap also uses up 50 ms of the zoom.
            if (j != k && eng::Rect{0, 0, 1024, 600}.contains(c)) h.tapPath({"mcMap", ("p_" + std::to_string(j)).c_str()});
        }
        // At most half a second of the zoom is left, so the map is at its target by now; it keeps
        // that place while it dissolves.
        h.run(1000);
        EXPECT_NEAR(map.x(), target.x, 1e-9);
        EXPECT_NEAR(map.y(), target.y, 1e-9);
        EXPECT_DOUBLE_EQ(map.scaleX(), 3);
        EXPECT_DOUBLE_EQ(map.scaleY(), 3);
        // The point's centre sits on the stage's centre.
        const eng::Point centre = map.childByName(name)->localToGlobal({0, 0});
        EXPECT_NEAR(centre.x, 512, 0.5);
        EXPECT_NEAR(centre.y, 300, 0.5);

        h.run(1000);  // both dissolves, half a second each
        EXPECT_FALSE(map.visible());
        EXPECT_TRUE(h.at({"mcMap2"}).visible());
        expectBuildScreen(h, true);
        EXPECT_EQ(h.starts("butoane") + h.starts("pune_elem"), 0u);
    }
}

// Walks one full pass. At each step the controls that belong to it are left out and all others are
// clicked first, and only then is the right one tapped, since that tap moves the intro on.
TEST(Intro, EachStepAnswersOnlyItsOwnControls) {
    Harness h;
    h.toBuildScreen();
    // Every control and point of the intro, clicked straight on its element, so that hidden
    // ones are tried as well as those a finger can reach.
    std::vector<eng::DisplayObject*> all = {&h.at({"btBuild"}), &h.at({"mcLoc"}),
                                            &h.at({"mcPlaca", "but_x"}), &h.at({"mcPlaca", "but_v"})};
    for (int k = 0; k < introClass::kBuildings; ++k) all.push_back(&h.at({"mcPop", ("bt_" + std::to_string(k)).c_str()}));
    for (int k = 0; k < introClass::kPoints; ++k) all.push_back(&h.at({"mcMap", ("p_" + std::to_string(k)).c_str()}));
    // While the building falls its height changes by itself, so it is left out then.
    auto othersDoNothing = [&](std::vector<const eng::DisplayObject*> own, bool falling = false) {
        auto look = [&] {
            BuildView v = viewOf(h);
            // Set to the same value in both snapshots, so the fall does not count as a difference.
            if (falling) v.buildingY = 0;
            return v;
        };
        for (eng::DisplayObject* c : all) {
            if (std::find(own.begin(), own.end(), c) != own.end()) continue;
            const BuildView before = look();
            c->dispatch(eng::events::Click);
            // One frame gives an effect that starts late, such as a tween, the chance to show in
            // the second snapshot.
            h.run(1);
            EXPECT_EQ(look(), before) << "step " << h.intro->step() << ", " << c->name();
        }
    };
    std::vector<const eng::DisplayObject*> choices;
    for (int k = 0; k < introClass::kBuildings; ++k) choices.push_back(&h.at({"mcPop", ("bt_" + std::to_string(k)).c_str()}));

    // The hint bobs while it plays.
    const double restY = h.at({"mcSageata", "mcArrow"}).y();
    h.run(120);
    EXPECT_NE(h.at({"mcSageata", "mcArrow"}).y(), restY);

    othersDoNothing({&h.at({"btBuild"})});
    h.tapPath({"btBuild"});
    EXPECT_EQ(h.intro->step(), 1);
    EXPECT_EQ(h.starts("butoane"), 1u);
    EXPECT_DOUBLE_EQ(h.sound->lastStart("butoane")->volume, 1);
    EXPECT_TRUE(h.at({"mcPop"}).visible());
    EXPECT_FALSE(h.at({"mcSageata"}).visible());
    EXPECT_DOUBLE_EQ(h.at({"btBuild"}).alpha(), 0.5);

    othersDoNothing(choices);
    h.tapPath({"mcPop", "bt_1"});
    EXPECT_EQ(h.intro->step(), 2);
    // Buildings count from 0 and the clip's states from 1, so bt_1 gives building 1 here and
    // visual state 2 once it is placed.
    EXPECT_EQ(h.intro->building(), 1);
    EXPECT_FALSE(h.at({"mcPop"}).visible());
    EXPECT_TRUE(h.at({"mcLoc"}).visible());
    EXPECT_TRUE(h.at({"mcSageata"}).visible());
    EXPECT_TRUE(h.clip({"mcSageata"}).isPlaying());
    EXPECT_DOUBLE_EQ(h.at({"mcSageata"}).x(), 410);
    EXPECT_DOUBLE_EQ(h.at({"mcSageata"}).y(), 125);

    othersDoNothing({&h.at({"mcLoc"})});
    h.tapPath({"mcLoc"});
    EXPECT_FALSE(h.at({"mcSageata"}).visible());
    EXPECT_FALSE(h.at({"btBuild"}).visible());
    EXPECT_EQ(h.starts("pune_elem"), 1u);
    EXPECT_DOUBLE_EQ(h.sound->lastStart("pune_elem")->volume, 1);
    EXPECT_EQ(h.clip({"mcMap2", "mcCladire"}).visualState(), 2);
    EXPECT_DOUBLE_EQ(h.at({"mcMap2", "mcCladire"}).alpha(), 1);
    // Still falling: the sign waits for the landing, and nothing answers meanwhile. The lot's
    // outline and flag, drawn in front of the site, fade so that they never stand over it.
    h.run(300);
    EXPECT_FALSE(h.at({"mcPlaca"}).visible());
    EXPECT_LT(h.at({"mcLoc"}).alpha(), 0.5);
    EXPECT_EQ(h.intro->step(), 2);
    // With nothing in own, every control is tried, the lot that has just been tapped included.
    othersDoNothing({}, true);
    EXPECT_FALSE(h.at({"mcPlaca"}).visible());
    // Together with the 300 ms above and the frame stepped for each click, this is past the
    // landing at y = -100, where the sign appears and the step becomes 3.
    h.run(600);
    EXPECT_DOUBLE_EQ(h.at({"mcMap2", "mcCladire"}).y(), -100);
    EXPECT_TRUE(h.at({"mcPlaca"}).visible());
    EXPECT_FALSE(h.at({"mcLoc"}).visible());
    EXPECT_EQ(h.intro->step(), 3);
    EXPECT_FALSE(h.intro->firstPass());

    othersDoNothing({&h.at({"mcPlaca", "but_x"}), &h.at({"mcPlaca", "but_v"})});
    EXPECT_EQ(h.finalsHeard, 0);
}

// Refusing returns to step 0 with a choice still to make, but firstPass is already false, so the
// arrow stays hidden through the whole second pass.
TEST(Intro, RefusingLiftsTheBuildingAndTheSecondPassShowsNoArrow) {
    Harness h;
    h.toBuildScreen(3);
    h.tapPath({"btBuild"});
    h.tapPath({"mcPop", "bt_1"});
    h.tapPath({"mcLoc"});
    // Long enough for the building to land; before that the sign and its buttons are not shown.
    h.run(1100);
    ASSERT_EQ(h.intro->step(), 3);
    h.tapPath({"mcPlaca", "but_x"});
    // The sound is heard twice over the whole pass; the first start came from btBuild.
    EXPECT_EQ(h.starts("butoane"), 2u);
    expectBuildScreen(h, false);
    EXPECT_TRUE(h.at({"mcLoc"}).visible());  // the lot is back; only the building is lifted
    EXPECT_DOUBLE_EQ(h.at({"mcLoc"}).alpha(), 1);

    // The site shown on the second pass is not a control until a building is chosen.
    const BuildView before = viewOf(h);
    h.tapPath({"mcLoc"});
    EXPECT_EQ(viewOf(h), before);

    h.tapPath({"btBuild"});
    EXPECT_FALSE(h.at({"mcSageata"}).visible());
    h.tapPath({"mcPop", "bt_3"});
    EXPECT_FALSE(h.at({"mcSageata"}).visible());
    EXPECT_FALSE(h.clip({"mcSageata"}).isPlaying());
    h.tapPath({"mcLoc"});
    EXPECT_FALSE(h.at({"mcSageata"}).visible());
    h.run(1100);
    EXPECT_EQ(h.clip({"mcMap2", "mcCladire"}).visualState(), 4);
    EXPECT_DOUBLE_EQ(h.at({"mcMap2", "mcCladire"}).y(), -100);
    EXPECT_TRUE(h.at({"mcPlaca"}).visible());
    // A second refusal leads to the same resting screen as the first, so the round can be
    // repeated.
    h.tapPath({"mcPlaca", "but_x"});
    expectBuildScreen(h, false);
}

TEST(Intro, AcceptingSendsFinalIntroOnceAfterTheClosingDissolve) {
    Harness h;
    h.toBuildScreen();
    h.tapPath({"btBuild"});
    h.tapPath({"mcPop", "bt_4"});
    h.tapPath({"mcLoc"});
    h.run(1100);
    // The listener does what the root does: takes the intro off and lets it go after the frame.
    eng::Engine& engine = *h.engine;
    // Taking the intro off hands back its ownership, and dispose passes that to the stage, because
    // the intro is still sending the event and must not be destroyed inside its own call. The
    // pointer is cleared so that nothing uses it later.
    auto unload = engine.stage().on(introClass::kFinal, [&engine, &h](eng::Event&) {
        if (auto gone = h.intro->removeFromParent()) engine.stage().dispose(std::move(gone));
        h.intro = nullptr;
    });
    h.tapPath({"mcPlaca", "but_v"});
    ASSERT_NE(h.intro, nullptr);
    EXPECT_FALSE(h.at({"mcPlaca"}).visible());
    EXPECT_EQ(h.starts("butoane"), 2u);
    // The closing dissolve is not over after 400 ms and is over after 600 ms, so the event belongs
    // to its end and not to the tap.
    h.run(400);
    EXPECT_EQ(h.finalsHeard, 0);
    h.run(200);
    EXPECT_EQ(h.finalsHeard, 1);
    EXPECT_EQ(h.intro, nullptr);
    // Two more seconds show that the event is not sent again once the intro is gone.
    h.run(2000);
    EXPECT_EQ(h.finalsHeard, 1);
    EXPECT_EQ(engine.stage().childByName("intro"), nullptr);
}

}  // namespace
