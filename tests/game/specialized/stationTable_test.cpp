// The station table against what the lobby, the launch and the share pop-up knew of each
// station before they read it from the table.
#include <gtest/gtest.h>

#include <string>

#include "game/specialized/DressupGameRules.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {
namespace {

// Each row is compared with literals written out here, then looked up again by index and by share
// code. A deliberate change to the table needs the same change in this list.
TEST(StationTable, RowsHoldWhatTheLobbyAndTheLaunchUsedToKnow) {
    struct Expected {
        const char* kind;
        const char* hallName;
        eng::Point hallPoint;
        double doneX;
        std::optional<eng::Point> soundButton;
        int shareCode;
        bool hasLevel;
        int bonusThreshold;
        bool graded;
    };
    // A station's place in this array is its index, because the loop below reads both this array
    // and the table with s.
    const Expected rows[kStationCount] = {
        {"Dressup", "statie_hair", {372, -555}, 95, std::nullopt, 1, true, 30, true},
        {"Shoes", "statie_make", {-38, -330}, 545, eng::Point{35, 140}, 2, true, 20, true},
        {"Watches", "statie_mani", {-468, -550}, 545, eng::Point{35, 140}, 3, true, 10, false},
        {"Jewelry", "statie_pedi", {647, -70}, 545, eng::Point{35, 140}, 4, true, 15, false},
        {"Wedding", "statie_sol", {182, 80}, 915, std::nullopt, 5, true, 20, false},
    };
    // Asserted, not merely expected, since the loop indexes the table up to kStationCount and
    // would read past the end of a shorter one.
    ASSERT_EQ(stationTable().size(), static_cast<std::size_t>(kStationCount));
    for (int s = 0; s < kStationCount; ++s) {
        const StationRow& row = stationTable()[static_cast<std::size_t>(s)];
        const Expected& e = rows[s];
        SCOPED_TRACE(e.kind);
        EXPECT_EQ(row.index, s);
        EXPECT_EQ(row.itemGroup, s) << "the item price table is grouped by station";
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_EQ(row.hallName, e.hallName);
        EXPECT_EQ(row.hallPoint, e.hallPoint);
        EXPECT_EQ(row.launch.doneX, e.doneX);
        EXPECT_EQ(row.launch.soundButton, e.soundButton);
        EXPECT_EQ(row.shareCode, e.shareCode);
        // Addresses are compared here, so the lookup has to return the table's own row; an equal
        // copy would fail.
        EXPECT_EQ(stationByShareCode(e.shareCode), &row);
        EXPECT_EQ(row.makeLevel != nullptr, e.hasLevel);
        EXPECT_NE(row.showOutfit, nullptr) << "every share pop-up state shows an outfit";
        EXPECT_EQ(row.bonusThreshold, e.bonusThreshold);
        EXPECT_EQ(row.graded, e.graded);
        // Checked against graded because the two flags agree at every station: true for Dressup
        // and Shoes, false for the other three.
        EXPECT_EQ(row.bonusSkippedInTutorial, e.graded);
        EXPECT_EQ(&stationRow(s), &row);
        // The lobby's questions answered from the row.
        EXPECT_EQ(lobby::stationHallPoint(s), e.hallPoint);
        EXPECT_TRUE(lobby::taskCountsStation(std::string(e.kind) + " Customers", s));
        EXPECT_TRUE(lobby::taskCountsStation(std::string(e.kind) + " Customer", s));
        // The next station must not count the same task. The remainder wraps the last one round,
        // so Wedding at 4 is tried against station 0.
        EXPECT_FALSE(lobby::taskCountsStation(std::string(e.kind) + " Customers", (s + 1) % kStationCount));
    }
    // Out of range reads as the nearest station; an unknown share code as none.
    EXPECT_EQ(&stationRow(-1), &stationRow(0));
    EXPECT_EQ(&stationRow(9), &stationRow(4));
    // Share codes run from 1 to 5, one above the index, so 0 and 6 lie just outside either end.
    EXPECT_EQ(stationByShareCode(0), nullptr);
    EXPECT_EQ(stationByShareCode(6), nullptr);
}

TEST(StationTable, RewardsAndLevelPricesByStation) {
    using lobby::Mood;
    // Coins by station level and mood, and XP by mood, as the lobby paid them.
    const int coins[5][3] = {{80, 50, 20}, {100, 60, 30}, {110, 70, 30}, {120, 80, 40}, {130, 100, 60}};
    for (const StationRow& row : stationTable()) {
        ASSERT_NE(row.rewards, nullptr);
        // Both indexes drop by one, as levels start at 1 and the moods count 1, 2, 3 in the order
        // Happy, Meh, Sad: level 2 with Meh reads coins[1][1], which is 60.
        for (int level = 1; level <= 5; ++level)
            for (Mood m : {Mood::Happy, Mood::Meh, Mood::Sad})
                EXPECT_EQ(lobby::rewardCoins(*row.rewards, level, m), coins[level - 1][static_cast<int>(m) - 1]);
        EXPECT_EQ(lobby::rewardXp(*row.rewards, Mood::Happy), 6);
        EXPECT_EQ(lobby::rewardXp(*row.rewards, Mood::Meh), 3);
        EXPECT_EQ(lobby::rewardXp(*row.rewards, Mood::Sad), 2);
        EXPECT_EQ(lobby::rewardCoins(*row.rewards, 0, Mood::Happy), 80) << "levels are held within 1-5";
        EXPECT_EQ(lobby::rewardCoins(*row.rewards, 9, Mood::Sad), 60);
    }
    const std::array<int, 5> standard{1000, 3500, 4500, 6500, 7900};
    EXPECT_EQ(stationRow(0).levelPrices, standard);
    EXPECT_EQ(stationRow(1).levelPrices, standard);
    EXPECT_EQ(stationRow(2).levelPrices, standard);
    // Jewelry departs from the standard prices only at its first level, 2500 in place of 1000.
    EXPECT_EQ(stationRow(3).levelPrices, (std::array<int, 5>{2500, 3500, 4500, 6500, 7900}));
    EXPECT_EQ(stationRow(4).levelPrices, (std::array<int, 5>{3500, 4500, 5500, 6500, 8900}));
}

}  // namespace
}  // namespace game
