/*
 * Checks the wrapper between the game and a rating service, first against a fake that records
 * calls and then against the desktop service with its real dialog. The wrapper configures the
 * service when it is built, shows the dialog on request and remembers the last outcome event the
 * service sends. The tests also cover a missing service and the removal of listeners when the
 * wrapper goes away. In the desktop test time stands still until the test advances the clock and
 * updates the runner.
 */
#include "game/reusables/rateApp/RateAppClass.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Platform.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/TextField.hpp"
#include "engine/event/PointerRouter.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/Library.hpp"
#include "engine/rating/DesktopRatingService.hpp"
#include "engine/store/Record.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/TimeRunner.hpp"

namespace game {
namespace {

namespace ev = eng::ratingEvents;

// Records what the wrapper hands over and lets a test report any outcome.
class FakeRatingService : public eng::RatingService {
public:
    void configure(std::string storeAppId, eng::RatingTexts t, eng::RatingConditions c) override {
        // Calls are counted, since the fields alone would not show that a second call had replaced
        // the first.
        ++configured;
        id = std::move(storeAppId);
        texts = std::move(t);
        conditions = c;
    }
    void show(std::string title, std::string message) override {
        // Title and message are joined into one string, so a single comparison checks both texts
        // and the number of dialogs shown.
        shown.push_back(title + " | " + message);
    }

    int configured = 0;
    std::string id;
    eng::RatingTexts texts;
    eng::RatingConditions conditions;
    std::vector<std::string> shown;
};

TEST(RateAppClass, HandsTheServiceTheGamesTextsIdAndConditions) {
    FakeRatingService service;
    // Construction alone must configure the service, and once; no dialog may come up until it is
    // asked for.
    RateAppClass rate(&service);
    EXPECT_EQ(service.configured, 1);
    EXPECT_EQ(service.id, "com.boutiquehall.game");
    EXPECT_EQ(service.texts.title, "Rate This App");
    EXPECT_EQ(service.texts.message, "If you like this app, please rate it!");
    EXPECT_EQ(service.texts.rate, "Rate Now");
    EXPECT_EQ(service.texts.later, "Ask Me Later");
    EXPECT_EQ(service.texts.never, "Don't ask again");
    EXPECT_EQ(service.conditions.daysUntilPrompt, 0);
    EXPECT_EQ(service.conditions.launchesUntilPrompt, 1);
    EXPECT_EQ(service.conditions.eventsUntilPrompt, 0);
    EXPECT_TRUE(service.shown.empty());

    rate.showRatingDialog();
    // This message is not the one passed in configure: the dialog opened on request has a wording
    // of its own.
    EXPECT_EQ(service.shown,
              std::vector<std::string>{"Rate This App | Please rate my app if you like it!"});
}

TEST(RateAppClass, HearsEveryOutcomeAndStopsWhenGone) {
    FakeRatingService service;
    auto rate = std::make_unique<RateAppClass>(&service);
    for (const char* outcome : {ev::Shown, ev::Rated, ev::Later, ev::Never, ev::NoNetwork}) {
        // The outcome is sent straight from the service, as a real one would report it, so no
        // dialog is needed.
        service.dispatch(outcome, false);
        EXPECT_EQ(rate->lastOutcome(), outcome);
    }
    // The service outlives the wrapper here. A listener left on it could be called for an object
    // that no longer exists, so each of the five must be gone.
    rate.reset();
    for (const char* outcome : {ev::Shown, ev::Rated, ev::Later, ev::Never, ev::NoNetwork})
        EXPECT_FALSE(service.hasListener(outcome)) << outcome;
}

TEST(RateAppClass, WithoutAServiceNothingHappens) {
    // A null service is allowed: the request does nothing and the outcome stays empty.
    RateAppClass rate(nullptr);
    rate.showRatingDialog();
    EXPECT_EQ(rate.lastOutcome(), "");
}

// With the desktop's own dialog: the player sees the game's words, and Rate Now opens the
// game's store page.
TEST(RateAppClass, OnTheDesktopDialogRateNowOpensTheGamesStorePage) {
    eng::Clock clock;
    eng::TimeRunner time{clock};
    eng::Library library{BOUTIQUE_TEST_DIR "/../assets"};
    ASSERT_TRUE(library.loadManifest(BOUTIQUE_TEST_DIR "/../assets/library/rating.json").empty());
    eng::Record answers{"ratingPrompt"};
    eng::Platform platform;
    eng::Stage stage;
    eng::PointerRouter router{stage};
    // The service keeps working with the objects declared above it, and the wrapper with the
    // service. Locals are destroyed in reverse, so each goes before what it uses; keep this order.
    eng::DesktopRatingService service(library, time, platform, answers);
    service.attach(stage);
    RateAppClass rate(&service);

    rate.showRatingDialog();
    // The clock has to move and the runner has to update before the Shown outcome is checked.
    clock.advance(10);
    time.update();
    EXPECT_EQ(rate.lastOutcome(), ev::Shown);
    eng::Clip* dialog = service.dialog();
    ASSERT_NE(dialog, nullptr);
    const auto text = [](const eng::DisplayObject* parent, const char* name) {
        const auto* f = parent != nullptr ? parent->child<eng::TextField>(name) : nullptr;
        return f != nullptr ? f->text() : std::string("<none>");
    };
    EXPECT_EQ(text(dialog, "txtTitle"), "Rate This App");
    EXPECT_EQ(text(dialog, "txtMessage"), "Please rate my app if you like it!");
    EXPECT_EQ(text(dialog->childByName("btRate"), "txtLabel"), "Rate Now");
    EXPECT_EQ(text(dialog->childByName("btLater"), "txtLabel"), "Ask Me Later");
    EXPECT_EQ(text(dialog->childByName("btNever"), "txtLabel"), "Don't ask again");

    // The button is pressed where it really lies on the stage, through the router, so its shape
    // and position are tested too.
    const eng::Point at = dialog->childByName("btRate")->bounds(nullptr).centre();
    router.press(0, at);
    router.release(0, at);
    EXPECT_EQ(rate.lastOutcome(), ev::Rated);
    // The page opened carries the same id that the wrapper gave the service.
    EXPECT_EQ(platform.opened(), "https://play.google.com/store/apps/details?id=com.boutiquehall.game");
}

}  // namespace
}  // namespace game
