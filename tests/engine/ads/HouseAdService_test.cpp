/*
 * Drives the house ad service through loading, showing and closing ads, and through the consent
 * question, on a hand-advanced clock. The fixture hears the service's outcomes and stores them
 * with their times in `heard`; `run` moves the clock, the scheduled work and the stage frame by
 * frame, and `tap` goes through the pointer router as a player's touch would. Tests compare the
 * outcome list, the clock times and the nodes under the service's layer. No real time passes, so
 * waits of seconds or a minute cost only frames.
 */
#include "engine/ads/HouseAdService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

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

using VideoEnd = HouseAdService::VideoEnd;

// `atMs` is the test clock's time when the event arrived, which lets tests check when an outcome
// came and not only that it came.
struct Heard {
    std::string outcome;
    double atMs;
};

class HouseAdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.loadManifest(BOUTIQUE_TEST_DIR "/../assets/library/ads.json").empty());
        make({});
    }

    // Also called by tests that need other settings. The old listeners are dropped before the
    // service they listen to is replaced, and the new service gets a fresh set, so outcomes are
    // not recorded twice.
    void make(HouseAdSettings settings) {
        tokens.clear();
        ads = std::make_unique<HouseAdService>(library, time, consent, settings);
        ads->attach(stage);
        for (const char* o : {adEvents::InterstitialLoaded, adEvents::InterstitialError,
                              adEvents::InterstitialShown, adEvents::InterstitialHidden,
                              adEvents::VideoLoaded, adEvents::VideoLoadError, adEvents::VideoShown,
                              adEvents::VideoCompleted, adEvents::VideoError, adEvents::VideoClicked,
                              adEvents::VideoHidden})
            tokens.push_back(ads->on(o, [this, o](Event&) { heard.push_back({o, clock.nowMs()}); }));
    }

    // Frames of 10 ms, as the app loop runs them.
    void run(double ms) {
        // Time moves in whole frames, so a length that is no multiple of 10 rounds up: run(25)
        // takes three frames, 30 ms. The clock moves first, so work due at the new time is done
        // within the same frame.
        for (double t = 0; t < ms - 1e-9; t += 10) {
            clock.advance(10);
            time.update();
            stage.advanceTimelines();
            stage.endFrame();
        }
    }

    [[nodiscard]] std::vector<std::string> outcomes() const {
        std::vector<std::string> names;
        for (const auto& h : heard) names.push_back(h.outcome);
        return names;
    }

    // Gives nullptr both without a layer and without such a child, so tests use it to check that a
    // view is gone. Look a view up again after it may have closed; an old pointer does not tell.
    [[nodiscard]] DisplayObject* node(const char* name) const {
        return ads->layer() != nullptr ? ads->layer()->childByName(name) : nullptr;
    }

    // Press and release land on the same point, the middle of the object's bounds on the stage, so
    // the router decides what is hit.
    void tap(const DisplayObject& o) {
        const Point c = o.bounds(nullptr).centre();
        router.press(0, c);
        router.release(0, c);
    }

    // The load's own outcome is cleared at the end, so a test sees only what follows. A failed
    // ASSERT here leaves this helper, not the test that called it.
    void loadVideo() {
        ads->loadRewardedVideo();
        run(1000);
        ASSERT_TRUE(ads->rewardedVideoReady());
        heard.clear();
    }

    void loadInterstitial() {
        ads->loadInterstitial();
        run(1000);
        ASSERT_TRUE(ads->interstitialReady());
        heard.clear();
    }

    // Order matters: members are destroyed from the last to the first, so the listener tokens go
    // before the service, and the service before the stage, record, library and time runner it was
    // given.
    Clock clock;
    TimeRunner time{clock};
    Library library{BOUTIQUE_TEST_DIR "/../assets"};
    Record consent{"adsConsent"};
    Stage stage;
    PointerRouter router{stage};
    std::unique_ptr<HouseAdService> ads;
    std::vector<ListenerToken> tokens;
    std::vector<Heard> heard;
};

// Both kinds of ad load alike; the table keeps the two in step.
struct Kind {
    // Used as the trace label, so a failure tells which of the two kinds it came from.
    const char* name;
    std::function<void(HouseAdService&)> load;
    std::function<bool(const HouseAdService&)> ready;
    std::function<void(HouseAdService&, bool)> fill;
    const char* loaded;
    const char* failed;
};

// The functions take the service as an argument instead of capturing it, so the table holds no
// pointer to a service that `make` may replace.
std::vector<Kind> kinds() {
    return {
        {"interstitial", [](HouseAdService& a) { a.loadInterstitial(); },
         [](const HouseAdService& a) { return a.interstitialReady(); },
         [](HouseAdService& a, bool f) { a.setInterstitialFill(f); }, adEvents::InterstitialLoaded,
         adEvents::InterstitialError},
        {"video", [](HouseAdService& a) { a.loadRewardedVideo(); },
         [](const HouseAdService& a) { return a.rewardedVideoReady(); },
         [](HouseAdService& a, bool f) { a.setVideoFill(f); }, adEvents::VideoLoaded,
         adEvents::VideoLoadError},
    };
}

// The load starts at 0 ms and is asked for again at 500. At 990 nothing has come, at 1010 one
// outcome has; had the second call restarted the load, it would have come at 1500.
TEST_F(HouseAdServiceTest, OneLoadAtATimeTakingOneSecond) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        heard.clear();
        k.load(*ads);
        run(500);
        k.load(*ads);  // already loading: no second load
        run(490);
        EXPECT_FALSE(k.ready(*ads));
        EXPECT_TRUE(heard.empty());
        run(20);
        ASSERT_EQ(outcomes(), std::vector<std::string>{k.loaded});
        // The last check falls one frame after the load ended: the clock reads 1010 and the
        // outcome is stamped 1000.
        EXPECT_DOUBLE_EQ(heard[0].atMs, clock.nowMs() - 10);
        EXPECT_TRUE(k.ready(*ads));
        k.load(*ads);  // one is waiting: nothing more to load
        run(3000);
        EXPECT_EQ(heard.size(), 1u);
    }
}

TEST_F(HouseAdServiceTest, WithoutFillEveryLoadFailsAfterAFullLoadSoRetryingCannotSpin) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        heard.clear();
        k.fill(*ads, false);
        // A caller that asks again the moment it hears of a failure, as the game does.
        ListenerToken retry = ads->on(k.failed, [&](Event&) { k.load(*ads); });
        const double start = clock.nowMs();
        k.load(*ads);
        run(5000);
        // Failures at 1000, 2000, 3000, 4000 and 5000 ms after the start make five. Were a failure
        // reported at once, the retry would fire far more often in the same span.
        ASSERT_EQ(heard.size(), 5u);
        double previous = start;
        for (const Heard& h : heard) {
            EXPECT_EQ(h.outcome, k.failed);
            EXPECT_GE(h.atMs - previous, 1000);
            previous = h.atMs;
        }
        // Dropping the token ends the retry chain; otherwise the listener would go on asking for
        // loads while the next checks run.
        retry.reset();
        run(1000);  // the load under way fails; nobody asks again
        k.fill(*ads, true);
        heard.clear();
        k.load(*ads);
        run(1000);
        EXPECT_EQ(outcomes(), std::vector<std::string>{k.loaded});
    }
}

// Two cases: fill lost while an ad is waiting, which is reported on the next frame, and fill lost
// halfway through a load, which is reported only when that load's second is over.
TEST_F(HouseAdServiceTest, LosingFillDropsALoadedAdAndFailsTheLoadUnderWay) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        heard.clear();
        k.load(*ads);
        run(1000);
        ASSERT_TRUE(k.ready(*ads));
        heard.clear();
        k.fill(*ads, false);
        EXPECT_FALSE(k.ready(*ads));
        EXPECT_TRUE(heard.empty()) << "reported on a later turn, never inside the call";
        run(10);
        EXPECT_EQ(outcomes(), std::vector<std::string>{k.failed});

        k.fill(*ads, true);
        heard.clear();
        k.load(*ads);
        run(500);
        k.fill(*ads, false);
        // Fill went at 500 ms, and at 990 ms there is still silence; the next two frames pass the
        // 1000 ms mark where the failure is due.
        run(490);
        EXPECT_TRUE(heard.empty()) << "a failure comes no sooner than the load would end";
        run(20);
        EXPECT_EQ(outcomes(), std::vector<std::string>{k.failed});
        k.fill(*ads, true);
    }
}

TEST_F(HouseAdServiceTest, ShowingWhatIsNotLoadedFailsOnTheNextTurn) {
    ads->showInterstitial();
    ads->showRewardedVideo();
    EXPECT_TRUE(heard.empty());
    run(10);
    // The outcomes come in the order of the two calls, and neither call puts a view on the layer.
    EXPECT_EQ(outcomes(), (std::vector<std::string>{adEvents::InterstitialError, adEvents::VideoError}));
    EXPECT_EQ(node("interstitial"), nullptr);
    EXPECT_EQ(node("video"), nullptr);
}

TEST_F(HouseAdServiceTest, UnderTheDriverAnInterstitialClosesItselfAfterThreeSeconds) {
    HouseAdSettings driver;
    driver.selfClosingInterstitial = true;
    make(driver);
    loadInterstitial();
    ads->showInterstitial();
    ASSERT_NE(node("interstitial"), nullptr);
    // Showing uses up the loaded ad at once, before the shown event is heard.
    EXPECT_FALSE(ads->interstitialReady());
    run(10);
    EXPECT_EQ(outcomes(), std::vector<std::string>{adEvents::InterstitialShown});
    // 10 + 2980 puts the clock at 2990 ms after the show, just short of the three seconds; the
    // next 20 ms cross it.
    run(2980);
    EXPECT_TRUE(ads->interstitialShowing());
    run(20);
    EXPECT_EQ(outcomes(), (std::vector<std::string>{adEvents::InterstitialShown, adEvents::InterstitialHidden}));
    EXPECT_EQ(node("interstitial"), nullptr);
}

TEST_F(HouseAdServiceTest, InAWindowAnInterstitialStaysUntilItsCloseControl) {
    loadInterstitial();
    ads->showInterstitial();
    // Twenty seconds is far beyond the three after which the self-closing setting would have ended
    // it.
    run(20000);
    ASSERT_NE(node("interstitial"), nullptr);
    auto* close = node("interstitial")->childByName("btClose");
    ASSERT_NE(close, nullptr);
    tap(*close);
    // The hidden event is heard within the tap itself, with no frame in between, while the view is
    // checked to be gone only after the next frame.
    EXPECT_EQ(outcomes(), (std::vector<std::string>{adEvents::InterstitialShown, adEvents::InterstitialHidden}));
    run(10);
    EXPECT_EQ(node("interstitial"), nullptr);
    ads->loadInterstitial();  // free to load the next one
    run(1000);
    EXPECT_TRUE(ads->interstitialReady());
}

// One row per way to end; the expected list is the full sequence, so a completed event in a row
// that lacks it fails the test.
struct VideoCase {
    const char* what;
    VideoEnd end;
    double tapCloseAtMs;  // < 0: no tap
    std::vector<std::string> expected;
    double endsAtMs;  // when the last outcome comes, from the show
};

// Completion is heard only in the case where the video runs its five seconds; closing early, by
// the player or the driver, gives shown and hidden alone, and an error gives neither of them.
TEST_F(HouseAdServiceTest, EveryWayARewardedVideoEnds) {
    const std::vector<VideoCase> cases = {
        {"played through", VideoEnd::Complete, -1,
         {adEvents::VideoShown, adEvents::VideoCompleted, adEvents::VideoHidden}, 5000},
        {"closed by the player early", VideoEnd::Complete, 2000,
         {adEvents::VideoShown, adEvents::VideoHidden}, 2000},
        {"driver: closed after a second", VideoEnd::Close, -1,
         {adEvents::VideoShown, adEvents::VideoHidden}, 1000},
        {"driver: fails at once", VideoEnd::Error, -1, {adEvents::VideoError}, 10},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.what);
        loadVideo();
        ads->setNextVideoEnd(c.end);
        const double shownAt = clock.nowMs();
        ads->showRewardedVideo();
        EXPECT_FALSE(ads->rewardedVideoReady());
        // The error case never puts up a view, so this is checked straight after the show.
        EXPECT_EQ(node("video") != nullptr, c.end != VideoEnd::Error);
        if (c.tapCloseAtMs >= 0) {
            run(c.tapCloseAtMs);
            tap(*node("video")->childByName("btClose"));
        }
        // Each case runs 6000 ms in total, the time before a tap included, which leaves a second
        // beyond the longest ending to catch stray late outcomes.
        run(6000 - std::max(0.0, c.tapCloseAtMs));
        EXPECT_EQ(outcomes(), c.expected);
        // One frame of tolerance, as outcomes can only fall on frame steps.
        EXPECT_NEAR(heard.back().atMs - shownAt, c.endsAtMs, 10);
        EXPECT_EQ(node("video"), nullptr);
    }
    // The driver's choice is for one video only.
    loadVideo();
    // The last case had asked for an error, so a full play here shows that the choice did not
    // carry over.
    ads->showRewardedVideo();
    run(6000);
    EXPECT_EQ(outcomes(), (std::vector<std::string>{adEvents::VideoShown, adEvents::VideoCompleted, adEvents::VideoHidden}));
}

TEST_F(HouseAdServiceTest, TheVideoCountsDownAndATapOnItIsAClick) {
    loadVideo();
    ads->showRewardedVideo();
    // Reads the field afresh at every call, so each check sees the text of that moment.
    auto countdown = [&] { return node("video")->child<TextField>("txtCountdown")->text(); };
    EXPECT_EQ(countdown(), "Reward in 5");
    run(1000);
    EXPECT_EQ(countdown(), "Reward in 4");
    run(3000);
    EXPECT_EQ(countdown(), "Reward in 1");
    tap(*node("video")->childByName("mcPromo"));
    // The click is reported but does not end the video: it is still showing four seconds in, with
    // one second to go.
    EXPECT_EQ(outcomes().back(), adEvents::VideoClicked);
    EXPECT_TRUE(ads->videoShowing());
}

TEST_F(HouseAdServiceTest, BannerSitsTopCentreAndOnlyWhenAskedFor) {
    // The banner node is there from the attach on and starts hidden; showing and hiding only
    // switch its visibility, so the pointer taken here serves the whole test.
    DisplayObject* banner = node("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->visible());
    ads->showBanner();
    EXPECT_TRUE(banner->shownInTree());
    const Rect b = banner->bounds(nullptr);
    // On a stage 1024 wide, a 468 wide banner centred has its left edge at 278.
    EXPECT_NEAR(b.x, (1024 - 468) / 2.0, 1);
    EXPECT_NEAR(b.y, 0, 1);
    EXPECT_NEAR(b.w, 468, 1);
    EXPECT_NEAR(b.h, 60, 1);
    ads->hideBanner();
    EXPECT_FALSE(banner->visible());
}

TEST_F(HouseAdServiceTest, TheLayerStaysInFrontOfGameContentAndSurvivesANewStage) {
    // The game node is added after the ads layer and would lie in front of it; one frame later the
    // layer is last among the children again, which is the front.
    stage.addChild(std::make_unique<DisplayObject>("game"));
    run(10);
    EXPECT_EQ(stage.childAt(stage.numChildren() - 1)->name(), "ads");

    ads->showBanner();
    loadVideo();
    ads->showRewardedVideo();
    Stage fresh;
    // Attaching elsewhere takes the layer off the old stage. The banner's visible state carries
    // over, but a running video does not, and the service must be able to load another afterwards.
    ads->attach(fresh);
    EXPECT_EQ(stage.childByName("ads"), nullptr);
    ASSERT_NE(fresh.childByName("ads"), nullptr);
    EXPECT_TRUE(fresh.childByName("ads")->childByName("banner")->visible());
    EXPECT_FALSE(ads->videoShowing()) << "the video went with the old layer";
    ads->loadRewardedVideo();
    run(1000);
    EXPECT_TRUE(ads->rewardedVideoReady());
    ads->attach(stage);  // back, so the fixture's stage holds the layer when the service goes
}

TEST_F(HouseAdServiceTest, ConsentCardStaysUntilAnsweredOrWithdrawnAndOnlyAnAnswerIsKept) {
    ads->showConsent();
    DisplayObject* card = node("consent");
    ASSERT_NE(card, nullptr);
    const Rect r = card->bounds(nullptr);
    EXPECT_LE(r.w, 320);
    EXPECT_LE(r.h, 80);
    EXPECT_LT(r.x, 40) << "bottom left";
    EXPECT_GT(r.bottom(), 560);
    EXPECT_LE(r.bottom(), 600);
    // A minute passes to show that the card has no timeout.
    run(60000);
    EXPECT_TRUE(ads->consentShowing()) << "an unanswered question waits for its answer";
    ads->withdrawConsent();
    EXPECT_FALSE(ads->consentShowing());
    EXPECT_FALSE(consent.has(HouseAdService::kConsentKey)) << "no answer, nothing kept";
    ads->showConsent();
    EXPECT_TRUE(ads->consentShowing()) << "withdrawn, so asked again";
    ads->withdrawConsent();

    // A map iterates by key, so accept comes first and decline last; the check after the loop
    // therefore runs with a stored decline.
    for (const auto& [button, answer] : std::map<std::string, bool>{{"btAccept", true}, {"btDecline", false}}) {
        SCOPED_TRACE(button);
        // Forgets the previous answer, without which the card would not come up again for the
        // second button.
        consent.erase(HouseAdService::kConsentKey);
        ads->showConsent();
        tap(*node("consent")->childByName(button));
        EXPECT_FALSE(ads->consentShowing());
        ASSERT_TRUE(consent.has(HouseAdService::kConsentKey));
        // Declining stores false rather than nothing, and the key's presence is what counts as
        // answered.
        EXPECT_EQ(*consent.get(HouseAdService::kConsentKey), answer);
        run(10);
    }
    ads->showConsent();
    EXPECT_FALSE(ads->consentShowing()) << "answered once is answered";
}

TEST_F(HouseAdServiceTest, EachSisterGameHasItsAdsAndTheChoiceFollowsTheServiceSeed) {
    for (const char* symbol : {"AdBanner", "AdPromo"}) {
        ASSERT_NE(library.find(symbol), nullptr);
        // One frame per game in both symbols, so a frame number stands for the same count of games
        // in the banner and in the promo.
        EXPECT_EQ(library.find(symbol)->frames.size(), std::size_t{HouseAdService::kSisterGames}) << symbol;
    }
    auto picks = [&](std::uint64_t seed) {
        HouseAdSettings s;
        s.seed = seed;
        // A new service per call starts its choices from the given seed, so two calls with the
        // same seed can be compared pick by pick.
        make(s);
        std::vector<int> games;
        for (int i = 0; i < 40; ++i) {
            loadInterstitial();
            ads->showInterstitial();
            games.push_back(node("interstitial")->child<Clip>("mcPromo")->currentFrame());
            // The ad must be closed and a frame run before the next round, or the following load
            // would not start from a free service.
            tap(*node("interstitial")->childByName("btClose"));
            run(10);
        }
        return games;
    };
    const std::vector<int> first = picks(7);
    EXPECT_EQ(picks(7), first);
    // Forty picks must reach every game. With the seed fixed at 7 the picks repeat from run to
    // run, so this does not pass or fail by luck.
    for (int game = 1; game <= HouseAdService::kSisterGames; ++game)
        EXPECT_NE(std::find(first.begin(), first.end(), game), first.end()) << "game " << game;
}

// Ads drawn over the game must keep their own controls readable and out from under the banner.
TEST_F(HouseAdServiceTest, ControlsClearOfTheBannerAndNoTextBelowSixteen) {
    // The banner and all three views are up together, so a single walk over the layer covers the
    // text of them all.
    ads->showBanner();
    loadInterstitial();
    ads->showInterstitial();
    loadVideo();
    ads->showRewardedVideo();
    ads->showConsent();
    const Rect banner = node("banner")->bounds(nullptr);
    for (const char* view : {"interstitial", "video", "consent"}) {
        SCOPED_TRACE(view);
        for (const char* control : {"btClose", "btAccept", "btDecline"}) {
            // The three control names are tried on every view, and a view simply lacks those that
            // are not its own.
            if (const DisplayObject* c = node(view)->childByName(control)) {
                EXPECT_FALSE(c->bounds(nullptr).intersects(banner)) << control;
            }
        }
    }
    // Held in a std::function because the lambda calls itself for the children, down to the last
    // level.
    std::function<void(const DisplayObject&)> check = [&](const DisplayObject& o) {
        if (const auto* t = dynamic_cast<const TextField*>(&o)) {
            const Affine m = t->concatenatedMatrix();
            // The square root of the determinant is the mean scale and ignores rotation: scaled by
            // 0.5 both ways, it is sqrt(0.25) = 0.5, so a size of 32 shows as 16 and just passes.
            const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
            EXPECT_GE(t->style().size * scale, 16 - 1e-9) << t->name() << " \"" << t->text() << "\"";
        }
        for (std::size_t i = 0; i < o.numChildren(); ++i) check(*o.childAt(i));
    };
    check(*ads->layer());
}

}  // namespace
}  // namespace eng
