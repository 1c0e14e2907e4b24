// The lobby rebuilt after a station level: the reward by mood, the interstitial on every second
// served customer, the task count, the XP display and the level-up with the promo and rating.
#include <gtest/gtest.h>

#include "LobbyHarness.hpp"
#include "engine/ads/AdService.hpp"
#include "engine/rating/RatingService.hpp"
#include "game/reusables/rateApp/RateAppClass.hpp"

namespace game {
namespace {

using nlohmann::json;
using testing::LobbyHarness;

constexpr double kAnimsMs = 400;  // both fixture timelines end well within this

std::vector<double> shuffleThen(std::vector<double> more) {
    std::vector<double> out(5, 0.5);
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

// A record past the tutorial with all five stations open at level 1. A key in extra replaces the
// whole value, so a levelStation passed in must list all five entries.
json servedRecord(json extra = json::object()) {
    json r = {{"punctaj", 920}, {"xp", 0}, {"level", 1}, {"_firstBol", false}, {"pasTutorial", 4},
              {"levelStation", {1, 1, 1, 1, 1}}, {"nrTask", 0}};
    for (auto& [k, v] : extra.items()) r[k] = v;
    return r;
}

// The shared state as a station level leaves it when it ends.
void leaveLevel(LobbyHarness& h, int station, json grade = "4.7") {
    // _finLevel tells the next build that a customer was served and a reward is due; without it
    // the lobby would open as on a normal visit.
    h.vars->_finLevel = true;
    h.vars->_statie = station;
    // Only the last entry decides the mood. The first two are good grades, yet a last grade of 2.8
    // still gives a sad customer.
    h.vars->_arrNote = {"4.0", "4.0", std::move(grade)};
}

void rebuild(LobbyHarness& h) {
    // Only the lobby goes. The record and the shared state stay in the harness, which is how the
    // served count carries over from one visit to the next.
    if (h.lobby != nullptr) h.engine->stage().removeAndDispose(*h.lobby);
    h.lobby = nullptr;
    h.build();
}

int saved(const LobbyHarness& h, const char* key) { return h.rec->get(key)->get<int>(); }

// Has an interstitial ready at any time and counts the ones shown. It does not close one by
// itself: the test calls close() and so decides when the lobby may go on.
class FakeAds : public eng::AdService {
public:
    void configure(std::string) override {}
    void showBanner() override {}
    void hideBanner() override {}
    void loadInterstitial() override {}
    [[nodiscard]] bool interstitialReady() const override { return true; }
    void showInterstitial() override { ++shown; }
    void loadRewardedVideo() override {}
    [[nodiscard]] bool rewardedVideoReady() const override { return false; }
    void showRewardedVideo() override {}
    void showConsent() override {}
    void close() { dispatch(eng::adEvents::InterstitialHidden, false); }
    int shown = 0;
};

class FakeRating : public eng::RatingService {
public:
    void configure(std::string, eng::RatingTexts, eng::RatingConditions) override {}
    void show(std::string, std::string) override { ++shown; }
    int shown = 0;
};

// One served customer and the values expected afterwards. Stations 0 and 1 are judged by grade and
// carry -1 as their draw; the others are judged by the draw and carry a null grade.
struct RewardCase {
    const char* what;
    int station;
    int stationLevel;
    json grade;             // for stations 0 and 1
    double moodDraw;        // for stations 2-4
    int coins;
    int xp;
    int icon;
    int lifes;
};

TEST(LobbyReturn, PaysCoinsXpAndHeartsByMood) {
    // Happy, meh and sad give icons 1, 2 and 3 and 6, 3 and 2 XP, and all but happy cost a heart.
    // Coins rise with the station's level: meh pays 50 at level 1, 60 at level 2 and 70 at level
    // 3. Grades come as text or as numbers, and the rows sit close to the limits: 3 is meh, 3.4
    // still is, 3.5 is happy.
    const RewardCase cases[] = {
        {"Dressup happy", 0, 1, "4.7", -1, 80, 6, 1, 5},
        {"Dressup sad", 0, 1, "2.8", -1, 20, 2, 3, 4},
        {"grade 3 is meh", 0, 1, 3.0, -1, 50, 3, 2, 4},
        {"grade 3.5 is happy", 0, 1, "3.5", -1, 80, 6, 1, 5},
        {"level-5 Dressup happy", 0, 5, "5.0", -1, 130, 6, 1, 5},
        {"level-2 Shoes meh", 1, 2, "3.4", -1, 60, 3, 2, 4},
        {"unreadable grade pays meh", 0, 1, "n/a", -1, 50, 3, 2, 4},
        {"Watches r 15 sad", 2, 1, nullptr, 0.15, 20, 2, 3, 4},
        {"Watches r 16 meh", 2, 3, nullptr, 0.155, 70, 3, 2, 4},
        {"Wedding r 41 happy", 4, 4, nullptr, 0.405, 120, 6, 1, 5},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.what);
        json levels = {1, 1, 1, 1, 1};
        levels[static_cast<std::size_t>(c.station)] = c.stationLevel;
        // A new harness for each row starts the served count at 0, so the reward is the first one
        // and no interstitial delays it.
        LobbyHarness h(servedRecord({{"levelStation", levels}}));
        leaveLevel(h, c.station, c.grade);
        std::vector<double> more;
        // The mood is drawn straight after the shuffle. Stations 0 and 1 take no such draw, so a
        // value queued for them would go to a later decision.
        if (c.station >= 2) more.push_back(c.moodDraw);
        h.draws(shuffleThen(more));
        DressupGame& lobby = h.build();
        EXPECT_EQ(saved(h, "punctaj"), 920 + c.coins);
        EXPECT_EQ(h.textOf(h.hud("mcPunctaj"), "txtPunctaj"), std::to_string(920 + c.coins));
        EXPECT_EQ(saved(h, "xp"), c.xp);
        EXPECT_EQ(h.lifes(), c.lifes);
        EXPECT_EQ(lobby.bani(), c.coins);
        auto* icon = h.hall("iconFete");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->currentFrame(), c.icon);
        EXPECT_EQ(h.vars->_nrCliente, 1);
    }
}

TEST(LobbyReturn, ShowsTheServedStationThenGoesHomeAndOnAfterTheXp) {
    LobbyHarness h(servedRecord());
    leaveLevel(h, 0);
    h.draws(shuffleThen({0.6}));  // two new customers
    DressupGame& lobby = h.build();
    // This is station 0's fixed view at scale 1, so the player first sees the station she comes
    // back from.
    EXPECT_DOUBLE_EQ(h.view->x(), 140);
    EXPECT_DOUBLE_EQ(h.view->y(), 855);
    EXPECT_NE(h.root->childByName("animXP"), nullptr);
    EXPECT_FALSE(lobby.enabled());
    // The flag stays set until the XP display is over. It is cleared together with the return
    // home, when the lobby is enabled and arrivals start again.
    EXPECT_TRUE(h.vars->_finLevel);
    EXPECT_EQ(h.seatedCount(), 2);
    EXPECT_EQ(lobby.clientRamas(), 2);
    h.run(kAnimsMs);
    EXPECT_EQ(h.root->childByName("animXP"), nullptr);
    EXPECT_EQ(h.hall("iconFete"), nullptr);
    EXPECT_DOUBLE_EQ(h.view->x(), 1250);
    EXPECT_DOUBLE_EQ(h.view->y(), 450);
    EXPECT_FALSE(h.vars->_finLevel);
    EXPECT_TRUE(lobby.enabled());
    EXPECT_TRUE(lobby.arrivalPending());
    // The bar fills one state a frame up to xp + 1.
    EXPECT_EQ(h.hud("mcBar")->currentFrame(), 7);
    EXPECT_EQ(h.textOf(h.hud("mcBar"), "txtProcent"), "6 / 100");
}

TEST(LobbyReturn, SeatsNoOneWhenTwoAlreadyWait) {
    LobbyHarness h(servedRecord());
    // With two seats taken the return adds no one, whereas an empty hall is filled up to two.
    h.vars->_arrLocuriScaune = {1, 1, 0, 0, 0};
    leaveLevel(h, 0);
    h.build();
    EXPECT_EQ(h.seatedCount(), 2);
}

TEST(LobbyReturn, EverySecondServedCustomerWaitsBehindTheInterstitial) {
    // Declared before the harness so that it is destroyed after it; the ads object held by the
    // harness works on this service.
    FakeAds service;
    LobbyHarness h(servedRecord());
    h.ads = std::make_unique<AdsClass>(service, h.engine->time(), h.vars->_videoBol);
    h.vars->adsEv = h.ads.get();
    int expected = 920;
    for (int served = 1; served <= 3; ++served) {
        SCOPED_TRACE(served);
        // Has to be set again on each round, because the lobby clears _finLevel once the XP
        // display is over.
        leaveLevel(h, 0);
        rebuild(h);
        if (served == 2) {
            EXPECT_EQ(service.shown, 1);
            // The ad opens during the build and holds the reward back. A second of waiting does
            // not release it; the close does, within one frame.
            EXPECT_EQ(saved(h, "punctaj"), expected);
            EXPECT_NE(h.root->childByName("wait_fer"), nullptr);
            EXPECT_TRUE(h.lobby->waitingForInterstitial());
            h.run(1000);
            EXPECT_EQ(saved(h, "punctaj"), expected);
            service.close();
            h.frame();
            EXPECT_EQ(h.root->childByName("wait_fer"), nullptr);
        }
        expected += 80;
        EXPECT_EQ(saved(h, "punctaj"), expected);
        h.run(kAnimsMs);
        EXPECT_TRUE(h.lobby->enabled());
    }
    EXPECT_EQ(service.shown, 1);
}

TEST(LobbyReturn, ALobbyTornDownBehindTheInterstitialTakesItsWaitScreenWithIt) {
    FakeAds service;
    LobbyHarness h(servedRecord());
    h.ads = std::make_unique<AdsClass>(service, h.engine->time(), h.vars->_videoBol);
    h.vars->adsEv = h.ads.get();
    for (int served = 1; served <= 2; ++served) {
        leaveLevel(h, 0);
        rebuild(h);
        // The first visit must finish before the next one. The second is left waiting on purpose,
        // as every second customer brings the ad.
        if (served == 1) h.run(kAnimsMs);
    }
    // The wait screen is a child of the root, not of the lobby, so removing the lobby does not
    // take it along by itself.
    ASSERT_NE(h.root->childByName("wait_fer"), nullptr);
    h.engine->stage().removeAndDispose(*h.lobby);
    h.lobby = nullptr;
    h.frame();
    EXPECT_EQ(h.root->childByName("wait_fer"), nullptr);
    service.close();  // the late close reaches no one
    h.run(500);
}

TEST(LobbyReturn, WithNoAdReadyTheSecondCustomerIsPaidOnTheNextFrame) {
    LobbyHarness h(servedRecord());  // the house ads have nothing loaded yet
    // One customer already counted makes this one the second, which is due an interstitial.
    h.vars->_nrCliente = 1;
    leaveLevel(h, 0);
    h.build();
    h.frame();
    EXPECT_EQ(saved(h, "punctaj"), 1000);
    EXPECT_EQ(h.root->childByName("wait_fer"), nullptr);
}

TEST(LobbyReturn, CountsTheServedCustomerForTheMatchingTask) {
    // The station's name in the task must match the station served, in singular or plural. An Earn
    // task adds the coins of the reward instead, here 80 for one happy customer.
    const struct {
        const char* tip;
        int station;
        int counted;
    } cases[] = {
        {"Dressup Customers", 0, 1}, {"Dressup Customer", 0, 1}, {"Wedding Customers", 0, 0},
        {"Wedding Customers", 4, 1}, {"Earn", 0, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        LobbyHarness h(servedRecord({{"nrTask", 2}, {"taskBol", true}, {"tipTask", c.tip}, {"nrTaskComplete", 0},
                                     {"levelStation", {1, 1, 1, 1, 1}}}));
        leaveLevel(h, c.station);
        h.draws(shuffleThen({0.9}));  // a happy customer where the mood is drawn
        h.build();
        EXPECT_EQ(saved(h, "nrTaskComplete"), c.counted);
        EXPECT_FALSE(h.vars->_bolTask);
    }
}

TEST(LobbyReturn, TheTutorialPaysFixedRewardsAndSpendsNoHeart) {
    LobbyHarness h(servedRecord({{"_firstBol", true}, {"pasTutorial", 0}}));
    // A grade of 1.0 would otherwise pay 20 coins and cost a heart. In the tutorial the first
    // customer brings 80 coins and 6 XP whatever the grade.
    leaveLevel(h, 0, "1.0");
    h.build();
    EXPECT_EQ(saved(h, "punctaj"), 1000);
    EXPECT_EQ(saved(h, "xp"), 6);
    EXPECT_EQ(h.lifes(), 5);
    EXPECT_EQ(saved(h, "pasTutorial"), 1);
    EXPECT_EQ(h.seatedCount(), 0);

    LobbyHarness later(servedRecord({{"_firstBol", true}, {"pasTutorial", 2}}));
    // The count falls to 0 rather than rising to 5, so tutorial customers do not bring an
    // interstitial closer.
    later.vars->_nrCliente = 4;
    leaveLevel(later, 1, "5.0");
    later.build();
    later.frame();
    EXPECT_EQ(later.vars->_nrCliente, 0);
    // The fixed reward works the other way too: 5.0 would be happy, yet this step pays only 50
    // coins and 3 XP.
    EXPECT_EQ(saved(later, "punctaj"), 970);
    EXPECT_EQ(saved(later, "xp"), 3);
    EXPECT_EQ(later.lifes(), 5);
}

TEST(LobbyReturn, FullBarLevelsUpAndStoresLevelAndTasksOnlyAtTheEnd) {
    // 94 XP and the 6 of a happy customer make exactly 100, which fills the bar.
    LobbyHarness h(servedRecord({{"xp", 94}, {"nrTask", 3}}));
    leaveLevel(h, 0);
    h.build();
    // Run to the level-up's first frame: the XP display is over, the level-up not yet.
    while (h.root->childByName("animLevelUp") == nullptr && h.engine->clock().nowMs() < 2000) h.frame();
    ASSERT_NE(h.root->childByName("animLevelUp"), nullptr);
    // While the level-up plays, the record still holds the old level and tasks. They are stored
    // when it ends, so a lobby removed before that must leave both untouched.
    EXPECT_EQ(saved(h, "level"), 1);
    EXPECT_EQ(saved(h, "nrTask"), 3);
    EXPECT_FALSE(h.lobby->enabled());
    EXPECT_FALSE(h.hud("mcTask")->visible());
    while (saved(h, "level") == 1 && h.engine->clock().nowMs() < 4000) h.frame();
    EXPECT_EQ(h.root->childByName("animLevelUp"), nullptr);
    // Level 2 opens the exit promo on the same frame.
    EXPECT_NE(h.root->childByName("interstitialaAs"), nullptr);
    EXPECT_EQ(saved(h, "level"), 2);
    EXPECT_EQ(saved(h, "xp"), 0);
    EXPECT_EQ(saved(h, "nrTask"), 6);
    EXPECT_EQ(h.hud("mcBar")->currentFrame(), 1);
    EXPECT_EQ(h.textOf(h.hud("mcBar"), "txtProcent"), "0 / 100");
    EXPECT_EQ(h.textOf(h.hud("mcBar"), "txtLevel"), "2");
    EXPECT_TRUE(h.lobby->enabled());
    // With nothing served it fails, and goes, within its wait.
    h.run(5100);
    EXPECT_EQ(h.root->childByName("interstitialaAs"), nullptr);
}

TEST(LobbyReturn, LeavingMidLevelUpReleasesNothing) {
    LobbyHarness h(servedRecord({{"xp", 98}, {"nrTask", 3}}));
    leaveLevel(h, 0);
    h.build();
    while (h.root->childByName("animLevelUp") == nullptr && h.engine->clock().nowMs() < 2000) h.frame();
    ASSERT_NE(h.root->childByName("animLevelUp"), nullptr);
    h.engine->stage().removeAndDispose(*h.lobby);
    h.lobby = nullptr;
    h.run(kAnimsMs);
    EXPECT_EQ(saved(h, "level"), 1);
    EXPECT_EQ(saved(h, "nrTask"), 3);
}

TEST(LobbyReturn, TheRatingPromptComesAtLevelThreeOnly) {
    // Going from 2 to 3 prompts once and going from 3 to 4 does not, so the rule is level 3
    // exactly and not level 3 and up.
    for (const auto& [from, prompts] : {std::pair{2, 1}, {3, 0}}) {
        SCOPED_TRACE(from);
        FakeRating service;
        RateAppClass rating(&service);
        LobbyHarness h(servedRecord({{"xp", 99}, {"level", from}}));
        h.vars->rateAppVar = &rating;
        leaveLevel(h, 0);
        h.build();
        // Long enough for the XP display and the level-up, which play one after the other.
        h.run(2 * kAnimsMs);
        EXPECT_EQ(saved(h, "level"), from + 1);
        EXPECT_EQ(service.shown, prompts);
        EXPECT_EQ(h.root->childByName("interstitialaAs"), nullptr);
        h.vars->rateAppVar = nullptr;
    }
}

}  // namespace
}  // namespace game
