/*
 * Checks the shop's rules as plain functions, with no panel: page to symbol and button count,
 * bought level to price tags, and a tapped good plus the coins to a choice. Tables of inputs and
 * wanted results put a limit and the value next to it in neighbouring rows. For stations the
 * functions form a chain: stationLevelEntries gives the entries, levelButton turns one into text
 * and tappability, and chooseLevel decides with both. The last test needs a record, for reading
 * and marking its price table.
 */
#include "game/reusables/shopRules.hpp"

#include <gtest/gtest.h>

#include "engine/store/Record.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveRecord.hpp"

namespace game::shop {
namespace {

using nlohmann::json;
using Kind = ItemEntry::Kind;

TEST(ShopPages, EveryPageNamesItsSymbolAndCount) {
    struct Case {
        Page page;
        std::string_view symbol;
        int count;
    };
    // The last three rows lie outside the page tree and give an empty symbol and 0 buttons: a
    // ninth decoration kind, a group 4 of item kind 3, and a third level under Wedding, which has
    // none.
    const Case cases[] = {
        {{0, 0, 0, 0}, "cat_dec", 8},         {{1, 0, 0, 0}, "cat_statii", 5},
        {{2, 0, 0, 0}, "cat_elem", 5},        {{0, 1, 0, 0}, "cat_flori", 20},
        {{0, 1, 1, 0}, "cat_statui", 24},     {{0, 1, 2, 0}, "cat_tablouri", 10},
        {{0, 1, 6, 0}, "cat_podele", 12},     {{0, 1, 7, 0}, "cat_pereti", 20},
        {{1, 1, 3, 0}, "cat_st_ped", 5},      {{2, 1, 0, 0}, "cat_hair_cat", 7},
        {{2, 1, 0, 1}, "cat_make_cat", 3},    {{2, 1, 0, 2}, "cat_mani_cat", 4},
        {{2, 1, 0, 4}, "cat_wedd_el", 25},    {{2, 2, 3, 0}, "cat_pants_el", 32},
        {{2, 2, 0, 3}, "cat_acc_el", 45},     {{2, 2, 2, 3}, "cat_shape_el", 33},
        {{2, 2, 0, 2}, "cat_arrow_el", 5},    {{2, 2, 1, 1}, "cat_boots_el", 30},
        {{0, 1, 8, 0}, "", 0},                {{2, 2, 4, 3}, "", 0},
        {{2, 2, 0, 4}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol));
        EXPECT_EQ(pageSymbol(c.page), c.symbol);
        EXPECT_EQ(pageCount(c.page), c.count);
    }
    EXPECT_EQ(itemGroupOf({2, 1, 3, 4}), 0) << "Wedding's items are its group 0";
    EXPECT_EQ(itemGroupOf({2, 2, 3, 1}), 3);
}

TEST(ShopPages, FirstPageFollowsTutorialThenStationThenDecorations) {
    struct Case {
        bool tutorial;
        int step;
        bool statieBol;
        int statie;
        Page want;
    };
    // Tutorial steps 0 and 1 open the Shoes station, 2 and 3 the flowers, even with a station set.
    // Outside the tutorial the station counts just while statieBol is true, and a number past the
    // end is cut to the last one, 9 to 4.
    const Case cases[] = {
        {true, 0, false, 0, {1, 1, 1, 0}}, {true, 1, true, 3, {1, 1, 1, 0}},
        {true, 2, false, 0, {0, 1, 0, 0}}, {true, 3, false, 0, {0, 1, 0, 0}},
        {false, 1, true, 3, {1, 1, 3, 0}}, {false, 0, false, 3, {0, 0, 0, 0}},
        {false, 0, true, 9, {1, 1, 4, 0}},
    };
    for (const Case& c : cases) {
        const Page p = firstPage(c.tutorial, c.step, c.statieBol, c.statie);
        EXPECT_EQ(p.cat, c.want.cat);
        EXPECT_EQ(p.niv, c.want.niv);
        EXPECT_EQ(p.elem, c.want.elem);
    }
}

TEST(ShopStations, LevelPagesPerBoughtLevel) {
    // bought level → texts and tappability of levels 1-5 on the Dressup page
    struct Case {
        int bought;
        std::array<std::string_view, 5> texts;
        std::array<bool, 5> tappable;
    };
    const Case cases[] = {
        {0, {"1000", "3500", "4500", "6500", "7900"}, {true, true, true, true, true}},
        {1, {"owned", "3500", "4500", "6500", "7900"}, {false, true, true, true, true}},
        {3, {"", "", "owned", "6500", "7900"}, {false, false, false, true, true}},
        {5, {"", "", "", "", "owned"}, {false, false, false, false, false}},
        {9, {"1000", "3500", "4500", "6500", "7900"}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        const auto entries = stationLevelEntries(0, c.bought);
        for (int l = 0; l < 5; ++l) {
            const LevelButton b = levelButton(l, c.bought, entries[static_cast<std::size_t>(l)]);
            // Texts are compared for the real levels 0 to 5; past them the test asks just that
            // nothing is tappable and all five buttons are faded.
            if (c.bought <= 5) {
                EXPECT_EQ(b.text, c.texts[static_cast<std::size_t>(l)]);
            }
            EXPECT_EQ(b.tappable, c.tappable[static_cast<std::size_t>(l)]) << l;
            EXPECT_DOUBLE_EQ(b.alpha, l + 1 <= c.bought ? 0.6 : 1.0);
        }
    }
    EXPECT_EQ(stationLevelEntries(3, 0).front(), 2500);
    EXPECT_EQ(stationLevelEntries(4, 0).back(), 8900);
}

TEST(ShopStations, LevelChoiceNeedsNoConstructionAndTheCoins) {
    // Jewelry bought to level 3: level 5 may be taken directly
    const auto entries = stationLevelEntries(3, 3);
    struct Case {
        int level;
        int blockS;
        int coins;
        ChoiceResult want;
    };
    // Level indices count from 0, so 4 is level 5, sold above a bought level 3 without level 4.
    // 7899 coins are one short of 7900, construction refuses even with 99999 coins, and indices 2
    // and 0 are already bought.
    const Case cases[] = {
        {4, 0, 7900, {Choice::Chosen, 7900}}, {4, 0, 7899, {}},      {3, 0, 6500, {Choice::Chosen, 6500}},
        {3, 1, 99999, {}},                    {2, 0, 99999, {}},     {0, 0, 99999, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.blockS);
        const auto& e = entries[static_cast<std::size_t>(c.level)];
        // chooseLevel takes the button's text as well as the entry, so levelButton has to run
        // first.
        const LevelButton b = levelButton(c.level, 3, e);
        EXPECT_EQ(chooseLevel(e, b.text, c.blockS, c.coins), c.want);
    }
}

TEST(ShopChoices, GoodsAgainstCoinsOwnershipAndVideo) {
    const ItemEntry flower{Kind::Price, 30};
    const ItemEntry owned{Kind::Owned, 0};
    const ItemEntry video{Kind::Video, 0};
    // The arguments are kind, index, entry, coins and the frame now shown. An empty ChoiceResult
    // means the tap does nothing.
    EXPECT_EQ(chooseDecoration(0, 0, flower, 29, 1), ChoiceResult{});
    EXPECT_EQ(chooseDecoration(0, 0, flower, 30, 1), (ChoiceResult{Choice::Chosen, 30}));
    EXPECT_EQ(chooseDecoration(1, 0, owned, 999, 1), ChoiceResult{}) << "placed kinds are never owned";
    EXPECT_EQ(chooseDecoration(6, 1, {Kind::Price, 200}, 200, 1), (ChoiceResult{Choice::Chosen, 200}));
    // Style 0 is frame 1: with frame 2 on show it is switched to for free, with frame 1 there is
    // nothing to do.
    EXPECT_EQ(chooseDecoration(6, 0, owned, 0, 2), (ChoiceResult{Choice::SwitchStyle, 0}));
    EXPECT_EQ(chooseDecoration(6, 0, owned, 0, 1), ChoiceResult{}) << "the style already shown";
    EXPECT_EQ(chooseDecoration(8, 0, flower, 999, 1), ChoiceResult{});
    EXPECT_EQ(chooseItem(owned, 999, true), ChoiceResult{});
    EXPECT_EQ(chooseItem(video, 0, true), (ChoiceResult{Choice::ChosenVideo, 0}));
    EXPECT_EQ(chooseItem(video, 999, false), ChoiceResult{});
    EXPECT_EQ(chooseItem({Kind::Price, 100}, 99, true), ChoiceResult{});
    EXPECT_EQ(chooseItem({Kind::Price, 100}, 100, false), (ChoiceResult{Choice::Chosen, 100}));
}

TEST(ShopChoices, ItemButtonsShowPriceOrVideoControl) {
    const ItemButton coin = itemButton({Kind::Price, 250}, true);
    EXPECT_TRUE(coin.priceShown);
    EXPECT_EQ(coin.priceText, "250");
    EXPECT_FALSE(coin.videoShown);
    EXPECT_EQ(itemButton({Kind::Owned, 0}, false).priceText, "owned");
    const ItemButton ready = itemButton({Kind::Video, 0}, true);
    EXPECT_FALSE(ready.priceShown);
    EXPECT_TRUE(ready.videoShown);
    EXPECT_EQ(ready.videoState, 1);
    EXPECT_TRUE(ready.pictureShown);
    const ItemButton none = itemButton({Kind::Video, 0}, false);
    EXPECT_EQ(none.videoState, 2);
    EXPECT_FALSE(none.pictureShown);
}

TEST(ShopChoices, PriceTagsShowTheCoinBesidePricesAndFadeTheDearOnes) {
    struct Case {
        std::string_view text;
        bool shown;
        int coins;
        PriceLook look;
    };
    // A price equal to the coins is still in reach, and 0 counts as a price. Text that is not a
    // whole number from 0 up, such as -5, 12a or a number too long for an int, gets no coin and no
    // fading.
    const Case cases[] = {
        {"60", true, 100, {true, 1}},
        {"100", true, 100, {true, 1}},
        {"101", true, 100, {true, kDearAlpha}},
        {"0", true, 0, {true, 1}},
        {"owned", true, 0, {false, 1}},
        {"", true, 0, {false, 1}},
        {"60", false, 100, {false, 1}},  // a video item's hidden tag
        {"-5", true, 100, {false, 1}},
        {"12a", true, 100, {false, 1}},
        {"99999999999999999999", true, 100, {false, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(priceLook(c.text, c.shown, c.coins), c.look) << c.text << " " << c.coins;
}

TEST(ShopChoices, TapRuleIsBelowTheLimit) {
    EXPECT_TRUE(countsAsTap(1000, 1149));
    EXPECT_FALSE(countsAsTap(1000, 1150));
    EXPECT_TRUE(countsAsTap(1000, 1099, 100));
    EXPECT_FALSE(countsAsTap(1000, 1100, 100));
    // The spelling is that of the task type in the record, so it must match letter for letter.
    // Kind 2 is placed and not a style, so it has no type here.
    EXPECT_EQ(styleTaskType(5), "Enterance");
    EXPECT_EQ(styleTaskType(2), "");
}

TEST(DecorationPrices, ReadAndOwnKeepTheRestOfTheTable) {
    eng::Record rec("GuestDressup");
    fillPriceTables(rec);
    EXPECT_EQ(readDecEntry(rec, 6, 0).kind, Kind::Owned);
    EXPECT_EQ(readDecEntry(rec, 6, 1).price, 200);
    setDecOwned(rec, 6, 1);
    EXPECT_EQ((*rec.get("_arrPretDec"))[6][1], "owned");
    EXPECT_EQ((*rec.get("_arrPretDec"))[6][2], 500);

    // Short, mistyped and absent tables read as a new record's; owning keeps stored entries.
    rec.set("_arrPretDec", json::array({json::array({77}), "junk"}));
    EXPECT_EQ(readDecEntry(rec, 0, 0).price, 77);
    EXPECT_EQ(readDecEntry(rec, 0, 1).price, 150);
    EXPECT_EQ(readDecEntry(rec, 1, 0).price, 60);
    // An entry outside the table reads as the largest int, a price that keeps it out of reach in
    // practice.
    EXPECT_EQ(readDecEntry(rec, 9, 0).price, std::numeric_limits<int>::max());
    // Marking an entry also fills the damaged table up with default values, and stored ones such
    // as 77 are kept.
    setDecOwned(rec, 3, 2);
    const json& t = *rec.get("_arrPretDec");
    EXPECT_EQ(t[0][0], 77);
    EXPECT_EQ(t[3][2], "owned");
    EXPECT_EQ(t[3][1], 1000);
    setDecOwned(rec, 3, 99);  // outside the table: nothing
    EXPECT_EQ((*rec.get("_arrPretDec"))[3].size(), 5u);
}

}  // namespace
}  // namespace game::shop
