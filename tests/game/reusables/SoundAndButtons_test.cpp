// The music player, effects and the button wrapper on the headless mixer and a hand-driven
// clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Engine.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/net/HeadlessWebLoader.hpp"
#include "game/reusables/ButtonClass.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/playSoundB.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// An engine with a headless mixer whose sounds have set lengths, so tests can work out when a
// sound ends. It also holds the sound button that the player and the wrappers are tested on.
struct Harness {
    Harness() {
        // The process id and the object's address keep the folders of harnesses alive at the same
        // time apart.
        dataDir = fs::temp_directory_path() / ("sound_test_" + std::to_string(::getpid()) + "_" +
                                               std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        eng::Engine::Services services;
        auto sound = std::make_unique<eng::HeadlessSoundService>(dataDir);
        // The tests count on these lengths: 10 s for the music and 300 ms for the effect.
        sound->setDuration("fundal", 10000);
        sound->setDuration("butoane", 300);
        // Taken before the service is moved away; the engine owns it from then on.
        mixer = sound.get();
        services.sound = std::move(sound);
        services.web = std::make_unique<eng::HeadlessWebLoader>();
        engine = std::make_unique<eng::Engine>(BOUTIQUE_ASSET_DIR, dataDir, std::move(services), 1);
        vars = std::make_unique<VarClass>(engine->store());
        button = &engine->stage().add(engine->library().create("BtSound", "btSound"));
    }
    // The elements go first, then vars, which was built on the engine's store, and the engine
    // last.
    ~Harness() {
        engine->clearStage();
        vars.reset();
        engine.reset();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    // Runs whole frames, so the time passed can exceed ms by less than one frame.
    void run(double ms) {
        for (double t = 0; t < ms; t += eng::Stage::kFrameMs) engine->step(eng::Stage::kFrameMs);
    }
    // No frame runs between press and release, so whatever a test sees afterwards was done by the
    // pointer events themselves.
    void press(eng::DisplayObject& o) {
        const eng::Point c = o.bounds(nullptr).centre();
        engine->pointer().press(0, c);
        engine->pointer().release(0, c);
    }
    std::size_t startsOf(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& s : mixer->history()) n += s.name == name ? 1 : 0;
        return n;
    }

    fs::path dataDir;
    eng::HeadlessSoundService* mixer = nullptr;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<VarClass> vars;
    eng::Clip* button = nullptr;
};

TEST(PlaySoundB, ResumesWhereItStoppedThenStartsOverAndLoops) {
    Harness h;
    playSoundB music(*h.engine, *h.vars, "fundal", *h.button);
    ASSERT_EQ(h.mixer->lastStart("fundal")->loops, playSoundB::kRepeats);
    h.run(2500);
    h.press(*h.button);  // off
    EXPECT_EQ(h.button->currentFrame(), 2);
    EXPECT_EQ(h.vars->_volE, 0);
    EXPECT_FALSE(h.engine->sound().playing(music.channel()));
    h.run(1000);
    h.press(*h.button);  // on again: one pass from where it stopped
    EXPECT_EQ(h.button->currentFrame(), 1);
    EXPECT_EQ(h.vars->_volE, 1);
    const auto resumed = h.mixer->lastStart("fundal");
    // run() may overshoot 2500 ms by part of a frame, hence the tolerance of one frame.
    EXPECT_NEAR(resumed->startMs, 2500, eng::Stage::kFrameMs);
    EXPECT_EQ(resumed->loops, 0);
    // That pass ends after the remaining 7.5 s; then the music starts over with its repeats.
    h.run(7300);
    EXPECT_EQ(h.startsOf("fundal"), 2u);
    // 7300 + 400 = 7700 ms, now past the 10000 - 2500 = 7500 that were left.
    h.run(400);
    EXPECT_EQ(h.startsOf("fundal"), 3u);
    EXPECT_EQ(h.mixer->lastStart("fundal")->startMs, 0);
    EXPECT_EQ(h.mixer->lastStart("fundal")->loops, playSoundB::kRepeats);
}

TEST(PlaySoundB, AnEffectPlayingWhenSoundGoesOffFinishesAndTheNextIsSilent) {
    Harness h;
    playSoundB music(*h.engine, *h.vars, "fundal", *h.button);
    EffectChannel effects(*h.engine, *h.vars);
    const auto first = effects.play("butoane");
    h.press(*h.button);
    EXPECT_TRUE(h.engine->sound().playing(first));  // let it play to its end
    effects.play("butoane");
    // With sound off the effect is still started, only at volume 0.
    EXPECT_EQ(h.mixer->lastStart("butoane")->volume, 0);
    // Longer than the effect's 300 ms, so the first one has come to its end by itself.
    h.run(400);
    EXPECT_FALSE(h.engine->sound().playing(first));
}

TEST(EffectChannel, EachEffectHasItsOwnChannelAndStopEndsOnlyTheLast) {
    Harness h;
    EffectChannel effects(*h.engine, *h.vars);
    const auto a = effects.play("butoane");
    const auto b = effects.play("butoane");
    // Ends b, the latest effect; a keeps its own channel and plays on.
    effects.stop();
    EXPECT_TRUE(h.engine->sound().playing(a));
    EXPECT_FALSE(h.engine->sound().playing(b));
}

TEST(PlaySoundB, GlobalVolumeSilencesMusicWhateverTheButtonSays) {
    Harness h;
    playSoundB music(*h.engine, *h.vars, "fundal", *h.button);
    // The button is not pressed in this test, so the volume of 0 below comes from the global
    // setting alone.
    h.engine->sound().setGlobalVolume(0);
    EffectChannel effects(*h.engine, *h.vars);
    effects.play("butoane");
    EXPECT_EQ(h.mixer->lastStart("butoane")->volume, 0);
    h.engine->sound().setGlobalVolume(1);
    effects.play("butoane");
    EXPECT_EQ(h.mixer->lastStart("butoane")->volume, 1);
}

TEST(ButtonClass, ActsOnPressNotRelease) {
    Harness h;
    int runs = 0;
    ButtonClass b(*h.button, [&] { ++runs; });
    const eng::Point c = h.button->bounds(nullptr).centre();
    h.engine->pointer().press(0, c);
    EXPECT_EQ(runs, 1);
    h.engine->pointer().release(0, c);
    EXPECT_EQ(runs, 1);
}

// Both wrappers sit on the same element. One press must run the action once, not twice, and
// removeAll on the first leaves the second without effect as well.
TEST(ButtonClass, WrappingTwiceStillRunsOncePerPressAndRemoveAllDetaches) {
    Harness h;
    int runs = 0;
    auto action = [&] { ++runs; };
    ButtonClass first(*h.button, action);
    ButtonClass second(*h.button, action);
    h.press(*h.button);
    EXPECT_EQ(runs, 1);
    first.removeAll();
    EXPECT_FALSE(h.button->buttonMode);
    h.press(*h.button);
    EXPECT_EQ(runs, 1);
}

TEST(ButtonClass, AWrapperThatGoesTakesItsListenersWithIt) {
    Harness h;
    int runs = 0;
    {
        ButtonClass b(*h.button, [&] { ++runs; });
        // The listeners have to follow the move: the press must reach moved, and the emptied b
        // must not add a second run.
        ButtonClass moved = std::move(b);
        h.press(*h.button);
        EXPECT_EQ(runs, 1) << "a moved wrapper still acts";
    }
    EXPECT_FALSE(h.button->buttonMode);
    EXPECT_FALSE(h.button->hasListener(eng::events::MouseDown));
    EXPECT_FALSE(h.button->hasListener(eng::events::RollOver));
    h.press(*h.button);
    EXPECT_EQ(runs, 1);
    // A wrapper may outlive its element.
    ButtonClass late(*h.button, [&] { ++runs; });
    h.engine->clearStage();
    // The button went with the stage, so this must cope with an element that no longer exists.
    late.removeAll();
}

TEST(PlaySoundB, OneThatGoesMidResumeCallsNothingWhenTheMusicEnds) {
    Harness h;
    auto music = std::make_unique<playSoundB>(*h.engine, *h.vars, "fundal", *h.button);
    h.run(2500);
    h.press(*h.button);
    h.press(*h.button);  // resumed: a completion now waits for the pass's end
    const std::size_t starts = h.startsOf("fundal");
    music.reset();
    EXPECT_FALSE(h.button->hasListener(eng::events::MouseDown));
    // Longer than the 7500 ms left of the pass, so a completion still waiting would have started
    // the music again.
    h.run(8000);  // the resumed pass ends: nothing of the old player runs
    EXPECT_EQ(h.startsOf("fundal"), starts);
    h.press(*h.button);
    EXPECT_EQ(h.startsOf("fundal"), starts);
}

// butBol decides whether the button goes to frame 2 under the pointer. glowBol decides the scale
// after it leaves: 1.5 is kept with it, and without it the scale ends at 1. The third case sets
// the two apart, which shows that the scale follows glowBol.
TEST(ButtonClass, OverAndOutFollowTheOptions) {
    struct Case {
        bool butBol, glowBol;
        int stateOver, stateOut;
        double scaleOut;
    };
    for (const Case& c : {Case{true, true, 2, 1, 1.5}, Case{false, false, 1, 1, 1.0}, Case{false, true, 1, 1, 1.5}}) {
        Harness h;
        ButtonClass b(*h.button, [] {}, c.butBol, c.glowBol);
        h.button->setScale(1.5);
        const eng::Point centre = h.button->bounds(nullptr).centre();
        h.engine->pointer().move(0, centre);
        EXPECT_EQ(h.button->currentFrame(), c.stateOver) << c.butBol << c.glowBol;
        // A point away from the button, so the move counts as leaving it.
        h.engine->pointer().move(0, {500, 500});
        EXPECT_EQ(h.button->currentFrame(), c.stateOut);
        EXPECT_DOUBLE_EQ(h.button->scaleX(), c.scaleOut);
    }
}

}  // namespace
}  // namespace game
