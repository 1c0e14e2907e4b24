/*
 * Checks the rules of the dress-up level, and the ones kept in the station rules, as plain
 * functions without an engine. Random draws are passed in as numbers from 0 to 1, so each result
 * is fixed. An Outfit gathers what is put on, fittingCount compares it with a theme, and
 * computeNotes turns that count and four draws into the three notes.
 */
#include "game/specialized/levels/levelDressupRules.hpp"

#include <gtest/gtest.h>

#include "game/specialized/levels/stationLevelRules.hpp"

namespace game::dressup {
namespace {

// The draw is multiplied by 9 and rounded: 0.0555 gives 0.4995, so 0, and 0.0556 gives 0.5004, so
// 1. Themes 0 and 9 get half an interval each, the others a full one.
TEST(DressupThemes, DrawRoundsHalfUpAndEndsComeHalfAsOften) {
    EXPECT_EQ(drawTheme(0.0), 0);
    EXPECT_EQ(drawTheme(0.0555), 0);
    EXPECT_EQ(drawTheme(0.0556), 1);
    EXPECT_EQ(drawTheme(0.57), 5);
    EXPECT_EQ(drawTheme(0.1), 1);
    EXPECT_EQ(drawTheme(0.99999), 9);
}

TEST(DressupThemes, ListsAndDashCategories) {
    struct Case {
        int theme, category, item;
        bool fits;
    };
    // Many rows come in pairs on either side of a list's edge or gap, such as dress 8 and 9 of
    // theme 2, with 36 fitting again further on.
    const Case cases[] = {
        {5, Dress, 1, true},    {5, Dress, 2, false},  // dash: only item 1
        {5, Shoes, 1, true},    {5, Shoes, 6, true},   {5, Shoes, 7, false},
        {1, Dress, 1, false},   {1, Dress, 5, true},   {1, Dress, 32, true},  {1, Dress, 33, false},
        {2, Dress, 8, true},    {2, Dress, 9, false},  {2, Dress, 36, true},
        {7, Pants, 20, true},   {7, Pants, 21, false}, {7, Skirt, 1, true},   {7, Skirt, 13, false},
        {9, Top, 1, true},      {9, Top, 2, false},    {6, Bag, 32, true},    {6, Bag, 31, false},
        {0, Shoes, 26, true},   {0, Shoes, 27, false}, {3, Bag, 27, true},    {8, Bag, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fits(c.theme, c.category, c.item), c.fits) << c.theme << "/" << c.category << "/" << c.item;
}

TEST(DressupOutfit, DoneNeedsShoesAndAFullBody) {
    Outfit o;
    o.putOn(Shoes, 1);
    EXPECT_FALSE(o.done) << "shoes alone";
    o.putOn(Top, 3);
    EXPECT_FALSE(o.done) << "a top without pants or a skirt";
    EXPECT_EQ(o.corp, 1);
    o.putOn(Skirt, 2);
    EXPECT_TRUE(o.done);
    // corp is 4 when the body is covered, by a dress or by a top with pants or a skirt, and 1
    // otherwise.
    EXPECT_EQ(o.corp, 4);
    o.putOn(Pants, 4);
    EXPECT_FALSE(o.worn[Skirt]) << "pants replace the skirt";
    EXPECT_TRUE(o.done);
    o.putOn(Dress, 7);
    EXPECT_FALSE(o.worn[Pants]);
    EXPECT_FALSE(o.worn[Top]);
    EXPECT_EQ(o.item[Pants], 4) << "hidden items keep their number";
    EXPECT_TRUE(o.done);
    // Pants over the dress, without a top: the body shows bare and Done goes.
    o.putOn(Pants, 5);
    // Pants take the dress off but do not bring back the top it had hidden, so the outfit is
    // incomplete again although shoes are still on.
    EXPECT_FALSE(o.worn[Dress]);
    EXPECT_EQ(o.corp, 1);
    EXPECT_FALSE(o.done);
    o.putOn(Bag, 3);
    o.putOn(Hat, 3);
    EXPECT_FALSE(o.done) << "accessories change nothing";
}

// The order of dressing must not matter: done is worked out again when the shoes come last.
TEST(DressupOutfit, DressFirstThenShoesShowsDone) {
    Outfit o;
    o.putOn(Dress, 1);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.corp, 4);
    o.putOn(Shoes, 1);
    EXPECT_TRUE(o.done);
}

TEST(DressupOutfit, LongPantsBringTheShoesForward) {
    // One outfit goes through both loops, so the second also shows that short pants undo the
    // effect of long ones.
    Outfit o;
    EXPECT_EQ(o.restackOrder(), (std::vector<int>{Dress, Pants, Skirt, Top}));
    for (int item : {9, 20, 25, 32}) {
        o.putOn(Pants, item);
        EXPECT_EQ(o.restackOrder(), std::vector<int>{Shoes}) << item;
    }
    for (int item : {8, 21, 24}) {
        o.putOn(Pants, item);
        EXPECT_EQ(o.restackOrder(), (std::vector<int>{Dress, Pants, Skirt, Top})) << item;
    }
}

TEST(DressupNotes, FittingCountsUnwornAndHiddenCategories) {
    Outfit o;
    o.putOn(Pants, 1);  // theme 5 has no pants: item 1 fits
    o.putOn(Top, 1);
    o.putOn(Dress, 2);  // hides both; dress 2 does not fit theme 5
    // Of the seven categories only the dress misses. The hidden pants and top still count by their
    // item numbers, and the untouched categories count as fitting.
    EXPECT_EQ(fittingCount(5, o), 6);
    o.putOn(Dress, 1);
    EXPECT_EQ(fittingCount(5, o), 7);
    Outfit wrong;
    wrong.putOn(Dress, 1);
    wrong.putOn(Shoes, 1);
    EXPECT_EQ(fittingCount(1, wrong), 5);
}

// The first two draws set how far the notes are shifted, the third the direction, and the fourth a
// base of 2 + 3 x draw. In the last row 2/7 x 5 = 1.43 - 0.3 shows 1.1, 3.5 - 0.3 shows 3.2, and
// their mean 2.15 shows 2.2.
TEST(DressupNotes, Table) {
    struct Case {
        int m;
        NoteDraws d;
        const char* n0;
        const char* n1;
        const char* n2;
    };
    const Case cases[] = {
        // A full match always loses d0: 4.7, 4.8 or 4.9.
        {7, {0.8, 0.8, 0.8, 0.8}, "4.7", "4.7", "4.7"},
        {7, {0.1, 0.1, 0.9, 0.0}, "4.9", "2.1", "3.5"},
        {7, {0.5, 0.5, 0.1, 1.0 - 1e-12}, "4.8", "4.8", "4.8"},
        // 5/7 x 5 = 3.57 - 0.1; 2.06 - 0.1; the mean of the shown 3.5 and 2.0 rounds up to 2.8.
        {5, {0.02, 0.02, 0.02, 0.02}, "3.5", "2.0", "2.8"},
        {5, {0.02, 0.02, 0.6, 0.02}, "3.7", "2.2", "3.0"},
        {2, {0.9, 0.9, 0.0, 0.5}, "1.1", "3.2", "2.2"},
    };
    for (const Case& c : cases) {
        const Notes n = computeNotes(c.m, c.d);
        EXPECT_EQ(n.text[0], c.n0) << c.m;
        EXPECT_EQ(n.text[1], c.n1) << c.m;
        EXPECT_EQ(n.text[2], c.n2) << c.m;
    }
}

}  // namespace
}  // namespace game::dressup

namespace game::levels {
namespace {

// The arguments are press time, press position, release time and release position. Either limit is
// enough to pass, both are strict, and the distance counts in both directions.
TEST(LevelRules, TapTestAt150MsAnd10Points) {
    EXPECT_TRUE(passesTapTest(0, 100, 149, 300));    // a flick, however far
    EXPECT_FALSE(passesTapTest(0, 100, 150, 110));   // slow and 10 points
    EXPECT_TRUE(passesTapTest(0, 100, 1000, 109.9)); // held, within 10 points
    EXPECT_TRUE(passesTapTest(0, 100, 1000, 90.1));
    EXPECT_FALSE(passesTapTest(0, 100, 1000, 90));
}

// k is the draw times 99, rounded, and must be strictly below the threshold. A threshold of 0
// therefore never gives a bonus, even for k = 0.
TEST(LevelRules, BonusBelowThreshold) {
    EXPECT_TRUE(bonusDrawn(29.49 / 99, 30));   // k = 29
    EXPECT_FALSE(bonusDrawn(29.51 / 99, 30));  // k = 30
    EXPECT_TRUE(bonusDrawn(0.1, 30));          // k = 10
    EXPECT_FALSE(bonusDrawn(0.6, 30));
    EXPECT_FALSE(bonusDrawn(0.0, 0));
}

// Rounding is done once, half up: 3.449 gives 3.4 and does not climb to 3.5 by way of 3.45.
TEST(LevelRules, NoteTextAndColourLimit) {
    EXPECT_EQ(noteText(5), "5.0");
    EXPECT_EQ(noteText(2.75), "2.8");
    EXPECT_EQ(noteText((4.7 + 4.8) / 2), "4.8");
    EXPECT_EQ(noteText(3.449), "3.4");
    EXPECT_FALSE(goodNote(3.4));
    EXPECT_TRUE(goodNote(3.5));
}

// Both lists hold positions counted from 0, each in rising order, so items keep their relative
// order within owned and unowned.
TEST(LevelRules, ListOrderOwnedFirst) {
    const ListOrder o = listOrder({false, true, false, true, true});
    EXPECT_EQ(o.obtinute, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(o.cumparat, (std::vector<int>{0, 2}));
    EXPECT_TRUE(listOrder({false, false}).obtinute.empty());
}

}  // namespace
}  // namespace game::levels
