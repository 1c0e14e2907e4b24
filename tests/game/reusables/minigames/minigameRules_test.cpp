// The minigames' pure rules, as tables of draws and what they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "game/reusables/minigames/minigameRules.hpp"
#include "game/reusables/minigames/quickTimeEventRules.hpp"
#include "game/reusables/minigames/scratchGameRules.hpp"
#include "game/reusables/minigames/spinGameRules.hpp"

namespace game {
namespace {

using minigames::Bonus;

// The limits 1/6, 1/2 and 5/6 are those of rounding 3u to the nearest whole number, so the bonuses
// are not equally likely: QuickTime and Scratch cover a sixth of the draws each, Lucky and Spin a
// third each. A draw exactly on a limit belongs to the upper bonus, which the 1e-9 cases pin from
// below.
TEST(MinigameRules, TheLauncherDrawsAQuarterStepAtEachSixth) {
    const std::pair<double, Bonus> cases[] = {
        {0.0, Bonus::QuickTime}, {1.0 / 6 - 1e-9, Bonus::QuickTime}, {1.0 / 6, Bonus::Lucky},
        {0.5 - 1e-9, Bonus::Lucky}, {0.5, Bonus::Spin}, {5.0 / 6 - 1e-9, Bonus::Spin},
        {5.0 / 6, Bonus::Scratch}, {0.999999, Bonus::Scratch}};
    for (auto [u, bonus] : cases) EXPECT_EQ(minigames::launcherBonus(u), bonus) << u;
}

// The tick counts up while the text shows 60 - tick, so tick 50 reads 00:10. Tick 61 stays at
// 00:00 instead of going negative.
TEST(MinigameRules, TheCountdownShowsAMinuteDownToZeroes) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "01", "00"}, {1, "00", "59"}, {50, "00", "10"}, {59, "00", "01"}, {60, "00", "00"}, {61, "00", "00"}};
    for (auto [tick, min, sec] : cases) {
        EXPECT_EQ(minigames::countdownText(tick).first, min) << tick;
        EXPECT_EQ(minigames::countdownText(tick).second, sec) << tick;
    }
}

// The winnings are the sum of the first n entries: 30 + 60 = 90 for two levels and 30 + 60 + 110 +
// 200 = 400 for four. The fee limit is inclusive, so exactly 200 coins are enough.
TEST(MinigameRules, WinningsAddTheLevelsWonAndTheFeeNeedsTwoHundred) {
    const std::array<int, 4> memory{30, 60, 110, 200};
    EXPECT_EQ(minigames::levelWinnings(memory, 0), 0);
    EXPECT_EQ(minigames::levelWinnings(memory, 2), 90);
    EXPECT_EQ(minigames::levelWinnings(memory, 4), 400);
    EXPECT_FALSE(minigames::canPayFee(199));
    EXPECT_TRUE(minigames::canPayFee(200));
}

// Prizes are numbered from 1, and the out-of-range number 0 gives 0 coins.
TEST(MinigameRules, LuckyPrizesAndRainLanes) {
    EXPECT_EQ(minigames::luckyPrize(1), 10);
    EXPECT_EQ(minigames::luckyPrize(6), 200);
    EXPECT_EQ(minigames::luckyPrize(0), 0);
    const auto lanes = minigames::rainLanes();
    EXPECT_EQ(lanes.front(), 35);
    EXPECT_EQ(lanes.back(), 1050);
}

TEST(SpinRules, CellsFollowTheTableAtEveryBoundary) {
    // v = floor(1000u + 0.5): the first v of each cell, and the one before it.
    const int firstV[] = {0, 10, 13, 213, 225, 245, 254, 304, 310, 410, 610, 640, 900};
    // The array holds 13 starts while the loop runs to kCells, so a cell added to the rules needs
    // its start added above, or the loop reads past the end. Cells differ widely in width: cell 2
    // takes v 13 to 212, cell 1 just 10 to 12.
    for (int c = 0; c < spin::kCells; ++c) {
        const double at = firstV[c] / 1000.0;
        EXPECT_EQ(spin::cell(at), c) << "v " << firstV[c];
        if (c > 0) {
            EXPECT_EQ(spin::cell((firstV[c] - 1) / 1000.0), c - 1) << "v " << firstV[c] - 1;
        }
    }
    // Here v is floor(999.999 + 0.5) = 1000, one above the highest thousandth, and it must still
    // land in the last cell.
    EXPECT_EQ(spin::cell(0.999999), 12);
    EXPECT_EQ(spin::cell(0.005), 0) << "v 5";
    EXPECT_EQ(spin::cell(0.011), 1) << "v 11";
}

TEST(SpinRules, PrizesTurnsAndTheStrip) {
    EXPECT_TRUE(spin::prize(0).scratchCards);
    EXPECT_EQ(spin::prize(0).amount, 10);
    EXPECT_EQ(spin::prize(1).amount, 5000);
    EXPECT_FALSE(spin::prize(1).scratchCards);
    EXPECT_TRUE(spin::prize(8).scratchCards);
    EXPECT_EQ(spin::prize(12).amount, 200);
    EXPECT_EQ(spin::turns(0.0), 3);
    EXPECT_EQ(spin::turns(0.25), 4);
    EXPECT_EQ(spin::turns(0.8), 5);
    // Cells lie 65 points apart, so the 13 cells make one turn of 845 points, and -805 + 845 = 40
    // is the strip's position a full turn after cell 0.
    EXPECT_EQ(spin::stripY(0), -805);
    EXPECT_EQ(spin::stripY(1), -740);
    EXPECT_EQ(spin::kStripTurn, 40);
    // Cell 0 is where a whole number of turns ends, so it needs no extra travel.
    EXPECT_EQ(spin::stretchSeconds(0), 0);
}

// Both limits are strict. The lever needs more than 5 points, so 265 fails and 266 passes. The
// pointer needs more than 10 points of strip travel with the flag true and more than 65, one cell,
// with it false.
TEST(SpinRules, TheLeverFollowsMovesOfMoreThanFivePointsDown) {
    EXPECT_FALSE(spin::leverAdvances(260, 265));
    EXPECT_TRUE(spin::leverAdvances(260, 266));
    EXPECT_FALSE(spin::leverAdvances(260, 200)) << "up never pulls";
    EXPECT_FALSE(spin::ticks(true, -805, -795));
    EXPECT_TRUE(spin::ticks(true, -805, -794));
    EXPECT_FALSE(spin::ticks(false, -805, -740));
    EXPECT_TRUE(spin::ticks(false, -805, -739));
}

TEST(ScratchRules, DrawsAtTheirBoundaries) {
    // The draw is rounded to hundredths as floor(100u + 0.5): 0.494 gives 49 and wins, 0.495 gives
    // 50 and loses. The limit therefore sits slightly below half.
    EXPECT_TRUE(scratch::wins(0.494));   // w 49
    EXPECT_FALSE(scratch::wins(0.495));  // w 50
    // First thousandth of each symbol from 1 up, checked together with the value just before it.
    // Symbol 1 takes 330 of them, while symbol 10, which pays 5000, starts at 997.
    const int firstV[] = {0, 330, 590, 790, 890, 940, 970, 982, 991, 997};
    for (int s = 1; s <= scratch::kSymbols; ++s) {
        EXPECT_EQ(scratch::winningSymbol(firstV[s - 1] / 1000.0), s);
        if (s > 1) {
            EXPECT_EQ(scratch::winningSymbol((firstV[s - 1] - 1) / 1000.0), s - 1);
        }
    }
    EXPECT_EQ(scratch::prize(1), 50);
    EXPECT_EQ(scratch::prize(10), 5000);
    EXPECT_EQ(scratch::winningPairs(0.49), 1);
    EXPECT_EQ(scratch::winningPairs(0.5), 2);
    EXPECT_EQ(scratch::losingPairs(0.49), 2);
    EXPECT_EQ(scratch::losingPairs(0.5), 3);
    EXPECT_EQ(scratch::teaser(0.24), 8);
    EXPECT_EQ(scratch::teaser(0.25), 9);
    EXPECT_EQ(scratch::teaser(0.75), 10);
}

TEST(ScratchRules, EveryLayoutShowsItsTripleOrItsTeaserAndTheRightPairs) {
    std::array<int, 10> symbols{};
    std::iota(symbols.begin(), symbols.end(), 1);
    std::array<int, 12> fields{};
    std::iota(fields.begin(), fields.end(), 0);
    // Reversing the order puts 11, 10 and 9 first, so a deal that ignored the field order and
    // filled from 0 would fail the checks below.
    std::reverse(fields.begin(), fields.end());
    struct Case {
        bool winning;
        // Each row fills 12 fields: 3 + 2 + 7 and 3 + 4 + 5 when winning, 4 + 8 and 6 + 6 when
        // losing. A winning card has d pairs beside its triple, but a losing card counts its
        // teaser among the d pairs. A losing d of 1 would need 11 different symbols out of ten, so
        // 2 is the least that works.
        int shown, d, triples, pairs, singles;
    } cases[] = {{true, 4, 1, 1, 1, 7}, {true, 10, 2, 1, 2, 5}, {false, 8, 2, 0, 2, 8}, {false, 10, 3, 0, 3, 6}};
    for (const Case& c : cases) {
        const scratch::Card card = scratch::deal(symbols, fields, c.winning, c.shown, c.d);
        std::map<int, int> counts;
        for (int s : card.symbol) ++counts[s];
        int triples = 0, pairs = 0, singles = 0;
        for (auto [s, k] : counts) {
            // A 0 here would mean a field that was left without a symbol.
            EXPECT_NE(s, 0);
            triples += k == 3;
            pairs += k == 2;
            singles += k == 1;
            EXPECT_LE(k, 3);
        }
        EXPECT_EQ(triples, c.triples) << c.d;
        EXPECT_EQ(pairs, c.pairs) << c.d;
        EXPECT_EQ(singles, c.singles) << c.d;
        // The shown symbol lies on the first fields of the order: 11, 10 (and 9).
        EXPECT_EQ(card.symbol[11], c.shown);
        EXPECT_EQ(card.symbol[10], c.shown);
        // A losing card marks its winners as -1, which matches no field.
        const std::array<int, 3> winners = c.winning ? std::array<int, 3>{11, 10, 9} : std::array<int, 3>{-1, -1, -1};
        EXPECT_EQ(card.winners, winners);
    }
}

TEST(QteRules, TransitionsNeverRepeatAKind) {
    using qte::Kind;
    // Three kinds can follow each kind, and the draw chooses between them. The order is not the
    // same for every row: after MultiTap the low draw gives Swipe and the middle one Tap, where
    // after MultiTouch Tap comes before Swipe.
    const std::tuple<Kind, double, Kind> cases[] = {
        {Kind::Tap, 0.0, Kind::Swipe}, {Kind::Tap, 0.5, Kind::MultiTap}, {Kind::Tap, 0.75, Kind::MultiTouch},
        {Kind::Swipe, 0.2, Kind::Tap}, {Kind::Swipe, 0.3, Kind::MultiTap}, {Kind::Swipe, 0.9, Kind::MultiTouch},
        {Kind::MultiTap, 0.0, Kind::Swipe}, {Kind::MultiTap, 0.25, Kind::Tap}, {Kind::MultiTap, 0.8, Kind::MultiTouch},
        {Kind::MultiTouch, 0.1, Kind::Tap}, {Kind::MultiTouch, 0.6, Kind::Swipe}, {Kind::MultiTouch, 0.99, Kind::MultiTap}};
    for (auto [prev, u, next] : cases) {
        EXPECT_EQ(qte::nextKind(prev, u), next);
        EXPECT_NE(qte::nextKind(prev, u), prev);
    }
}

TEST(QteRules, SpeedsByEventsFinished) {
    // Columns are events finished, balloon rise, swipe leg, box fall and multi-touch limit. Fall
    // is 1.5 - 0.1n seconds and the limit 4000 - 200n ms, so n = 5 gives 1.0 and 3000. Rise drops
    // in steps at 1 and 6. A game has ten events, so 9 is the count during the last one.
    const std::tuple<int, double, double, double, double> cases[] = {
        {0, 4, 2, 1.5, 4000}, {1, 3, 1, 1.4, 3800}, {5, 3, 1, 1.0, 3000}, {6, 2, 1, 0.9, 2800}, {9, 2, 1, 0.6, 2200}};
    for (auto [n, rise, leg, fall, limit] : cases) {
        EXPECT_EQ(qte::tapRiseSeconds(n), rise) << n;
        EXPECT_EQ(qte::legSeconds(n), leg) << n;
        // Tenths have no exact binary form, so this column is compared with a tolerance.
        EXPECT_DOUBLE_EQ(qte::boxFallSeconds(n), fall) << n;
        EXPECT_EQ(qte::multiTouchLimitMs(n), limit) << n;
    }
}

TEST(QteRules, ColumnsCirclesTiltsAndTheZigZag) {
    EXPECT_EQ(qte::columnX(0), 120);
    EXPECT_EQ(qte::columnX(3), 810);
    EXPECT_EQ(qte::balloonCount(0.24), 1);
    EXPECT_EQ(qte::balloonCount(0.5), 2);
    EXPECT_EQ(qte::balloonCount(0.8), 3);
    EXPECT_EQ(qte::circleY(qte::circleStep(0.0)), 335);
    EXPECT_EQ(qte::circleY(qte::circleStep(0.9)), 275);
    // The first draw sets the size of the tilt and the second its direction: 0.7 turns it
    // negative, 0.0 and 0.2 leave it positive.
    EXPECT_EQ(qte::tilt(0.0, 0.0), 15);
    EXPECT_EQ(qte::tilt(0.5, 0.7), -45) << "45 degrees anticlockwise";
    EXPECT_EQ(qte::tilt(0.99, 0.2), 60);
    // From 730: six legs, the last straight up to the end.
    double x = 120, y = qte::kStartY;
    std::vector<double> ys;
    // The loop ends on the last flag alone. Five legs of 150 points bring y from 730 to -20, and
    // the sixth goes to -335.
    for (;;) {
        const qte::Leg leg = qte::nextLeg(x, y);
        ys.push_back(leg.y);
        x = leg.x;
        y = leg.y;
        if (leg.last) break;
    }
    EXPECT_EQ(ys, (std::vector<double>{580, 430, 280, 130, -20, -335}));
    // The next x depends on the side the leg starts from: 120 goes across to 800, and 800 comes
    // back to 130, not to the starting 120.
    EXPECT_EQ(qte::nextLeg(120, 580).x, 800);
    EXPECT_EQ(qte::nextLeg(800, 580).x, 130);
}

}  // namespace
}  // namespace game
