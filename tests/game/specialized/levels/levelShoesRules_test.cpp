/*
 * Checks the rules of the Shoes level as plain values, with no stage or clock: which type and form
 * a theme takes, how draws become a theme, notes or a bonus, which designs a part lists, and how
 * the panel and the set of parts change state. Draws are passed in as arguments, so the expected
 * results can be worked out by hand. The theme decides whether a pair is accepted, and that answer
 * decides whether note 0 needs a draw.
 */
#include "game/specialized/levels/levelShoesRules.hpp"

#include <gtest/gtest.h>

#include "game/specialized/levels/stationLevelRules.hpp"

namespace game::shoes {
namespace {

TEST(ShoesThemes, EachThemeAcceptsItsPairsOnly) {
    // (theme, type, form) from 0, as the panel gives them.
    struct Case {
        int theme, type, form;
        bool ok;
    };
    const Case cases[] = {
        {0, Sneakers, 3, true},  {0, Sneakers, 4, true},  {0, Sneakers, 2, false}, {0, Heels, 3, false},
        {1, Heels, 3, true},     {1, Heels, 4, true},     {1, Boots, 5, true},     {1, Sneakers, 5, false},
        {2, Heels, 0, true},     {2, Boots, 2, true},     {2, Boots, 0, false},    {3, Heels, 5, true},
        {3, Heels, 4, false},    {4, Heels, 1, true},     {4, Heels, 2, true},     {5, Sneakers, 0, true},
        {5, Sneakers, 2, true},  {5, Sneakers, 1, false}, {6, Sneakers, 1, true},  {6, Sneakers, 5, true},
        {6, Heels, 5, true},     {6, Boots, 0, true},     {7, Sneakers, 0, true},  {7, Heels, 2, true},
        {7, Heels, 3, true},     {7, Boots, 3, true},     {7, Boots, 4, true},     {7, Boots, 5, false},
        {8, Heels, 1, true},     {8, Heels, 0, false},    {8, Boots, 1, false},    {9, Heels, 0, true},
        {9, Heels, 4, true},     {9, Boots, 1, true},     {9, Boots, 2, true},     {9, Sneakers, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accepted(c.theme, c.type, c.form), c.ok) << c.theme << "/" << c.type << "/" << c.form;
    // accepted() answers the same for a pair listed once or twice, so only the size shows that the
    // repeat is kept.
    EXPECT_EQ(acceptedPairs(8).size(), 2U) << "theme 8 lists its one pair twice";
}

TEST(ShoesThemes, DrawRoundsHalfUp) {
    // The values fit round(r * 9): 0.05 gives 0.45 and so 0, while 0.0556 gives 0.5004 and so 1.
    // Themes 0 and 9 thus get half the share of the others.
    EXPECT_EQ(drawTheme(0.05), 0);
    EXPECT_EQ(drawTheme(0.0556), 1);
    EXPECT_EQ(drawTheme(0.9), 8);
    EXPECT_EQ(drawTheme(0.99999), 9);
}

TEST(ShoesNotes, AcceptedPairIsFiveWithoutADrawElseOnePlusThreeR) {
    struct Case {
        int theme, type, form;
        double r0, r1;
        const char *n0, *n1, *n2;
    };
    // Note 0 is 5 for an accepted pair, else 1 + 3 * r0; note 1 is 2 + 3 * r1; note 2 is the mean
    // of the two after rounding. In the last row 2.1 and 4.0 give 3.05 and so 3.1, where the
    // unrounded 2.05 and 3.95 would give 3.0.
    const Case cases[] = {
        {0, Sneakers, 3, 0.99, 0.6, "5", "3.8", "4.4"},  // r0 is not used
        {1, Boots, 5, 0.0, 0.0, "5", "2.0", "3.5"},      // a full match keeps note 2 green
        {8, Heels, 2, 0.5, 0.1, "2.5", "2.3", "2.4"},
        {8, Heels, 2, 0.0, 0.0, "1.0", "2.0", "1.5"},
        {8, Heels, 2, 0.99999, 0.99999, "4.0", "5.0", "4.5"},
        {3, Sneakers, 0, 0.35, 0.65, "2.1", "4.0", "3.1"},  // 2.05 and 3.95 round half up
    };
    for (const Case& c : cases) {
        // A drawn note 0 stops at 4.0 and keeps its decimal, so the text "5" can only mean an
        // accepted pair.
        EXPECT_EQ(noteZeroDraws(c.theme, c.type, c.form), std::string(c.n0) != "5");
        const Notes n = computeNotes(c.theme, c.type, c.form, c.r0, c.r1);
        EXPECT_EQ(n.text[0], c.n0) << c.theme;
        EXPECT_EQ(n.text[1], c.n1) << c.theme;
        EXPECT_EQ(n.text[2], c.n2) << c.theme;
        EXPECT_EQ(n.note0Number, std::string(c.n0) == "5");
    }
    EXPECT_TRUE(levels::goodNote(computeNotes(0, Sneakers, 3, 0, 0).value[2]));
}

TEST(ShoesLists, APartListsTheFiveDesignsOfItsForm) {
    EXPECT_EQ(firstEntry(0), 0);
    EXPECT_EQ(firstEntry(3), 15);
    EXPECT_EQ(itemIndex(3, 0), 15);
    EXPECT_EQ(itemIndex(5, 4), 29);
    // Symbols are numbered from 1 and indices from 0, so index 2 of Boots is boots3.
    EXPECT_EQ(listSymbol(Sneakers, 0), "level_shoes_adidas1");
    EXPECT_EQ(listSymbol(Boots, 2), "level_shoes_boots3");
    EXPECT_EQ(listSymbol(Heels, 1), "level_shoes_heels2");
}

TEST(ShoesPanel, FirstFormPlaysAtOnceLaterFormsWaitForDone) {
    Panel p;
    EXPECT_EQ(p.state, 1);
    EXPECT_FALSE(p.backShown);
    p.chooseType(Boots);
    EXPECT_EQ(p.state, 2);
    EXPECT_TRUE(p.backShown);
    // Going back with no form chosen does not use up the first choice: the next chooseForm still
    // answers Play.
    p.goBack();
    EXPECT_EQ(p.state, 1);
    EXPECT_FALSE(p.backShown);
    p.chooseType(Heels);
    EXPECT_EQ(p.chooseForm(1), Panel::Next::Play);
    EXPECT_FALSE(p.doneShown);
    // Back to the panel from play: as it was left, Done hidden until a form is chosen.
    p.reopen();
    EXPECT_EQ(p.state, 2);
    EXPECT_EQ(p.type, Heels);
    EXPECT_FALSE(p.doneShown);
    EXPECT_EQ(p.chooseForm(1), Panel::Next::AwaitDone) << "the same form again";
    EXPECT_TRUE(p.doneShown);
    p.goBack();
    EXPECT_FALSE(p.doneShown);
    p.chooseType(Sneakers);
    EXPECT_EQ(p.chooseForm(4), Panel::Next::AwaitDone);
    EXPECT_EQ(p.form, 4);
}

TEST(ShoesParts, DoneNeedsAllThreeAndAPartSetTwiceCountsOnce) {
    Parts parts;
    // Three calls but only two parts: a plain count of calls would report complete here.
    parts.put(0);
    parts.put(0);
    parts.put(1);
    EXPECT_FALSE(parts.complete());
    parts.put(2);
    EXPECT_TRUE(parts.complete());
    parts.clear();
    EXPECT_FALSE(parts.complete());
    parts.put(7);  // not a part
    EXPECT_FALSE(parts.set[0] || parts.set[1] || parts.set[2]);
}

TEST(StationBonus, ThresholdsOfShoesJewelryWatches) {
    // k = round(r * 99): k 19 starts a Shoes bonus, 20 does not.
    EXPECT_TRUE(levels::bonusDrawn(19.0 / 99, kBonusThreshold));
    EXPECT_FALSE(levels::bonusDrawn(20.0 / 99, kBonusThreshold));
}

}  // namespace
}  // namespace game::shoes
