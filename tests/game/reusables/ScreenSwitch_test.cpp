// The one door between screens: a switch is performed once, between two parts of the frame,
// and not at all when the screen that asked for it is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "game/reusables/ScreenSwitch.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

struct Harness {
    Harness() {
        dataDir = fs::temp_directory_path() / ("switch_test_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        eng::Engine::Services services;
        services.sound = std::make_unique<eng::HeadlessSoundService>(dataDir);
        services.web = std::make_unique<eng::HeadlessWebLoader>();
        engine = std::make_unique<eng::Engine>(BOUTIQUE_ASSET_DIR, dataDir, std::move(services), 1);
        auto made = std::make_unique<eng::DisplayObject>("oldScreen");
        made->setTouchEnabled(true);
        oldScreen = &engine->stage().add(std::move(made));
    }
    ~Harness() {
        // Its dissolve token goes while the time runner it cancels on is still there.
        screens.reset();
        engine->clearStage();
        engine.reset();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    void frame() { engine->step(eng::Stage::kFrameMs); }
    // A change that logs what it did, asked for by the old screen.
    ScreenChange change(const std::string& tag) {
        ScreenChange c;
        c.owner = oldScreen->lifetime();
        c.tearDown = [this, tag] { log += "down " + tag + ";"; };
        c.build = [this, tag] { log += "build " + tag + ";"; };
        return c;
    }

    fs::path dataDir;
    std::unique_ptr<eng::Engine> engine;
    eng::DisplayObject* oldScreen = nullptr;
    std::optional<ScreenSwitch> screens{std::in_place};
    std::string log;
};

TEST(ScreenSwitch, ASwitchAskedTwiceInOneFrameHappensOnceAfterTheTimers) {
    Harness h;
    bool firstTaken = false;
    bool secondTaken = true;
    std::string seenInCallback = "unset";
    eng::TaskToken asks(h.engine->time(), h.engine->time().after(0, [&] {
        firstTaken = h.screens->request(*h.engine, h.change("a"));
        secondTaken = h.screens->request(*h.engine, h.change("b"));
        seenInCallback = h.log;
    }));
    h.frame();
    EXPECT_TRUE(firstTaken);
    EXPECT_FALSE(secondTaken);
    // Nothing of the switch ran inside the callback that asked for it.
    EXPECT_EQ(seenInCallback, "");
    EXPECT_EQ(h.log, "down a;build a;");
    EXPECT_FALSE(h.screens->pending());
    h.frame();
    EXPECT_EQ(h.log, "down a;build a;");
    // The door is open again for the next screen.
    EXPECT_TRUE(h.screens->request(*h.engine, h.change("c")));
    h.frame();
    EXPECT_EQ(h.log, "down a;build a;down c;build c;");
}

TEST(ScreenSwitch, AskedDuringATapItIsDoneWhenTheTapIsHandled) {
    Harness h;
    bool sawSwitchInside = false;
    // Nothing is under the point, so the press goes to the stage itself.
    eng::ListenerToken tap = h.engine->stage().on(eng::events::MouseDown, [&](eng::Event&) {
        h.screens->request(*h.engine, h.change("a"));
        h.screens->request(*h.engine, h.change("b"));
        sawSwitchInside = !h.log.empty();
    });
    h.engine->pointer().press(0, {1, 1});
    EXPECT_FALSE(sawSwitchInside);
    EXPECT_EQ(h.log, "down a;build a;");
}

TEST(ScreenSwitch, TheOldPictureDissolvesFirstAndASecondAskMeanwhileIsDropped) {
    Harness h;
    ScreenChange c = h.change("a");
    c.dissolveOut = h.oldScreen;
    c.dissolve.durationS = 0.5;
    ASSERT_TRUE(h.screens->request(*h.engine, std::move(c)));
    h.frame();
    EXPECT_EQ(h.log, "");
    EXPECT_TRUE(h.screens->pending());
    EXPECT_FALSE(h.screens->request(*h.engine, h.change("b")));
    for (int i = 0; i < 40 && h.log.empty(); ++i) h.frame();
    EXPECT_EQ(h.log, "down a;build a;");
    EXPECT_FALSE(h.screens->pending());
}

TEST(ScreenSwitch, AScreenGoneBeforeItsSwitchIsDoneSwitchesNothing) {
    Harness h;
    ScreenChange c = h.change("a");
    c.dissolveOut = h.oldScreen;
    ASSERT_TRUE(h.screens->request(*h.engine, std::move(c)));
    h.frame();
    h.engine->stage().removeAndDispose(*h.oldScreen);
    for (int i = 0; i < 60; ++i) h.frame();
    EXPECT_EQ(h.log, "");
    EXPECT_FALSE(h.screens->pending());
}

}  // namespace
}  // namespace game
