/*
 * Checks the wrapper that turns an ad service's outcomes into three notifications for the game and
 * keeps a flag telling whether a rewarded video is on offer. Most tests use a fake service: the
 * test sets what is ready, reports outcomes by hand, and looks at the notifications, the flag and
 * the recorded requests. The last tests run the wrapper on the house ad service with stepped time,
 * so loading, playing and retrying happen at their real intervals. Throughout, outcomes reported
 * by the service arrive at once, while a show request with nothing ready is answered on the next
 * turn.
 */
#include "game/reusables/ads/AdsClass.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/ads/AdService.hpp"
#include "engine/ads/HouseAdService.hpp"
#include "engine/display/Stage.hpp"
#include "engine/library/Library.hpp"
#include "engine/store/Record.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/TimeRunner.hpp"

namespace game {
namespace {

namespace ev = eng::adEvents;

// Records what the wrapper asks and lets a test report any outcome.
class FakeAdService : public eng::AdService {
public:
    void configure(std::string appKey) override {
        key = std::move(appKey);
        calls.emplace_back("configure");
    }
    void showBanner() override { calls.emplace_back("showBanner"); }
    void hideBanner() override { calls.emplace_back("hideBanner"); }
    void loadInterstitial() override { calls.emplace_back("loadInterstitial"); }
    // Readiness is whatever the test last set; neither loading nor showing changes it.
    [[nodiscard]] bool interstitialReady() const override { return interReady; }
    void showInterstitial() override { calls.emplace_back("showInterstitial"); }
    void loadRewardedVideo() override { calls.emplace_back("loadRewardedVideo"); }
    [[nodiscard]] bool rewardedVideoReady() const override { return videoReady; }
    // Records the request and reports nothing, so the test decides which outcomes follow and in
    // what order.
    void showRewardedVideo() override { calls.emplace_back("showRewardedVideo"); }
    void showConsent() override { calls.emplace_back("showConsent"); }

    // Delivers the outcome to the wrapper before returning, so tests can check its reaction
    // straight away.
    void report(const char* outcome) { dispatch(outcome, false); }
    [[nodiscard]] long count(const std::string& call) const {
        return std::count(calls.begin(), calls.end(), call);
    }

    std::string key;
    std::vector<std::string> calls;
    bool interReady = false;
    bool videoReady = false;
};

class AdsClassTest : public ::testing::Test {
protected:
    AdsClassTest() { make(); }

    // Starts again with a new service and wrapper. The old tokens go first, then the wrapper, then
    // the service it refers to, so nothing is left pointing at a destroyed object. The clock, the
    // time runner and videoBol carry over, and a test that needs a certain flag value sets it
    // afterwards.
    void make() {
        heardTokens.clear();
        ads.reset();
        service = std::make_unique<FakeAdService>();
        // The wrapper receives the fixture's own flag and writes to it, which is how the tests see
        // its changes.
        ads = std::make_unique<AdsClass>(*service, time, videoBol);
        // Listens to all three notifications and notes their names in order of arrival.
        for (const char* n : {AdsClass::CloseInterstitial, AdsClass::FinishVideo, AdsClass::FailVideo})
            heardTokens.push_back(ads->on(n, [this, n](eng::Event&) { heard.emplace_back(n); }));
        heard.clear();
    }

    // One small step of time, enough for work put off to the next turn to run.
    void nextTurn() {
        clock.advance(10);
        time.update();
    }

    // Declaration order matters here: the runner needs the clock and the wrapper needs both the
    // runner and the service, and members are destroyed in reverse.
    eng::Clock clock;
    eng::TimeRunner time{clock};
    bool videoBol = false;
    std::unique_ptr<FakeAdService> service;
    std::unique_ptr<AdsClass> ads;
    std::vector<eng::ListenerToken> heardTokens;
    std::vector<std::string> heard;
};

TEST_F(AdsClassTest, CreationConfiguresLoadsOneOfEachAndAsksForConsent) {
    // The order is part of the check: the key is set before the first load is requested.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"configure", "loadInterstitial",
                                                        "loadRewardedVideo", "showConsent"}));
    EXPECT_TRUE(std::regex_match(service->key, std::regex("[0-9a-f]{20}"))) << service->key;
    EXPECT_EQ(service->key, AdsClass::appKey());
    EXPECT_FALSE(videoBol);
}

// One sequence of service outcomes and the full reaction to it. The lists are compared exactly, so
// an extra notification or request fails as much as a missing one.
struct OutcomeRow {
    const char* what;
    std::vector<const char*> outcomes;  // reported by the service, in order
    std::vector<std::string> notified;
    bool videoBolAfter;                 // starting from true
    std::vector<std::string> requests;  // what the wrapper asks of the service afterwards
};

TEST_F(AdsClassTest, EachServiceOutcomeHasItsReaction) {
    // A completed video counts only after it was reported as shown; without that, nothing happens.
    // Completion and closing each notify and each ask for a new video, so watching to the end and
    // then closing gives finish followed by fail, and two loads. An interstitial that fails is not
    // loaded again, while one that was hidden is.
    const std::vector<OutcomeRow> rows = {
        {"interstitial error", {ev::InterstitialError}, {AdsClass::CloseInterstitial}, true, {}},
        {"interstitial hidden", {ev::InterstitialHidden}, {AdsClass::CloseInterstitial}, true, {"loadInterstitial"}},
        {"video loaded", {ev::VideoLoaded}, {}, true, {}},
        {"video load error", {ev::VideoLoadError}, {}, false, {"loadRewardedVideo"}},
        {"video completed", {ev::VideoShown, ev::VideoCompleted}, {AdsClass::FinishVideo}, false, {"loadRewardedVideo"}},
        {"video completed, never shown", {ev::VideoCompleted}, {}, true, {}},
        {"video error", {ev::VideoError}, {AdsClass::FailVideo}, false, {"loadRewardedVideo"}},
        {"video hidden", {ev::VideoHidden}, {AdsClass::FailVideo}, false, {"loadRewardedVideo"}},
        {"video clicked", {ev::VideoShown, ev::VideoClicked}, {}, true, {}},
        {"watched to the end, then closed", {ev::VideoShown, ev::VideoCompleted, ev::VideoHidden},
         {AdsClass::FinishVideo, AdsClass::FailVideo}, false, {"loadRewardedVideo", "loadRewardedVideo"}},
    };
    for (const OutcomeRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A new wrapper for each row, because whether a video was shown is remembered between
        // outcomes.
        make();
        // Starting from true tells a row that clears the flag from one that leaves it alone.
        videoBol = true;
        // Drops the requests made during creation, so that only the reactions remain.
        service->calls.clear();
        for (const char* o : row.outcomes) service->report(o);
        EXPECT_EQ(heard, row.notified);
        EXPECT_EQ(videoBol, row.videoBolAfter);
        EXPECT_EQ(service->calls, row.requests);
    }
}

TEST_F(AdsClassTest, WhatIsReportedAtOnceArrivesOnTheNextTurn) {
    // Nothing is ready in the fake, so the wrapper has to answer both requests itself.
    ads->showInterstitial();
    ads->showRewardedVideo();
    EXPECT_TRUE(heard.empty()) << "callers listen only after the call returns";
    // The service is not asked to show an ad it does not have.
    EXPECT_EQ(service->count("showInterstitial") + service->count("showRewardedVideo"), 0);
    nextTurn();
    EXPECT_EQ(heard, (std::vector<std::string>{AdsClass::CloseInterstitial, AdsClass::FailVideo}));
    nextTurn();
    // A further turn adds nothing: each request is answered once.
    EXPECT_EQ(heard.size(), 2u);

    // Gone before its turn: nothing is sent.
    ads->showRewardedVideo();
    // Replaces the wrapper while its answer is still waiting on the shared time runner. That
    // pending work must go with the old wrapper, or it would run on a destroyed object.
    make();
    nextTurn();
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsClassTest, ReadyAdsAreShownWithoutAnyReportOfTheirOwn) {
    service->interReady = true;
    service->videoReady = true;
    videoBol = true;
    ads->showInterstitial();
    ads->showRewardedVideo();
    EXPECT_EQ(service->count("showInterstitial"), 1);
    EXPECT_EQ(service->count("showRewardedVideo"), 1);
    // The flag drops at the request itself, before any outcome, so the same video cannot be
    // offered twice.
    EXPECT_FALSE(videoBol) << "false right after a show";
    nextTurn();
    // With an ad on screen, notifications have to come from the service's outcomes, and the fake
    // has reported none.
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdsClassTest, AWatchedVideoRewardsExactlyOnceAndAClosedOneNever) {
    // A screen offering the video, by the contract: listen after the call, and stop listening
    // to both on either notification.
    struct Offer {
        int rewards = 0;
        int restored = 0;
        eng::ListenerToken finish, fail;
        void listen(AdsClass& a) {
            // Either notification ends both subscriptions. A watched video sends finish and then
            // fail, and without this the screen would give the reward and also restore itself as
            // if the video had failed.
            finish = a.on(AdsClass::FinishVideo, [this](eng::Event&) { stop(); ++rewards; });
            fail = a.on(AdsClass::FailVideo, [this](eng::Event&) { stop(); ++restored; });
        }
        void stop() { finish.reset(); fail.reset(); }
    };
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        make();
        service->videoReady = true;
        Offer offer;
        ads->showRewardedVideo();
        // Listening after the request is early enough because the wrapper does not notify during
        // the call.
        offer.listen(*ads);
        service->report(ev::VideoShown);
        if (watched) service->report(ev::VideoCompleted);
        service->report(ev::VideoHidden);
        nextTurn();
        // Watched gives one reward and no restore; closed early gives none and one restore.
        EXPECT_EQ(offer.rewards, watched ? 1 : 0);
        EXPECT_EQ(offer.restored, watched ? 0 : 1);
        EXPECT_EQ(heard.back(), AdsClass::FailVideo) << "failVideo follows every video";
    }
}

TEST_F(AdsClassTest, VideoBolIsTrueOnlyBetweenALoadAndTheNextShow) {
    service->report(ev::VideoLoaded);
    EXPECT_TRUE(videoBol);
    service->videoReady = true;
    ads->showRewardedVideo();
    // Showing does not use up the fake's video, so the test withdraws it by hand.
    service->videoReady = false;
    EXPECT_FALSE(videoBol);
    // None of the outcomes of a running video may bring the flag back; that takes a new load.
    for (const char* o : {ev::VideoShown, ev::VideoCompleted, ev::VideoHidden}) {
        service->report(o);
        EXPECT_FALSE(videoBol) << o;
    }
    service->report(ev::VideoLoadError);
    EXPECT_FALSE(videoBol);
    service->report(ev::VideoLoaded);
    EXPECT_TRUE(videoBol);
    // A loaded video the service drops again is no longer on offer.
    service->report(ev::VideoLoadError);
    EXPECT_FALSE(videoBol);
}

TEST_F(AdsClassTest, NoNewInterstitialAfterAnError) {
    service->calls.clear();
    service->report(ev::InterstitialError);
    ads->showInterstitial();
    nextTurn();
    // The first close comes from the error itself. The second answers the show request, which
    // found nothing ready, so the caller is not left waiting.
    EXPECT_EQ(heard, (std::vector<std::string>{AdsClass::CloseInterstitial, AdsClass::CloseInterstitial}));
    EXPECT_EQ(service->count("loadInterstitial"), 0);
}

TEST_F(AdsClassTest, BannerCallsPassThrough) {
    service->calls.clear();
    ads->showBanner();
    ads->hideBanner();
    ads->preloadInterstitial();
    ads->preloadRewardedVideo();
    EXPECT_EQ(service->calls, (std::vector<std::string>{"showBanner", "hideBanner", "loadInterstitial",
                                                        "loadRewardedVideo"}));
}

// The wrapper on the desktop's house ads, frame by frame: the whole loop of a rewarded video.
class AdsClassOnHouseAdsTest : public ::testing::Test {
protected:
    AdsClassOnHouseAdsTest() {
        // The manifest describes the ad clips; an empty result means it loaded without problems.
        EXPECT_TRUE(library.loadManifest(BOUTIQUE_TEST_DIR "/../assets/library/ads.json").empty());
        // The service needs a stage to put its ads on, so this comes before any show.
        service.attach(stage);
    }
    void run(double ms) {
        // Advances in 10 ms steps, with time before stage in each. The small margin keeps a
        // rounding error from adding a step.
        for (double t = 0; t < ms - 1e-9; t += 10) {
            clock.advance(10);
            time.update();
            stage.endFrame();
        }
    }
    eng::Clock clock;
    eng::TimeRunner time{clock};
    eng::Library library{BOUTIQUE_TEST_DIR "/../assets"};
    eng::Record consent{"adsConsent"};
    eng::Stage stage;
    // Declared after the library, runner and consent record it is built on, so it is destroyed
    // before them.
    eng::HouseAdService service{library, time, consent};
    bool videoBol = false;
};

TEST_F(AdsClassOnHouseAdsTest, VideoLoopRewardsOnceAndRunsOutWithoutSpinning) {
    AdsClass ads(service, time, videoBol);
    int finished = 0, failed = 0;
    auto f1 = ads.on(AdsClass::FinishVideo, [&](eng::Event&) { ++finished; });
    auto f2 = ads.on(AdsClass::FailVideo, [&](eng::Event&) { ++failed; });
    // A load takes about one second: at 990 ms the video is not there yet, and at 1010 ms it is.
    run(990);
    EXPECT_FALSE(videoBol);
    run(20);
    ASSERT_TRUE(videoBol);
    ads.showRewardedVideo();
    EXPECT_FALSE(videoBol);
    // Long enough for the video to run to its end. One finish and one fail then arrive, and the
    // load that follows has only just begun.
    run(5020);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(videoBol) << "the next video is still loading";
    run(1000);
    EXPECT_TRUE(videoBol);

    // From here the service has no videos, and the one already loaded is withdrawn, so the flag
    // falls within a single step.
    service.setVideoFill(false);
    run(10);
    EXPECT_FALSE(videoBol);
    const std::size_t tasksBefore = time.activeCount();
    run(10000);  // the wrapper keeps asking, once a second
    EXPECT_FALSE(videoBol);
    // Ten seconds of retries may leave at most one more task than before. A retry that added to
    // the earlier ones instead of replacing them would push the count up.
    EXPECT_LE(time.activeCount(), tasksBefore + 1);
    ads.showRewardedVideo();
    run(10);
    // The first failure came with the end of the watched video; this one answers a request made
    // with nothing ready.
    EXPECT_EQ(failed, 2);
    service.setVideoFill(true);
    // The retries were still running, so one more interval is enough to find the new video without
    // any call from the game.
    run(1010);
    EXPECT_TRUE(videoBol);
}

TEST_F(AdsClassOnHouseAdsTest, InterstitialClosedByItsControlIsReplacedByANewOne) {
    AdsClass ads(service, time, videoBol);
    int closed = 0;
    auto c = ads.on(AdsClass::CloseInterstitial, [&](eng::Event&) { ++closed; });
    run(1010);
    ads.showInterstitial();
    ASSERT_TRUE(service.interstitialShowing());
    eng::Event click(eng::events::Click);
    // Sends the click straight to the close control, found by name through the ad's layers, so
    // this does not depend on where the control is drawn.
    stage.childByName("ads")->childByName("interstitial")->childByName("btClose")->dispatch(click);
    // Closing notifies at once, with no turn in between.
    EXPECT_EQ(closed, 1);
    // The replacement was requested on closing but needs its own second to load, which the next
    // run provides.
    EXPECT_FALSE(service.interstitialReady());
    run(1010);
    EXPECT_TRUE(service.interstitialReady());
}

}  // namespace
}  // namespace game
