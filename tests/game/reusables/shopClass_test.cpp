/*
 * Drives the shop panel with simulated presses and clicks and checks the page shown, its price
 * tags, the choice left in the lobby's variables and what is written to the save record.
 * shopFixture describes a panel and its tree of pages, ShopHarness puts them on a lobby and opens
 * the controller, and TutorialShop runs ShopHall over a built lobby. A choice runs in a set order:
 * a tap raises CloseShop and holds the page, puneValoriShop records the choice or resetValoriShop
 * undoes it, and holdPage(false) lets the page answer again.
 */
#include "game/reusables/shopClass.hpp"

#include <gtest/gtest.h>

#include "../specialized/LobbyHarness.hpp"
#include "engine/ui/ScrollPane.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/shopRules.hpp"
#include "game/specialized/DressupGameShop.hpp"

namespace game {
namespace {

using namespace game::testing;
using nlohmann::json;

// A panel with every child the shop names, and every page with its buttons, on art-less
// fixture symbols.
json shopFixture() {
    json s;
    s["TTab"] = states(2);
    s["TArrow"] = states(3);
    s["TWatch"] = states(2, json::array({child("picture"), text("txtWatch")}));
    s["TCard"] = states(1, json::array({text("txtPret"), child("btWatch", "TWatch"), child("pic", "TState5"),
                                        child("mcCoin", "TState5")}));
    s["TShop"] = states(1, json::array({child("bt_dec", "TTab"), child("bt_st", "TTab"), child("bt_el", "TTab"),
                                        child("bt_back", "TState5"), child("bt_close", "TState5"),
                                        child("scrollMc"), child("sliderMc", "TState5"),
                                        child("mcSageata", "TArrow")}));
    const auto page = [&](std::string_view name, int n) {
        json bts = json::array();
        for (int i = 0; i < n; ++i) bts.push_back(child("bt_" + std::to_string(i), "TCard", 136.0 * (i / 2), 132.0 * (i % 2)));
        s[std::string(name)] = states(1, bts);
    };
    for (int cat = 0; cat < 3; ++cat) {
        page(shop::pageSymbol({cat, 0, 0, 0}), shop::kNrCat[static_cast<std::size_t>(cat)]);
        for (int e = 0; e < shop::kNrCat[static_cast<std::size_t>(cat)]; ++e) {
            // The button index goes into a different field by category: decorations and stations
            // take it as the third, items as the fourth, because there the third is kept for the
            // item group.
            const shop::Page second = cat == 2 ? shop::Page{2, 1, 0, e} : shop::Page{cat, 1, e, 0};
            page(shop::pageSymbol(second), shop::pageCount(second));
            // Item kind 4, Wedding, lists its goods on the second level already, so just kinds 0
            // to 3 get pages of a third level.
            if (cat == 2 && e < 4)
                for (int g = 0; g < shop::kNrSubCat[static_cast<std::size_t>(e)]; ++g)
                    page(shop::pageSymbol({2, 2, g, e}), shop::pageCount({2, 2, g, e}));
        }
    }
    return {{"symbols", s}};
}

// A lobby with the shop's panel on its root and a filled save record. The controller is made by
// open() and not here, so a test can first change the record and the variables that decide the
// opening page.
struct ShopHarness : LobbyHarness {
    explicit ShopHarness(json record = playedRecord()) : LobbyHarness(std::move(record)) {
        // The game's own shop art is parsed first, so the fixture's pages stand in for it.
        (void)engine->library().loadAllLater();
        // The temporary stream closes the file at the end of this statement, so the manifest is
        // complete on disk when the next one reads it.
        std::ofstream(dataDir / "shop_fixture.json") << shopFixture().dump();
        (void)engine->library().loadManifest(dataDir / "shop_fixture.json");
        root->addChild(engine->library().create("TShop", "mcShop"));
        fillSaveRecord(*rec, 1);
        vars->_mcPunctaj = hud("mcPunctaj");
        // The order is that of the style kinds 3 to 7, so the list index is kind - 3: Floor is
        // kind 6 and finds podea at index 3.
        for (const char* n : {"receptie", "scaune", "usa", "podea", "pereti"})
            vars->_arrElemente2Lobby.emplace_back(hall(n));
        for (const char* n : {"statie_hair", "statie_make", "statie_mani", "statie_pedi", "statie_sol"})
            vars->_arrStatiiLobby.emplace_back(hall(n));
        closes = 0;
    }
    // Call this after the record and variables are set, since the opening page is picked from
    // them. The root takes over the controller and `shop` just points at it. The listeners count
    // events raised after opening.
    shopClass& open() {
        shop = &root->add(std::make_unique<shopClass>(*engine, *vars, *root));
        shop->enableShop();
        closeToken = shop->on(shopClass::CloseShop, [this](eng::Event&) { ++closes; });
        taskToken = shop->on(shopClass::VerificaTask, [this](eng::Event&) { ++verifies; });
        return *shop;
    }
    eng::Clip* panel() const { return root->child<eng::Clip>("mcShop"); }
    // The page on show is the scroll pane's content, so it is looked up anew on each call and
    // follows page changes. Without a pane, as before open(), the result is null; bt() and price()
    // need an opened shop.
    eng::Clip* page() const {
        auto* p = panel()->child<eng::ScrollPane>("scrollMc");
        return p != nullptr ? dynamic_cast<eng::Clip*>(p->content()) : nullptr;
    }
    eng::Clip* bt(int i) const { return page()->child<eng::Clip>("bt_" + std::to_string(i)); }
    std::string price(int i) const { return textOf(bt(i), "txtPret"); }
    // A press on the panel and, `heldMs` later, the release that makes a click on button i.
    void tapButton(int i, double heldMs = 50) {
        send(bt(i), eng::events::MouseDown);
        // The shop times the hold on the engine's clock, so moving that clock sets the hold to the
        // exact millisecond without waiting.
        engine->clock().advance(heldMs);
        send(bt(i), eng::events::Click);
    }
    // Tabs, back and close answer to the press alone, so no release follows, unlike the goods,
    // which need a click.
    void pressTab(const char* name) { send(panel()->childByName(name), eng::events::MouseDown); }
    void back() {
        pressTab("bt_back");
        send(panel()->childByName("bt_back"), eng::events::Click);
    }
    int coins() const { return rec->get("punctaj")->get<int>(); }

    shopClass* shop = nullptr;
    // Counts CloseShop, which is raised by a choice as well as by the close button, so a test that
    // must tell them apart looks at the variables too.
    int closes = 0;
    int verifies = 0;
    eng::ListenerToken closeToken;
    eng::ListenerToken taskToken;
};

TEST(Shop, OpensOnThePageOfTheTutorialStepTheStationOrTheDecorations) {
    struct Case {
        bool firstBol;
        int step;
        bool statieBol;
        int statie;
        std::string_view page;
        int tab;  // 0-2
        bool arrow;
        std::size_t taps;
    };
    // The second case sets a station, yet the tutorial wins and step 3 opens the flowers. The last
    // leaves statie at 3 but clears _statieBol, so the number is ignored and the decorations open.
    // The taps are 1 in the tutorial, 5 for a station with no level bought and 8 for the
    // decoration kinds.
    const Case cases[] = {
        {true, 1, false, 0, "cat_st_make", 1, true, 1},
        {true, 3, true, 2, "cat_flori", 0, true, 1},
        {false, 4, true, 3, "cat_st_ped", 1, false, 5},
        {false, 4, false, 3, "cat_dec", 0, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page));
        ShopHarness h({{"punctaj", 1000}, {"_firstBol", c.firstBol}, {"pasTutorial", c.step}});
        h.vars->_statieBol = c.statieBol;
        h.vars->_statie = c.statie;
        shopClass& shop = h.open();
        EXPECT_EQ(shop::pageSymbol(shop.page()), c.page);
        EXPECT_EQ(h.page()->name(), c.page);
        const char* tabs[] = {"bt_dec", "bt_st", "bt_el"};
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(h.panel()->child<eng::Clip>(tabs[t])->currentFrame(), t == c.tab ? 2 : 1);
        auto* arrow = h.panel()->child<eng::Clip>("mcSageata");
        EXPECT_EQ(arrow->visible(), c.arrow);
        EXPECT_EQ(arrow->isPlaying(), c.arrow);
        EXPECT_EQ(h.panel()->childAt(h.panel()->numChildren() - 1), arrow);
        EXPECT_FALSE(h.panel()->childByName("bt_back")->visible());
        EXPECT_FALSE(h.panel()->childByName("sliderMc")->visible());
        EXPECT_EQ(shop.tappable(), c.taps);
        // The tutorial's shop has no tabs, back or close.
        h.pressTab("bt_close");
        EXPECT_EQ(h.closes, c.firstBol ? 0 : 1);
    }
}

TEST(Shop, FreshRecordPricesAndStationPages) {
    ShopHarness h;
    h.rec->erase("_arrPretDec");
    h.rec->erase("_arrPretItems");
    h.open();
    EXPECT_TRUE(h.rec->has("_arrPretDec"));
    EXPECT_TRUE(h.rec->has("_arrPretItems"));
    h.tapButton(6);  // Floor
    EXPECT_EQ(h.page()->name(), "cat_podele");
    EXPECT_TRUE(h.panel()->childByName("bt_back")->visible());
    EXPECT_EQ(h.price(0), "owned");
    EXPECT_EQ(h.price(1), "200");

    h.pressTab("bt_st");
    EXPECT_EQ(h.page()->name(), "cat_statii");
    EXPECT_FALSE(h.panel()->childByName("bt_back")->visible());
    h.tapButton(0);
    EXPECT_EQ(h.price(0), "owned");
    EXPECT_DOUBLE_EQ(h.bt(0)->alpha(), 0.6);
    EXPECT_EQ(h.price(1), "3500");
    // Level 1 of this station is bought in the played record, so 5 - 1 = 4 levels can still be
    // tapped.
    EXPECT_EQ(h.shop->tappable(), 4u);
    h.pressTab("bt_back");
    EXPECT_EQ(h.page()->name(), "cat_statii");
}

TEST(Shop, TapRuleCountsReleasesBelow150Ms) {
    for (const auto& [held, chosen] : {std::pair{149.0, true}, std::pair{150.0, false}}) {
        ShopHarness h;
        h.open();
        // This tap keeps the default 50 ms and opens the flowers; just the next one, on the
        // 30-coin flower, is held for the time under test.
        h.tapButton(0);  // flowers
        h.tapButton(0, held);
        EXPECT_EQ(h.closes, chosen ? 1 : 0) << held;
        EXPECT_EQ(h.vars->_bolShop, chosen);
    }
}

TEST(Shop, CoinsAtPriceAndOneBelow) {
    for (const auto& [coins, chosen] : {std::pair{29, false}, std::pair{30, true}}) {
        ShopHarness h({{"punctaj", coins}, {"_firstBol", false}, {"pasTutorial", 4}});
        h.open();
        h.tapButton(0);
        h.tapButton(0);
        EXPECT_EQ(h.closes, chosen ? 1 : 0);
        EXPECT_EQ(h.page()->name(), "cat_flori") << "the page does not change";
        if (chosen) {
            EXPECT_EQ(h.vars->_pretOb, 30);
            EXPECT_EQ(h.vars->_cat, 0);
            EXPECT_EQ(h.vars->_tmpOb, 0);
        }
        EXPECT_EQ(h.textOf(h.hud("mcPunctaj"), "txtPunctaj"), std::to_string(coins));
    }
}

TEST(Shop, PricesTheCoinsDoNotReachAreFadedUntilTheyDo) {
    // 180 lies exactly on the third price, which proves that a price equal to the coins still
    // counts as within reach, while 200 is faded.
    ShopHarness h({{"punctaj", 180}, {"_firstBol", false}, {"pasTutorial", 4}});
    h.open();
    h.tapButton(0);  // flowers: 30, 150, 180, 200, ...
    const auto priceAlpha = [&](int i) { return h.bt(i)->childByName("txtPret")->alpha(); };
    const auto coin = [&](int i) { return h.bt(i)->childByName("mcCoin"); };
    for (int i : {0, 1, 2}) {
        EXPECT_DOUBLE_EQ(priceAlpha(i), 1) << i;
        EXPECT_TRUE(coin(i)->visible()) << i;
    }
    EXPECT_DOUBLE_EQ(priceAlpha(3), shop::kDearAlpha);
    EXPECT_DOUBLE_EQ(coin(3)->alpha(), shop::kDearAlpha);
    h.tapButton(3);
    EXPECT_EQ(h.closes, 0) << "fading changes no rule: a dear good is still not chosen";

    // Bought for 150: once the panel is back, 180 is out of reach too.
    h.tapButton(1);
    ASSERT_EQ(h.closes, 1);
    h.shop->puneValoriShop();
    // The shop leaves the coins to the lobby, so the test takes them itself: 180 - 150 = 30.
    h.rec->set("punctaj", 30);
    h.shop->holdPage(false);
    EXPECT_DOUBLE_EQ(priceAlpha(0), 1);
    EXPECT_DOUBLE_EQ(priceAlpha(1), shop::kDearAlpha);
    EXPECT_DOUBLE_EQ(priceAlpha(2), shop::kDearAlpha);

    // An owned style shows no coin; a price does.
    h.back();
    h.tapButton(6);  // Floor
    EXPECT_EQ(h.price(0), "owned");
    EXPECT_FALSE(coin(0)->visible());
    EXPECT_DOUBLE_EQ(priceAlpha(0), 1);
    EXPECT_TRUE(coin(1)->visible());
}

TEST(Shop, StylesPreviewRecordAndUndo) {
    ShopHarness h;
    h.open();
    h.tapButton(6);
    h.tapButton(1);  // Floor 1, 200 coins
    EXPECT_EQ(h.closes, 1);
    EXPECT_EQ(h.hall("podea")->currentFrame(), 2) << "previewed";
    // _frameAnt keeps the frame from before the preview, and resetValoriShop goes back to it when
    // the choice is dropped.
    EXPECT_EQ(h.vars->_frameAnt, 1);
    h.shop->resetValoriShop();
    EXPECT_EQ(h.hall("podea")->currentFrame(), 1);

    h.shop->holdPage(false);
    h.tapButton(1);
    h.shop->puneValoriShop();
    EXPECT_EQ(h.price(1), "owned");
    EXPECT_EQ((*h.rec->get("_arrPretDec"))[6][1], "owned");
    // Each entry is the frame of one style kind from 3 to 7. Floor is kind 6, so index 3 changes,
    // and style 1 is stored as frame 2.
    EXPECT_EQ(*h.rec->get("arrValElem2"), json({1, 1, 1, 2, 1}));
    EXPECT_EQ(h.coins(), 1500) << "the lobby takes the coins";

    // An owned style switches at once, free, and counts for its change task.
    h.shop->holdPage(false);
    h.rec->set("taskBol", true);
    h.rec->set("tipTask", "Floor");
    h.rec->set("nrTaskComplete", 0);
    const int closes = h.closes;
    h.tapButton(0);
    // Nothing has to be paid, so the switch raises no CloseShop; it goes into the record at once
    // and raises VerificaTask instead.
    EXPECT_EQ(h.closes, closes);
    EXPECT_EQ(h.hall("podea")->currentFrame(), 1);
    EXPECT_EQ(*h.rec->get("arrValElem2"), json({1, 1, 1, 1, 1}));
    EXPECT_EQ(h.rec->get("nrTaskComplete")->get<int>(), 1);
    EXPECT_EQ(h.verifies, 1);
    h.tapButton(0);  // the style shown: nothing
    EXPECT_EQ(h.verifies, 1);
}

// Station 3 is Jewelry, the fourth entry of each station list. `bought` is its highest level,
// `blockS` is 1 while it is under construction, and `tap` counts levels from 0.
TEST(Shop, StationLevelsByBoughtLevelAndConstruction) {
    struct Case {
        int bought;
        int blockS;
        int tap;
        bool chosen;
    };
    // With 9000 coins the price is not what refuses here. With level 3 bought, level 5 can be
    // taken directly, skipping level 4; the same tap fails under construction; level 3 is refused
    // because it is owned; and an unbought station sells its level 1.
    for (const Case c : {Case{3, 0, 4, true}, Case{3, 1, 4, false}, Case{3, 0, 2, false}, Case{0, 0, 0, true}}) {
        ShopHarness h({{"punctaj", 9000}, {"_firstBol", false}, {"pasTutorial", 4},
                       {"upgradeStation", {1, 0, 0, c.bought, 0}}, {"levelStation", {1, 0, 0, c.bought, 0}},
                       {"blockS", {0, 0, 0, c.blockS, 0}}, {"_arrTimp", json::array()}});
        h.vars->_statieBol = true;
        h.vars->_statie = 3;
        h.open();
        if (c.bought == 3) {
            // Levels below the bought one have a blank tag, the highest one bought says owned, and
            // those above show prices, which are the ones with a coin: indices 3 and 4.
            EXPECT_EQ(h.price(0), "");
            EXPECT_EQ(h.price(2), "owned");
            EXPECT_EQ(h.price(3), "6500");
            for (int l = 0; l < 5; ++l) EXPECT_EQ(h.bt(l)->childByName("mcCoin")->visible(), l >= 3) << l;
        }
        h.tapButton(c.tap);
        EXPECT_EQ(h.closes, c.chosen ? 1 : 0);
        if (!c.chosen) continue;
        h.shop->puneValoriShop();
        // Indices count from 0 and levels from 1: tapping index 4 buys level 5 and leaves 5 - 5 =
        // 0 levels tappable, tapping index 0 leaves 4.
        const int bought = c.tap + 1;
        EXPECT_EQ((*h.rec->get("upgradeStation"))[3], bought);
        EXPECT_EQ(h.vars->_arrPretStatii[3][static_cast<std::size_t>(c.tap)], "owned");
        for (int l = 0; l < bought; ++l) EXPECT_DOUBLE_EQ(h.bt(l)->alpha(), 0.6);
        EXPECT_EQ(h.price(c.tap), "owned");
        EXPECT_EQ(h.shop->tappable(), static_cast<std::size_t>(5 - bought));
    }
}

TEST(Shop, ItemsByCoinAndVideo) {
    ShopHarness h({{"punctaj", 1000}, {"_firstBol", false}, {"pasTutorial", 4}});
    h.vars->_videoBol = false;
    h.open();
    h.pressTab("bt_el");
    h.tapButton(2);  // Watches
    EXPECT_EQ(h.page()->name(), "cat_mani_cat");
    h.tapButton(1);  // belts
    EXPECT_EQ(h.page()->name(), "cat_belt_el");
    EXPECT_EQ(h.price(2), "100");
    // 5 is a video item: no video to be had, so its control is blank and the tap does nothing.
    auto* watch = h.bt(5)->child<eng::Clip>("btWatch");
    EXPECT_TRUE(watch->visible());
    EXPECT_EQ(watch->currentFrame(), 2);
    EXPECT_FALSE(h.bt(5)->childByName("txtPret")->visible());
    h.tapButton(5);
    EXPECT_EQ(h.closes, 0);
    EXPECT_FALSE(h.bt(2)->childByName("btWatch")->visible());

    h.tapButton(2);
    EXPECT_EQ(h.closes, 1);
    EXPECT_EQ(*h.vars->_tipOb, "bani");
    // _subCat is the item kind and _tmpElem its group; with the button index they form the path
    // [2][1][2] into _arrPretItems that puneValoriShop marks as owned.
    EXPECT_EQ(h.vars->_subCat, 2);
    EXPECT_EQ(h.vars->_tmpElem, 1);
    h.shop->puneValoriShop();
    EXPECT_EQ((*h.rec->get("_arrPretItems"))[2][1][2], "owned");
    EXPECT_EQ(h.price(2), "owned");

    // Held for the choice until the lobby slides the shop back in: back, the tabs and close
    // answer nothing, and the choice stays as it was made.
    h.pressTab("bt_back");
    h.pressTab("bt_dec");
    h.pressTab("bt_close");
    EXPECT_EQ(h.page()->name(), "cat_belt_el");
    EXPECT_EQ(h.vars->_cat, 2);
    EXPECT_EQ(h.closes, 1);
    h.shop->holdPage(false);
    h.pressTab("bt_back");
    EXPECT_EQ(h.page()->name(), "cat_mani_cat");
    h.pressTab("bt_back");
    EXPECT_EQ(h.page()->name(), "cat_elem");
}

TEST(Shop, WeddingItemsAreGroupZeroAndVideoItemsNeedAVideo) {
    ShopHarness h({{"punctaj", 1000}, {"_firstBol", false}, {"pasTutorial", 4}});
    h.vars->_videoBol = true;
    h.open();
    h.pressTab("bt_el");
    h.tapButton(4);
    EXPECT_EQ(h.page()->name(), "cat_wedd_el");
    auto* watch = h.bt(3)->child<eng::Clip>("btWatch");
    EXPECT_EQ(watch->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(watch->childAt(0)->alpha(), 1);
    h.tapButton(3);
    EXPECT_EQ(h.closes, 1);
    EXPECT_EQ(*h.vars->_tipOb, "video");
    // Its goods are stored as group 0, hence the path [4][0][3] in the price table.
    EXPECT_EQ(h.vars->_tmpElem, 0);
    EXPECT_EQ(h.vars->_subCat, 4);
    h.tapButton(5);
    EXPECT_EQ(h.closes, 1) << "a held page takes no second choice";
    h.shop->puneValoriShop();
    EXPECT_EQ((*h.rec->get("_arrPretItems"))[4][0][3], "owned");
    EXPECT_DOUBLE_EQ(watch->childAt(0)->alpha(), 0);
}

TEST(Shop, TutorialOffersOnlyTheFirstButton) {
    ShopHarness h({{"punctaj", 1000}, {"_firstBol", true}, {"pasTutorial", 1}});
    h.open();
    h.tapButton(1);
    EXPECT_EQ(h.closes, 0);
    h.tapButton(0);
    EXPECT_EQ(h.closes, 1);
    EXPECT_EQ(h.vars->_cat, 1);
    EXPECT_EQ(h.vars->_tmpElem, 1);
    EXPECT_EQ(h.vars->_pretOb, 1000);
    h.shop->puneValoriShop();
    // The tutorial buys the Shoes station while no task is current: its task goes.
    const auto types = h.rec->get("arrTipTask")->get<std::vector<std::string>>();
    EXPECT_EQ(std::count(types.begin(), types.end(), "Shoes Station"), 0);
}

TEST(Shop, WithoutItsPanelOnlyFillsThePriceTables) {
    ShopHarness h;
    h.rec->erase("_arrPretDec");
    h.rec->set("upgradeStation", json({1, 2, 0, 0, 0}));
    // The last argument switches the panel off. The constructor by itself then fills the tables;
    // enableShop is not called and the controller is not added to the root.
    shopClass quiet(*h.engine, *h.vars, *h.root, false);
    EXPECT_TRUE(h.rec->has("_arrPretDec"));
    EXPECT_EQ(h.vars->_arrPretStatii[1][1], "owned");
    EXPECT_EQ(h.vars->_arrPretStatii[1][0], 1000);
    EXPECT_EQ(h.panel()->child<eng::ScrollPane>("scrollMc"), nullptr) << "no page built";
}

// The lobby's side of the tutorial's two purchases, on a built lobby with the shop's panel.
struct TutorialShop : LobbyHarness {
    explicit TutorialShop(int step) : LobbyHarness({{"punctaj", 1000}, {"_firstBol", true}, {"pasTutorial", step}}) {
        (void)engine->library().loadAllLater();
        std::ofstream(dataDir / "shop_fixture.json") << shopFixture().dump();
        (void)engine->library().loadManifest(dataDir / "shop_fixture.json");
        root->addChild(engine->library().create("TShop", "mcShop"));
        for (const char* b : {"but_v", "but_x"}) hud("mcPlaca")->addChild(engine->library().create("TState5", b));
        build();
        // A fresh lobby resumes only the tutorial's first step; the step under test is put back.
        rec->set("_firstBol", true);
        rec->set("pasTutorial", step);
        addOn = std::make_unique<ShopHall>(LobbyContext{*engine, *vars, *root, {}, lobby}, *lobby);
    }
    eng::Clip* page() const {
        auto* p = hud("mcShop")->child<eng::ScrollPane>("scrollMc");
        return p != nullptr ? dynamic_cast<eng::Clip*>(p->content()) : nullptr;
    }
    // The clock does not move between press and click, so the hold is 0 ms and counts as a tap.
    void tapFirst() {
        auto* bt = page()->childByName("bt_0");
        send(bt, eng::events::MouseDown);
        send(bt, eng::events::Click);
    }
    // Destroyed before the LobbyHarness base, whose engine, variables, root and lobby it refers
    // to.
    std::unique_ptr<ShopHall> addOn;
};

TEST(ShopHall, TutorialOpensTheShoesStationAtOnce) {
    TutorialShop h(1);
    ASSERT_TRUE(h.addOn->take(LobbyStep::CumparaStatie, 1));
    EXPECT_EQ(h.page()->name(), "cat_st_make");
    EXPECT_FALSE(h.hud("btShop")->visible());
    h.tapFirst();
    EXPECT_TRUE(h.hud("mcPlaca")->visible());
    EXPECT_FALSE(h.hud("mcPlaca")->childByName("but_x")->visible()) << "no reject in the tutorial";
    // Accepting finishes the whole step in one go: level 1 is there without construction, the 1000
    // coins drop to 0, the tutorial moves from step 1 to 2 and the controller is taken off.
    LobbyHarness::send(h.hud("mcPlaca")->childByName("but_v"), eng::events::Click);
    EXPECT_EQ(*h.rec->get("levelStation"), json({1, 1, 0, 0, 0}));
    EXPECT_EQ(*h.rec->get("upgradeStation"), json({1, 1, 0, 0, 0}));
    EXPECT_EQ(*h.rec->get("blockS"), json({0, 0, 0, 0, 0})) << "no construction";
    EXPECT_EQ(h.hall("statie_make")->currentFrame(), 2);
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 0);
    EXPECT_EQ(h.rec->get("pasTutorial")->get<int>(), 2);
    EXPECT_DOUBLE_EQ(h.view->x(), 1250);
    EXPECT_DOUBLE_EQ(h.view->y(), 450);
    EXPECT_EQ(h.addOn->shop(), nullptr) << "the controller is removed";
    EXPECT_TRUE(h.hud("btShop")->visible());
}

TEST(ShopHall, TutorialFlowerBlinksAtItsViewAndIsPlacedWithoutReject) {
    TutorialShop h(3);
    // Step 3 has shown the first task, Place 0/1 Flower.
    h.rec->set("taskBol", true);
    h.rec->set("tipTask", "Flower");
    ASSERT_TRUE(h.addOn->take(LobbyStep::GoShop, -1));
    EXPECT_EQ(h.page()->name(), "cat_flori");
    h.tapFirst();
    h.frame();
    EXPECT_TRUE(h.addOn->blinking());
    EXPECT_DOUBLE_EQ(h.view->x(), 1250);
    EXPECT_DOUBLE_EQ(h.view->y(), 730);
    EXPECT_TRUE(h.hall("mcSageata")->visible());
    EXPECT_DOUBLE_EQ(h.hall("mcSageata")->x(), -625);
    EXPECT_DOUBLE_EQ(h.hall("statie_hair")->alpha(), 0.2);
    // Clicking the spot ends the blinking and shows the flower; the purchase itself is booked
    // after but_v is clicked.
    LobbyHarness::send(h.hall("f_0"), eng::events::Click);
    EXPECT_FALSE(h.addOn->blinking());
    EXPECT_EQ(h.hall("f_0")->currentFrame(), 2);
    EXPECT_FALSE(h.hall("mcSageata")->visible());
    EXPECT_FALSE(h.hud("mcPlaca")->childByName("but_x")->visible());
    LobbyHarness::send(h.hud("mcPlaca")->childByName("but_v"), eng::events::Click);
    // Row 0 is the flowers and its first entry is spot f_0, which stores the frame shown, 2. Of
    // the coins, 1000 - 30 = 970 remain.
    EXPECT_EQ((*h.rec->get("arrValElem"))[0][0], 2);
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 970);
    EXPECT_EQ(h.rec->get("nrTaskComplete")->get<int>(), 1) << "the first task is a flower";
    EXPECT_EQ(h.rec->get("pasTutorial")->get<int>(), 4);
    EXPECT_EQ(h.rec->get("xp")->get<int>(), 0) << "no decoration XP in the tutorial";
    EXPECT_DOUBLE_EQ(h.view->y(), 450);
    EXPECT_EQ(h.addOn->shop(), nullptr);
    EXPECT_DOUBLE_EQ(h.hall("statie_hair")->alpha(), 1);
}

}  // namespace
}  // namespace game
