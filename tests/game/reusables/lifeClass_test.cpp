// Hearts: the countdown's counter form and text, the set-up from real time, spending, and the
// hearts pop-up's rewarded-video contract.
#include <gtest/gtest.h>

#include "../specialized/LobbyHarness.hpp"
#include "game/reusables/lifeClass.hpp"

namespace game {
namespace {

using testing::LobbyHarness;

// Joins the HUD's separate minute and second fields into one MM:SS string.
std::string timeShown(const LobbyHarness& h) {
    std::string out = h.textOf(h.hud("mcTimp"), "txt_Min");
    out.append(1, ':').append(h.textOf(h.hud("mcTimp"), "txt_Sec"));
    return out;
}

TEST(LifeTimer, TenMinutesAreSixHundredTicksShownAsMmSs) {
    LobbyHarness h(nlohmann::json{{"lifes", 4}});
    // A full ten minutes is held as 10 and 60, not 10 and 0: the seconds of a whole minute are
    // written as 60 and shown as 00.
    h.vars->_minLifes = 10;
    h.vars->_secLifes = 60;
    h.vars->_bolVieti = false;
    h.vars->_modul = "main";
    auto shown = [&] { return timeShown(h); };
    std::vector<std::string> seen;
    for (int tick = 1; tick <= 600; ++tick) {
        verificaTimerLifes(*h.engine, *h.vars, h.root);
        // These ticks sit on the borders: after 60 ticks 540 seconds remain, shown as 09:00, and
        // the next tick has to borrow a minute to give 08:59.
        if (tick == 1 || tick == 60 || tick == 61 || tick == 599) seen.push_back(shown());
        // The last tick is left out because it is the one that returns the heart.
        if (tick < 600) {
            ASSERT_EQ(h.lifes(), 4) << tick;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"09:59", "09:00", "08:59", "00:01"}));
    // The 600th tick brings the heart back and starts the next ten minutes.
    EXPECT_EQ(h.lifes(), 5 - 0);
    // With all five hearts back there is nothing left to count, so the timer is hidden.
    EXPECT_TRUE(h.vars->_bolVieti);
    EXPECT_FALSE(h.hud("mcTimp")->visible());
}

TEST(LifeTimer, TextsOfTheCounterForm) {
    EXPECT_EQ(lifeMinutesText(10), "10");
    EXPECT_EQ(lifeMinutesText(9), "09");
    EXPECT_EQ(lifeMinutesText(0), "00");
    EXPECT_EQ(lifeSecondsText(60), "00");
    EXPECT_EQ(lifeSecondsText(0), "00");
    EXPECT_EQ(lifeSecondsText(7), "07");
    EXPECT_EQ(lifeSecondsText(42), "42");
    // A whole minute becomes 60 seconds, so 600 gives 10 and 60; otherwise the remainder is used,
    // so 100 gives 1 and 40.
    EXPECT_EQ(countdownFromSeconds(600), (LifeCountdown{10, 60}));
    EXPECT_EQ(countdownFromSeconds(100), (LifeCountdown{1, 40}));
    EXPECT_EQ(countdownFromSeconds(1), (LifeCountdown{0, 1}));
}

// One heart returns for each full 600 seconds. For 1700 elapsed that is two hearts with 500
// seconds over, leaving 100 on the clock, and the start moves on by 1200 so that those 500 are
// neither lost nor counted twice. At five hearts the surplus is dropped and there is no countdown.
TEST(LifeRestoreRule, ElapsedTimeGivesHeartsAndTheRemainder) {
    struct Row {
        int lifes;
        double elapsed;
        int lifesAfter;
        std::optional<LifeCountdown> left;
        double startMovedBy;
    };
    const Row rows[] = {
        {2, -50, 2, LifeCountdown{10, 60}, 0},     // a clock set back counts as no time
        {2, 0, 2, LifeCountdown{10, 60}, 0},
        {2, 599, 2, LifeCountdown{0, 1}, 0},
        {2, 600, 3, LifeCountdown{10, 60}, 600},
        {2, 1700, 4, LifeCountdown{1, 40}, 1200},  // 25 min after 3 min 20 s into a countdown
        {2, 7200, 5, std::nullopt, 0},             // a long absence
        {4, 86400.0 * 365, 5, std::nullopt, 0},
    };
    for (const Row& r : rows) {
        const LifeRestore out = restoreLifes(r.lifes, 1000, r.elapsed, 10);
        EXPECT_EQ(out.lifes, r.lifesAfter) << r.elapsed;
        EXPECT_EQ(out.countdown, r.left) << r.elapsed;
        // The start matters only while a countdown remains, so it is left unchecked for full
        // hearts.
        if (out.countdown) {
            EXPECT_EQ(out.startSec, 1000 + r.startMovedBy) << r.elapsed;
        }
    }
}

TEST(LifeRestoreRule, SetUpShowsTheRestoredTimeAtOnce) {
    const std::int64_t now = 1781568000000;
    // The harness clock is in milliseconds while the record stores seconds, hence the division. A
    // start 1700 seconds ago is the same case as in the table above: two hearts back and 01:40
    // left.
    LobbyHarness h(nlohmann::json{{"lifes", 2}, {"bolLifes", false}, {"_timpLifeSec", now / 1000.0 - 1700}}, now);
    h.vars->_modul = "main";
    restoreLifeTimer(*h.engine, *h.vars, *h.root);
    EXPECT_EQ(h.lifes(), 4);
    EXPECT_EQ(h.textOf(h.hud("mcVieti"), "txtVieti"), "4/5");
    EXPECT_TRUE(h.hud("mcTimp")->visible());
    EXPECT_EQ(timeShown(h), "01:40");
    EXPECT_TRUE(h.vars->_timpLifes.active());
}

// Elapsed time is negative here, which gives no hearts. Were the start left three years ahead,
// each later set-up would again find no time elapsed, so it is replaced with the present.
TEST(LifeRestoreRule, AStartInTheFutureBecomesNowAndTheCountdownRunsOut) {
    const std::int64_t now = 1781568000000;
    const double threeYears = 3 * 365 * 86400.0;
    LobbyHarness h(nlohmann::json{{"lifes", 1}, {"bolLifes", false}, {"_timpLifeSec", now / 1000.0 + threeYears}}, now);
    h.vars->_modul = "main";
    restoreLifeTimer(*h.engine, *h.vars, *h.root);
    EXPECT_EQ(h.lifes(), 1);
    EXPECT_EQ(timeShown(h), "10:00");
    EXPECT_EQ(h.rec->get("_timpLifeSec")->get<double>(), now / 1000.0);
    // The start is stored in minutes as well, and both fields have to describe the same moment.
    EXPECT_EQ(h.rec->get("_timpLifeMin")->get<double>(), now / 1000.0 / 60.0);
    h.run(1000);
    EXPECT_EQ(timeShown(h), "09:59");
    // Together with the second above this makes the full 600, which brings the one heart back.
    h.run(599 * 1000);
    EXPECT_EQ(h.textOf(h.hud("mcVieti"), "txtVieti"), "2/5");
}

// Null stands for a record without the key at all. Counted from the epoch, the absence is long
// enough to fill all hearts, so no timer is left running.
TEST(LifeRestoreRule, MissingOrNonNumericStartCountsAsTheEpoch) {
    for (const nlohmann::json& start : {nlohmann::json(nullptr), nlohmann::json("soon")}) {
        nlohmann::json rec = {{"lifes", 1}, {"bolLifes", false}};
        if (!start.is_null()) rec["_timpLifeSec"] = start;
        LobbyHarness h(rec);
        restoreLifeTimer(*h.engine, *h.vars, *h.root);
        EXPECT_EQ(h.lifes(), 5);
        EXPECT_FALSE(h.vars->_timpLifes.active());
        if (!start.is_null()) {
            EXPECT_EQ(*h.rec->get("_timpLifeSec"), start);  // left as stored
        }
    }
}

// Hearts come back one at a time: if each spend ran its own countdown, both would return after the
// first ten minutes and the count would be 5 instead of 4.
TEST(LifeSpend, TwoHeartsStartOneCountdownShownAtOnce) {
    LobbyHarness h(nlohmann::json{{"lifes", 5}});
    h.vars->_modul = "main";
    spendLife(*h.engine, *h.vars, *h.root);
    EXPECT_EQ(timeShown(h), "10:00");
    spendLife(*h.engine, *h.vars, *h.root);
    EXPECT_EQ(h.lifes(), 3);
    EXPECT_EQ(h.textOf(h.hud("mcVieti"), "txtVieti"), "3/5");
    h.run(600 * 1000 + 10);
    EXPECT_EQ(h.lifes(), 4);
    EXPECT_TRUE(h.hud("mcTimp")->visible());
    h.run(600 * 1000);
    EXPECT_EQ(h.lifes(), 5);
    EXPECT_FALSE(h.hud("mcTimp")->visible());
    EXPECT_FALSE(h.vars->_timpLifes.active());
    // Never below 0 either.
    h.rec->set("lifes", 0);
    spendLife(*h.engine, *h.vars, *h.root);
    EXPECT_EQ(h.lifes(), 0);
}

// --- the pop-up --------------------------------------------------------------------------------

struct PopUp : ::testing::Test {
    void open(int lifes, bool videoReady) {
        h.rec->set("lifes", lifes);
        h.engine->houseAds().setVideoFill(videoReady);
        h.run(1100);  // a fill loads in 1000 ms
        pop = &h.root->add(std::make_unique<lifeClass>(*h.engine, *h.vars, *h.root));
        closed = pop->on(lifeClass::ClosePop, [this](eng::Event&) { ++closes; });
    }
    eng::DisplayObject* bt(const char* name) const { return pop->childByName(name); }
    LobbyHarness h;
    lifeClass* pop = nullptr;
    eng::ListenerToken closed;
    int closes = 0;
};

TEST_F(PopUp, NoVideoHidesTheOfferUntilARecheckFindsOne) {
    open(2, false);
    EXPECT_FALSE(bt("btWatch")->visible());
    EXPECT_FALSE(bt("mcRefill")->visible());
    h.engine->houseAds().setVideoFill(true);
    // The open pop-up must find the new video by itself and then show both parts of the offer.
    h.run(10000 + 1100);
    EXPECT_TRUE(bt("btWatch")->visible());
    EXPECT_TRUE(bt("mcRefill")->visible());
}

TEST_F(PopUp, ShowsTheHeartsAsTheyAreAndOneComingBackWhileOpen) {
    h.vars->_modul = "main";
    spendLife(*h.engine, *h.vars, *h.root);
    spendLife(*h.engine, *h.vars, *h.root);
    open(3, false);
    EXPECT_EQ(h.textOf(pop, "txtVieti"), "3/5");
    // The countdown began before open() used up 1.1 seconds, so the first heart falls inside this
    // run and the second is still far off.
    h.run(600 * 1000);
    EXPECT_EQ(h.lifes(), 4);
    EXPECT_EQ(h.textOf(pop, "txtVieti"), "4/5");
}

TEST_F(PopUp, FinishedVideoRefillsOnceAndCloses) {
    h.vars->_modul = "main";
    // Starts a countdown, so that the refill has one to stop and a visible timer to hide.
    spendLife(*h.engine, *h.vars, *h.root);
    open(1, true);
    ASSERT_TRUE(h.vars->_videoBol);
    h.engine->houseAds().setNextVideoEnd(eng::HouseAdService::VideoEnd::Complete);
    LobbyHarness::send(bt("btWatch"), eng::events::MouseDown);
    // Closing is blocked while the video plays, so the pop-up is still there to receive the
    // reward.
    EXPECT_EQ(bt("btX")->alpha(), 0.5);
    h.run(6000);
    EXPECT_EQ(h.lifes(), 5);
    EXPECT_EQ(h.textOf(h.hud("mcVieti"), "txtVieti"), "5/5");
    EXPECT_FALSE(h.hud("mcTimp")->visible());
    EXPECT_FALSE(h.vars->_timpLifes.active());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(pop->waitingForVideo());
}

TEST_F(PopUp, FailedVideoPutsBothButtonsBackAndAlaterFinishGivesNothing) {
    open(1, true);
    h.engine->houseAds().setNextVideoEnd(eng::HouseAdService::VideoEnd::Close);
    LobbyHarness::send(bt("btWatch"), eng::events::MouseDown);
    h.run(2000);
    EXPECT_EQ(h.lifes(), 1);
    EXPECT_EQ(bt("btX")->alpha(), 1.0);
    EXPECT_EQ(bt("btWatch")->alpha(), 1.0);
    EXPECT_EQ(closes, 0);
    // The wait ended when the video was closed, so this finish belongs to nobody here and must not
    // refill the hearts.
    h.ads->dispatch(AdsClass::FinishVideo, false);  // a video finished for someone else
    EXPECT_EQ(h.lifes(), 1);
    // And the buttons respond again: btX closes.
    LobbyHarness::send(bt("btX"), eng::events::MouseDown);
    EXPECT_EQ(closes, 1);
}

// A video is loaded, so only the full hearts can be what keeps the button dead: watching would
// bring nothing.
TEST_F(PopUp, AtFiveHeartsTheWatchButtonIsDimmedAndDead) {
    open(5, true);
    EXPECT_EQ(bt("btWatch")->alpha(), 0.5);
    LobbyHarness::send(bt("btWatch"), eng::events::MouseDown);
    EXPECT_FALSE(pop->waitingForVideo());
    EXPECT_FALSE(h.engine->houseAds().videoShowing());
}

}  // namespace
}  // namespace game
