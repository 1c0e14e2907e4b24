/*
 * Drives the rating dialog from show() to an answer, on a real stage with a hand-moved clock. The
 * fixture records the service's events in heard, and the tests compare that list with what is on
 * the stage, what the platform was asked to open and what the answers record keeps. Shown and
 * NoNetwork arrive only after a run(), while a button's outcome is heard during the tap itself.
 * Building a second service on the same record stands for the next start of the game.
 */
#include "engine/rating/DesktopRatingService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Platform.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/event/PointerRouter.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"
#include "engine/store/Record.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
namespace {

constexpr const char* kAppId = "com.example.shop";

RatingTexts texts() {
    RatingTexts t;
    t.title = "Own Title";
    t.message = "Own message";
    t.rate = "Go rate";
    t.later = "Not now";
    t.never = "Stop asking";
    return t;
}

RatingConditions conditions() {
    RatingConditions c;
    c.daysUntilPrompt = 3;
    c.launchesUntilPrompt = 5;
    c.eventsUntilPrompt = 7;
    return c;
}

class DesktopRatingServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.loadManifest(BOUTIQUE_TEST_DIR "/../assets/library/rating.json").empty());
        make();
        rating->configure(kAppId, texts(), conditions());
    }

    // A fresh service on the same record, as the next run of the game would have.
    void make() {
        // Listeners go before the service they were registered on, and the old service goes before
        // its successor is built, taking a dialog still on the stage with it. The new service is
        // not configured yet, so callers do that next; heard is left as it was.
        tokens.clear();
        rating.reset();
        rating = std::make_unique<DesktopRatingService>(library, time, platform, answers);
        rating->attach(stage);
        for (const char* o : {ratingEvents::Rated, ratingEvents::Later, ratingEvents::Never,
                              ratingEvents::NoNetwork, ratingEvents::Shown})
            tokens.push_back(rating->on(o, [this, o](Event& e) {
                EXPECT_FALSE(e.bubbles);
                heard.emplace_back(o);
            }));
    }

    // One frame moves the clock by 10, then updates the timers, the timelines and the end-of-frame
    // work in that order. The timers read the clock, so it has to move first.
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.advance(10);
            time.update();
            stage.advanceTimelines();
            stage.endFrame();
        }
    }

    void showAndSettle() {
        rating->show("Asked title", "Asked message");
        run();
        // Forgets Shown, so a test sees just the events that follow its own action.
        heard.clear();
    }

    [[nodiscard]] Clip* button(const char* name) const {
        Clip* d = rating->dialog();
        return d != nullptr ? d->child<Clip>(name) : nullptr;
    }

    void tap(const char* name) {
        Clip* b = button(name);
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_NE(b, nullptr) << name;
        const Point c = b->bounds(nullptr).centre();
        // Press and release at the same point on pointer 0 make the click, so this path also
        // covers hit testing by the router.
        router.press(0, c);
        router.release(0, c);
    }

    [[nodiscard]] static std::string textOf(const DisplayObject* parent, const char* name) {
        const auto* field = parent != nullptr ? parent->child<TextField>(name) : nullptr;
        // A missing field gives a marker text, so the comparison fails with the field's name
        // instead of following a null pointer.
        return field != nullptr ? field->text() : "<missing " + std::string(name) + ">";
    }

    // Members are destroyed from the bottom up, so the order matters: tokens go before rating, and
    // rating goes before the stage, platform, record, library and timers it works with.
    Clock clock;
    TimeRunner time{clock};
    Library library{BOUTIQUE_TEST_DIR "/../assets"};
    Record answers{"ratingPrompt"};
    Platform platform;
    Stage stage;
    PointerRouter router{stage};
    std::unique_ptr<DesktopRatingService> rating;
    std::vector<ListenerToken> tokens;
    std::vector<std::string> heard;
};

TEST_F(DesktopRatingServiceTest, ShowPutsTheDialogInFrontAndReportsShownOnTheNextTurn) {
    stage.addChild(std::make_unique<DisplayObject>("game"));
    rating->show("Asked title", "Asked message");
    // Shown must not be sent from inside show(); it is due on the next frame.
    EXPECT_TRUE(heard.empty());
    run();
    EXPECT_EQ(heard, std::vector<std::string>{ratingEvents::Shown});

    Clip* d = rating->dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(stage.childByName("rating"), d);
    // The last child is drawn in front, so the dialog must come after "game".
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1), d);
    EXPECT_EQ(textOf(d, "txtTitle"), "Asked title");
    EXPECT_EQ(textOf(d, "txtMessage"), "Asked message");
    EXPECT_EQ(textOf(button("btRate"), "txtLabel"), "Go rate");
    EXPECT_EQ(textOf(button("btLater"), "txtLabel"), "Not now");
    EXPECT_EQ(textOf(button("btNever"), "txtLabel"), "Stop asking");

    // Asking again while it is up changes nothing.
    heard.clear();
    rating->show("Other", "Other");
    run();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(textOf(rating->dialog(), "txtTitle"), "Asked title");
}

struct Answer {
    const char* button;
    const char* outcome;
    // Empty when the button must not open a page.
    std::optional<std::string> url;
    bool asksAgain;
};

TEST_F(DesktopRatingServiceTest, EachButtonClosesWithItsOutcome) {
    const std::vector<Answer> cases = {
        {"btRate", ratingEvents::Rated, "https://play.google.com/store/apps/details?id=com.example.shop",
         false},
        {"btLater", ratingEvents::Later, std::nullopt, true},
        {"btNever", ratingEvents::Never, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Without an empty record, the remembered btRate answer would keep the dialog from
        // appearing for btLater. The platform is replaced as well, so a page opened by an earlier
        // case is not counted again.
        answers.mutableData() = nlohmann::json::object();
        platform = Platform{};
        make();
        rating->configure(kAppId, texts(), conditions());
        showAndSettle();

        tap(c.button);
        EXPECT_EQ(heard, std::vector<std::string>{c.outcome});
        // dialog() is null as soon as the answer is given; the stage is checked for the dialog
        // only after the next frame.
        EXPECT_EQ(rating->dialog(), nullptr);
        EXPECT_EQ(platform.opened(), c.url);
        run();
        EXPECT_EQ(stage.childByName("rating"), nullptr);

        // Remembered by the next run too.
        make();
        // The record is not cleared this time. After btLater the new service asks again and sends
        // one Shown; after the other two it stays silent.
        rating->configure(kAppId, texts(), conditions());
        heard.clear();
        rating->show("Asked title", "Asked message");
        run();
        EXPECT_EQ(rating->showing(), c.asksAgain);
        EXPECT_EQ(heard.size(), c.asksAgain ? 1U : 0U);
    }
}

TEST_F(DesktopRatingServiceTest, TwoClicksInOneFrameAnswerOnce) {
    showAndSettle();
    // Both buttons are fetched before the first click, because dialog() returns null once an
    // answer is in.
    Clip* later = button("btLater");
    Clip* never = button("btNever");
    ASSERT_NE(later, nullptr);
    ASSERT_NE(never, nullptr);
    Event click(events::Click);
    later->dispatch(click);
    Event again(events::Click);
    // Sent without a frame in between. The second button is still used here, so the dialog has to
    // outlive the click that answered it. The first answer wins, and the never key must not reach
    // the record.
    never->dispatch(again);
    EXPECT_EQ(heard, std::vector<std::string>{ratingEvents::Later});
    EXPECT_FALSE(answers.has(DesktopRatingService::kNeverKey));
}

TEST_F(DesktopRatingServiceTest, NothingIsShownWithoutAUsableStoreId) {
    // An empty id, one with an extra query parameter, one with a path step and one with a space.
    // Each must leave show() without a dialog and without an event, not even NoNetwork.
    for (const char* id : {"", "com.example.shop&ref=ad", "../x", "a b"}) {
        SCOPED_TRACE(id);
        make();
        rating->configure(id, texts(), conditions());
        rating->show("t", "m");
        run();
        EXPECT_FALSE(rating->showing());
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(DesktopRatingServiceTest, OfflineReportsNoNetworkInsteadOfAsking) {
    rating->setOnline(false);
    rating->show("t", "m");
    // As with Shown, the event waits for the next frame.
    EXPECT_TRUE(heard.empty());
    run();
    EXPECT_EQ(heard, std::vector<std::string>{ratingEvents::NoNetwork});
    EXPECT_FALSE(rating->showing());

    rating->setOnline(true);
    heard.clear();
    // Being offline does not count as an answer: the same service asks normally once it is online
    // again.
    showAndSettle();
    EXPECT_TRUE(rating->showing());
}

TEST_F(DesktopRatingServiceTest, KeepsConditionsItDoesNotActOn) {
    EXPECT_EQ(rating->storeAppId(), kAppId);
    EXPECT_EQ(rating->conditions().daysUntilPrompt, 3);
    EXPECT_EQ(rating->conditions().launchesUntilPrompt, 5);
    EXPECT_EQ(rating->conditions().eventsUntilPrompt, 7);
    // A thousand frames move the clock by 10000, and still no dialog comes up unless show() is
    // called. The conditions are only stored and handed back.
    run(1000);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(rating->showing());
}

TEST_F(DesktopRatingServiceTest, StaysInFrontOfTheGameButBehindTheLayerNamed) {
    auto& ads = stage.addChild(std::make_unique<DisplayObject>("ads"));
    // Attaching again to the same stage adds the layer the dialog has to stay behind.
    rating->attach(stage, &ads);
    showAndSettle();
    const auto order = [this] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < stage.numChildren(); ++i) names.push_back(stage.childAt(i)->name());
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"rating", "ads"}));

    // A pop-up opened over everything; the ads layer moves back above it on its own.
    stage.addChild(std::make_unique<DisplayObject>("popUp"));
    // The order is now rating, popUp, ads. The next frame must move the dialog to just below ads,
    // giving popUp, rating, ads.
    stage.setChildIndex(ads, stage.numChildren() - 1);
    run();
    EXPECT_EQ(order(), (std::vector<std::string>{"popUp", "rating", "ads"}));

    // Without the layer, simply in front.
    stage.removeAndDispose(ads);
    stage.addChild(std::make_unique<DisplayObject>("popUp2"));
    run();
    EXPECT_EQ(order().back(), "rating");
}

TEST_F(DesktopRatingServiceTest, ANewStageDropsTheDialogWithoutAnAnswer) {
    showAndSettle();
    Stage next;
    rating->attach(next);
    run();
    // Moving to another stage is not an answer, so not even Later is reported.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(stage.childByName("rating"), nullptr);
    EXPECT_FALSE(rating->showing());

    rating->show("t", "m");
    // The dialog is on the new stage as soon as show() returns; only its event needs a frame.
    EXPECT_NE(next.childByName("rating"), nullptr);
}

TEST_F(DesktopRatingServiceTest, TheServiceGoingTakesItsDialogAlong) {
    showAndSettle();
    rating.reset();
    // Checked without a run(): the dialog leaves the stage during the service's destruction.
    EXPECT_EQ(stage.childByName("rating"), nullptr);
}

}  // namespace
}  // namespace eng
