// The quick-time event on its own art, shown at once (as a station level shows it after the
// announcement), with its kinds queued.
#include "game/reusables/minigames/quickTimeEventClass.hpp"

#include <gtest/gtest.h>

#include "MinigameHarness.hpp"

namespace game {
namespace {

using testing::MinigameHarness;
using testing::find;
using qte::Kind;

struct Qte : ::testing::Test {
    void open(std::vector<double> draws) {
        h.rec->set("punctaj", 0);
        h.hearEnds();
        h.draws(std::move(draws));
        game = &h.show(std::make_unique<quickTimeEventClass>(*h.engine, *h.vars, *h.root));
    }
    eng::DisplayObject* screen() const { return game->childByName("mcQuickTime"); }
    // Counts matching children in display order from 0, so the numbering moves up once a balloon
    // is removed. Gives nullptr when fewer are left.
    eng::Clip* balloon(int nth) const {
        int seen = 0;
        for (std::size_t i = 0; i < screen()->numChildren(); ++i)
            if (auto* c = dynamic_cast<eng::Clip*>(screen()->childAt(i)); c != nullptr && c->name() == "mcBalon")
                if (seen++ == nth) return c;
        return nullptr;
    }
    eng::Point centre(eng::DisplayObject* e) const {
        const eng::Rect b = e->bounds(nullptr);
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    // The centre is read anew for each press because the balloon moves between frames. Press and
    // release happen with no frame in between, so repeated calls take no game time.
    void pressOn(eng::DisplayObject* e) {
        const eng::Point p = centre(find(e, {"mc"}));
        h.press(p.x, p.y);
        h.release(p.x, p.y);
    }
    MinigameHarness h;
    quickTimeEventClass* game = nullptr;
};

// Kinds shuffled to multi-touch, swipe, multi-tap, tap; the lightning tilted 45° anticlockwise.
const std::vector<double> kTouchFirst{0.0, 0.6, 0.3, 0.0, 0.5, 0.7};

TEST_F(Qte, TwoFingersOnTheLightningPayTen) {
    open(kTouchFirst);
    // A draw u picks place floor(4u): 0.0 swaps places 3 and 0, while 0.6, 0.3 and 0.0 swap 2, 1
    // and 0 with themselves, which turns 0 1 2 3 into 3 1 2 0. The remaining draws, 0.5 and 0.7,
    // set the tilt to -45.
    EXPECT_EQ(game->kindOrder(), (std::array<int, 4>{3, 1, 2, 0}));
    EXPECT_EQ(game->kind(), Kind::MultiTouch);
    auto* flash = find(screen(), {"mcFulgere"});
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->rotation(), -45);
    EXPECT_FALSE(find(screen(), {"mcSageata"})->visible());
    EXPECT_FALSE(find(screen(), {"animSwipe"})->visible());
    h.frame();
    const eng::Point a = centre(find(flash, {"mc1"}));
    const eng::Point b = centre(find(flash, {"mc2"}));
    // Two pointer ids stand for two fingers. The first stays down while the second lands, and the
    // success counts at that second press, without waiting for a frame.
    h.engine->pointer().press(1, a);
    h.frame();
    EXPECT_EQ(game->successes(), 0);
    h.engine->pointer().press(2, b);
    EXPECT_EQ(game->successes(), 1);
    h.engine->pointer().release(1, a);
    h.engine->pointer().release(2, b);
    EXPECT_EQ(h.coins(), 0) << "paid when the coin arrives";
    h.run(600);
    EXPECT_EQ(h.coins(), 10);
    EXPECT_EQ(h.counter(), "10");
    EXPECT_EQ(game->eventsDone(), 1);
    // The next kind comes from the shuffled order, whose second entry is 1, the swipe.
    EXPECT_EQ(game->kind(), Kind::Swipe);
}

TEST_F(Qte, AFlyingCoinPaysEvenWhenTheGameIsGoneBeforeItArrives) {
    open(kTouchFirst);
    h.frame();
    h.engine->pointer().press(1, centre(find(screen(), {"mcFulgere", "mc1"})));
    h.engine->pointer().press(2, centre(find(screen(), {"mcFulgere", "mc2"})));
    ASSERT_EQ(game->successes(), 1);
    // The game is destroyed here, so the game pointer must not be used below; the checks read the
    // harness alone. The payment has to live outside the game object to arrive.
    h.engine->stage().removeAndDispose(*game);
    h.frame();
    h.run(600);
    EXPECT_EQ(h.coins(), 10);
    EXPECT_EQ(h.counter(), "10");
}

TEST_F(Qte, OneFingerEndsByTheTimeLimitWithoutPay) {
    open(kTouchFirst);
    h.frame();
    h.engine->pointer().press(1, centre(find(screen(), {"mcFulgere", "mc1"})));
    // With no event finished the limit is 4000 ms, so the event is still open after 3900 and over
    // by 4100.
    h.run(3900);
    EXPECT_EQ(game->eventsDone(), 0);
    h.run(200);
    EXPECT_EQ(game->eventsDone(), 1);
    EXPECT_EQ(find(screen(), {"mcFulgere"}), nullptr);
    h.run(1000);
    EXPECT_EQ(h.coins(), 0);
}

// Kinds in order tap, swipe, multi-tap, multi-touch; one balloon in column 0, circle at 335.
const std::vector<double> kTapFirst{0.875, 0.625, 0.375, 0.125, 0.0, 0.875, 0.625, 0.375, 0.125, 0.0};

TEST_F(Qte, ATapInsideTheCirclePaysAndOneOutsideHidesTheCircle) {
    open(kTapFirst);
    EXPECT_EQ(game->kind(), Kind::Tap);
    EXPECT_EQ(game->balloonTotal(), 1);
    h.run(500 + 1500);  // the balloon has risen 400 points: inside the circle
    auto* circle = find(screen(), {"mcCerc"});
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->y(), 335);
    EXPECT_EQ(circle->currentFrame(), 2);
    pressOn(balloon(0));
    EXPECT_EQ(game->successes(), 1);
    // The popped balloon is still on the screen, but pressing it again must not add a second
    // success.
    pressOn(balloon(0));
    EXPECT_EQ(game->successes(), 1) << "one judged press";
    h.run(700);
    EXPECT_EQ(h.coins(), 10);
    EXPECT_EQ(game->eventsDone(), 1) << "the popped balloon finished the event";
}

TEST_F(Qte, ATapOutsideTheCircleCannotBeTriedAgain) {
    open(kTapFirst);
    h.run(500 + 300);
    pressOn(balloon(0));
    EXPECT_FALSE(find(screen(), {"mcCerc"})->visible());
    // This brings the clock to 2000 ms, the moment at which the test above scores. The second
    // press would pay if the first had not used up the try.
    h.run(1200);
    pressOn(balloon(0));
    EXPECT_EQ(game->successes(), 0);
    // The total is now 4600 ms, just past the 500 ms wait plus the 4 second rise of the first
    // event.
    h.run(2600);
    EXPECT_EQ(game->eventsDone(), 1) << "it rose out";
    EXPECT_EQ(h.coins(), 0);
}

// Kinds multi-tap first; three balloons in columns 0, 1, 2.
const std::vector<double> kMultiTapFirst{0.875, 0.0, 0.375, 0.0, 0.0, 0.875, 0.625, 0.375, 0.125};

TEST_F(Qte, AnUntouchedBalloonShrinksBackAndAPressElsewhereFreezesIt) {
    open(kMultiTapFirst);
    EXPECT_EQ(game->kind(), Kind::MultiTap);
    EXPECT_EQ(game->balloonTotal(), 3);
    h.run(520);
    for (int i = 0; i < 9; ++i) pressOn(balloon(0));
    EXPECT_EQ(game->taps(0), 9);
    // Each tap adds a tenth to the scale, so nine taps give 1.9.
    EXPECT_DOUBLE_EQ(balloon(0)->scaleX(), 1.9);
    // About one second without a touch costs a balloon one tap, here 9 down to 8.
    h.run(1010);
    EXPECT_EQ(game->taps(0), 8);
    h.run(300);  // balloon 1 is up at 1800 ms
    pressOn(balloon(1));
    // In these two seconds balloon 0 keeps its 8 taps, while balloon 1, pressed last, loses its
    // single tap and is back at 0.
    h.run(2000);
    EXPECT_EQ(game->taps(0), 8) << "frozen by the press on another balloon";
    EXPECT_EQ(game->taps(1), 0);
}

TEST_F(Qte, TenTapsBurstABalloonAndPay) {
    open(kMultiTapFirst);
    h.run(520);
    for (int i = 0; i < 10; ++i) pressOn(balloon(0));
    EXPECT_EQ(game->successes(), 1);
    // A weak reference turns null when the clip is destroyed, which a plain pointer could not
    // show. It has to be taken now, while the balloon can still be found.
    eng::WeakRef<eng::Clip> burst = find(balloon(0), {"mc"});
    EXPECT_TRUE(burst->isPlaying());
    h.run(600);
    EXPECT_EQ(burst, nullptr) << "the burst balloon is gone";
    EXPECT_EQ(h.coins(), 10);
}

TEST_F(Qte, TenEventsEndTheGame) {
    open(kTouchFirst);
    // Nobody plays: every event runs out by itself.
    h.run(120000);
    EXPECT_EQ(h.finals, 1);
    EXPECT_TRUE(game->over());
    EXPECT_EQ(h.coins(), 0);
}

}  // namespace
}  // namespace game
