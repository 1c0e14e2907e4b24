// The station levels' unlock and share pop-ups on the game's own art.
#include <gtest/gtest.h>

#include "engine/ads/HouseAdService.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/reusables/buyItemsVideoClass.hpp"
#include "game/reusables/shareClass.hpp"
#include "../specialized/LobbyHarness.hpp"

namespace game {
namespace {

using testing::LobbyHarness;
using nlohmann::json;

// A Dressup dress list whose first entries are a price, owned and video.
json pricesWith(json dressList) {
    json t = defaultArrPretItems();
    // Replaces the whole list, so the table may hold fewer dresses than the default one; the other
    // lists keep their default prices.
    t[0][1] = std::move(dressList);
    return t;
}

// Records the names of the pop-up's outgoing events in the order they arrive, so one comparison
// checks both which were sent and how often. The listeners capture this, so a Notes must stay
// where it was built: copying or moving it would leave them writing to the old object.
struct Notes {
    explicit Notes(eng::DisplayObject& pop) {
        for (const char* n : {kBuyItems, kPopCoins, kClosePop})
            tokens.push_back(pop.on(n, [this, n](eng::Event&) { heard.emplace_back(n); }));
    }
    std::vector<std::string> heard;
    std::vector<eng::ListenerToken> tokens;
};

void click(eng::DisplayObject* e) {
    // A fatal assertion leaves only this helper, not the calling test; it keeps a missing button
    // from being dereferenced below.
    ASSERT_NE(e, nullptr);
    eng::Event ev(eng::events::Click);
    e->dispatch(ev);
}

// The default entry as text, whether it is stored as a word or a number, so that it compares
// directly with what text() gives for an entry read back.
std::string defaultText(int list, int index) {
    const json d = defaultItemEntry(0, list, index);
    return d.is_string() ? d.get<std::string>() : std::to_string(d.get<int>());
}

TEST(ItemPrices, BadEntriesReadAsANewRecordsAndAnUnlockIsKept) {
    LobbyHarness h;
    EXPECT_EQ(readItemEntry(*h.rec, 0, 1, 5).text(), defaultText(1, 5));
    // The empty first list puts the five entries at list 1. Index 0 is a valid unlock, 1 to 3 are
    // unusable and 4 is a price stored as a floating-point number, which must read as the whole
    // number 70.
    h.rec->set("_arrPretItems", json::array({json::array({json::array(), json::array({"owned", "cheap", nullptr, -5, 70.0})})}));
    EXPECT_TRUE(readItemEntry(*h.rec, 0, 1, 0).owned());
    for (int i : {1, 2, 3, 30})  // mistyped, null, negative, past the short list
        EXPECT_EQ(readItemEntry(*h.rec, 0, 1, i).text(), defaultText(1, i)) << i;
    EXPECT_EQ(readItemEntry(*h.rec, 0, 1, 4).price, 70);
    // An unlock past the stored list, and one with no table at all, both stick.
    setItemOwned(*h.rec, 0, 1, 30);
    // Index 30 lies well past the five stored entries, so the write has to extend the list; index
    // 4 is read next to show that extending it did not reset the earlier prices.
    EXPECT_TRUE(readItemEntry(*h.rec, 0, 1, 30).owned());
    EXPECT_EQ(readItemEntry(*h.rec, 0, 1, 4).price, 70) << "what was stored stays";
    h.rec->set("_arrPretItems", "broken");
    // The table is now a plain string, so setItemOwned has to build a usable one before it can
    // store the unlock.
    setItemOwned(*h.rec, 0, 6, 39);
    EXPECT_TRUE(readItemEntry(*h.rec, 0, 6, 39).owned());
}

// The pop-up's last argument counts items from 1 while readItemEntry counts from 0: item 1 here is
// entry 0 at 250 coins, and item 2 is entry 1 at 300.
TEST(BuyItems, ExactCoinsBuyOnceAndAShortPurseChangesNothing) {
    LobbyHarness h;
    h.rec->set("_arrPretItems", pricesWith(json::array({250, 300})));
    h.rec->set("punctaj", 250);
    auto pop = std::make_unique<buyItemsClass>(*h.engine, *h.vars, 0, 1, 1);
    Notes n(*pop);
    EXPECT_EQ(pop->x(), 512);
    EXPECT_EQ(pop->y(), 300);
    click(pop->childByName("bt_0"));
    // A second click on buy and one on the other button follow at once. Neither may send another
    // event or take the price again, which would push the count below 0.
    click(pop->childByName("bt_0"));
    click(pop->childByName("bt_1"));
    EXPECT_EQ(n.heard, std::vector<std::string>{kBuyItems}) << "inert after the first click";
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 0);
    EXPECT_TRUE(readItemEntry(*h.rec, 0, 1, 0).owned());

    // The first purchase left 0 coins, so the 300 asked here cannot be paid: the pop-up sends
    // kPopCoins instead of kBuyItems, and both the count and the stored price stay as they were.
    auto poor = std::make_unique<buyItemsClass>(*h.engine, *h.vars, 0, 1, 2);
    Notes p(*poor);
    click(poor->childByName("bt_0"));
    EXPECT_EQ(p.heard, std::vector<std::string>{kPopCoins});
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 0);
    EXPECT_EQ(readItemEntry(*h.rec, 0, 1, 1).price, 300);
}

TEST(BuyItems, ShowsTheItemAndItsPrice) {
    LobbyHarness h;
    h.rec->set("_arrPretItems", pricesWith(json::array({250, 300, 120})));
    buyItemsClass pop(*h.engine, *h.vars, 0, 1, 3);
    auto* station = pop.child<eng::Clip>("mc");
    ASSERT_NE(station, nullptr);
    // The nested clips pick the picture step by step: station 0 shows frame 1, list 1 shows frame
    // 2, and item 3, already counted from 1, shows frame 3. Its price is the third entry, 120.
    EXPECT_EQ(station->currentFrame(), 1);
    auto* category = station->child<eng::Clip>("mc");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->currentFrame(), 2);
    auto* picture = dynamic_cast<eng::Clip*>(category->childAt(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->currentFrame(), 3);
    EXPECT_EQ(h.textOf(picture->childAt(0), "txtPret"), "120");
}

// Opens the pop-up for a dress that is paid for with a video. The harness is declared first and so
// destroyed last, after the notes that listen to a pop-up living on its root.
struct VideoPop : ::testing::Test {
    void open(bool ready) {
        h.rec->set("_arrPretItems", pricesWith(json::array({"video"})));
        h.rec->set("punctaj", 500);
        h.engine->houseAds().setVideoFill(ready);
        // Time passes before the pop-up is built so that a fill has finished loading and the
        // button's first state already reflects it.
        h.run(1100);
        pop = &h.root->add(std::make_unique<buyItemsVideoClass>(*h.engine, *h.vars, 0, 1, 1));
        notes = std::make_unique<Notes>(*pop);
    }
    // Frame 1 is the usable watch button, frame 2 the dimmed one.
    [[nodiscard]] int yesState() const { return pop->child<eng::Clip>("btYes")->currentFrame(); }
    LobbyHarness h;
    buyItemsVideoClass* pop = nullptr;
    std::unique_ptr<Notes> notes;
};

TEST_F(VideoPop, NoVideoDimsWatchUntilOneLoadsAndCancelAlwaysWorks) {
    open(false);
    EXPECT_EQ(yesState(), 2);
    // A click on the dimmed button must neither start a video nor leave the pop-up waiting for one
    // that will not come.
    click(pop->childByName("btYes"));
    EXPECT_FALSE(pop->waitingForVideo());
    EXPECT_FALSE(h.engine->houseAds().videoShowing());
    h.engine->houseAds().setVideoFill(true);
    // The pop-up stays open throughout: it has to notice the loaded video by itself and light the
    // button again.
    h.run(10000 + 2200);
    EXPECT_EQ(yesState(), 1);
    click(pop->childByName("btCancel"));
    EXPECT_EQ(notes->heard, std::vector<std::string>{kClosePop});
}

TEST_F(VideoPop, ClosedVideoKeepsItLockedThenAFinishedOneUnlocksForNoCoins) {
    open(true);
    ASSERT_EQ(yesState(), 1);
    // The way the next video ends is set before the click that starts it. Closing it early ends
    // the wait without an unlock and without any event, so the player can try again.
    h.engine->houseAds().setNextVideoEnd(eng::HouseAdService::VideoEnd::Close);
    click(pop->childByName("btYes"));
    EXPECT_TRUE(pop->waitingForVideo());
    h.run(2000);
    EXPECT_FALSE(pop->waitingForVideo());
    EXPECT_FALSE(readItemEntry(*h.rec, 0, 1, 0).owned());
    EXPECT_TRUE(notes->heard.empty());
    // The pop-up is no longer waiting, so this finish must be ignored; otherwise any rewarded
    // video elsewhere would unlock the dress.
    h.ads->dispatch(AdsClass::FinishVideo, false);  // someone else's video
    EXPECT_FALSE(readItemEntry(*h.rec, 0, 1, 0).owned());
    h.run(1500);  // the next video has loaded
    ASSERT_EQ(yesState(), 1);
    h.engine->houseAds().setNextVideoEnd(eng::HouseAdService::VideoEnd::Complete);
    click(pop->childByName("btYes"));
    h.run(6000);
    EXPECT_TRUE(readItemEntry(*h.rec, 0, 1, 0).owned());
    // The purse still holds the 500 coins from open(): a video item is paid for by watching alone.
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 500);
    EXPECT_EQ(notes->heard, std::vector<std::string>{kBuyItems}) << "the failVideo after it is not heard";
}

struct SharePop : ::testing::Test {
    void open(bool ready) {
        h.rec->set("punctaj", 300);
        // The HUD counter is handed to the shared state so that the reward can also be seen in its
        // text, not just in the record.
        h.vars->_mcPunctaj = h.hud("mcPunctaj");
        h.engine->houseAds().setVideoFill(ready);
        h.run(1100);
        // Two rows of seven: the first says whether a piece is worn, the second which frame it
        // shows. Column 1 gives a dress at frame 4 and column 6 shoes at frame 7; the 9 in column
        // 3 has a 0 above it, so that piece is not worn.
        h.vars->_arrElemDressup = {{{0, 1, 0, 0, 0, 0, 1}, {1, 4, 1, 9, 1, 1, 7}}};
        pop = &h.root->add(std::make_unique<shareClass>(*h.engine, *h.vars, 1, 3));
        notes = std::make_unique<Notes>(*pop);
    }
    [[nodiscard]] eng::DisplayObject* bt(const char* n) const { return pop->childByName(n); }
    LobbyHarness h;
    shareClass* pop = nullptr;
    std::unique_ptr<Notes> notes;
};

TEST_F(SharePop, ShowsOnlyWhatWasWornAtDone) {
    open(false);
    EXPECT_EQ(pop->currentFrame(), 1);
    EXPECT_FALSE(bt("mcErr")->visible());
    auto* mc = pop->childByName("mc");
    ASSERT_NE(mc, nullptr);
    // The head's frame is the constructor's last argument, 3, and does not come from the outfit
    // table.
    EXPECT_EQ(mc->child<eng::Clip>("mcCap")->currentFrame(), 3);
    EXPECT_TRUE(mc->childByName("mcRochie")->visible());
    EXPECT_EQ(mc->child<eng::Clip>("mcRochie")->currentFrame(), 4);
    EXPECT_EQ(mc->child<eng::Clip>("mcPantofi")->currentFrame(), 7);
    EXPECT_FALSE(mc->childByName("mcPantalon")->visible()) << "hidden under the dress";
    EXPECT_FALSE(mc->childByName("mcGeanta")->visible());
}

TEST_F(SharePop, AFinishedVideoPaysOnceAndWatchThenStaysDimmed) {
    open(true);
    EXPECT_EQ(bt("btWatch")->alpha(), 1.0);
    h.engine->houseAds().setNextVideoEnd(eng::HouseAdService::VideoEnd::Complete);
    // While the video runs the continue button is dimmed, and the second click on watch must not
    // lead to a second reward. The single reward is 100 coins, from 300 to 400.
    click(bt("btWatch"));
    EXPECT_EQ(bt("bt_cont")->alpha(), 0.5);
    click(bt("btWatch"));
    h.run(6000);
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 400);
    EXPECT_EQ(h.textOf(h.hud("mcPunctaj"), "txtPunctaj"), "400");
    EXPECT_EQ(bt("btWatch")->alpha(), 0.5);
    EXPECT_EQ(bt("bt_cont")->alpha(), 1.0);
    h.run(3000);  // a new video loads meanwhile: still only one reward
    click(bt("btWatch"));
    h.run(6000);
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 400);
    // Continue works again once the video is over, and a double click still sends a single
    // kClosePop.
    click(bt("bt_cont"));
    click(bt("bt_cont"));
    EXPECT_EQ(notes->heard, std::vector<std::string>{kClosePop});
}

TEST_F(SharePop, TitleFollowsTheMoodTheNotesPayAndUngradedLevelsSayTheHappyOne) {
    struct Case {
        int level;
        nlohmann::json notes;
        std::string title;
    };
    const std::vector<Case> cases = {
        {1, {"4.7", "4.7", "4.7"}, "Looking fabulous!"},
        {1, {"4", "3", "3.5"}, "Looking fabulous!"},
        {1, {"3", "3.5", "3.2"}, "Nice try!"},
        {1, {"2", "2.5", "2.9"}, "Not quite her style"},
        {1, nlohmann::json::array(), "Nice try!"},
        {2, {5, "1.5", "1.6"}, "Not quite her style"},
        {3, {"1", "1", "1"}, "Looking fabulous!"},
        {4, {"1", "1", "1"}, "Looking fabulous!"},
        {5, {"1", "1", "1"}, "Looking fabulous!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.notes.dump());
        h.vars->_arrNote = c.notes.get<std::vector<nlohmann::json>>();
        auto& share = h.root->add(std::make_unique<shareClass>(*h.engine, *h.vars, c.level, 1));
        EXPECT_EQ(h.textOf(&share, "txtTitle"), c.title);
        // Takes this case's pop-up off the root before the next one is added, so they do not pile
        // up on the shared harness.
        auto gone = h.root->removeChild(share);
    }
}

// Unlike the item pop-up, this one settles at opening whether watching is possible: a video that
// loads during the next 12 seconds does not revive the button.
TEST_F(SharePop, NoVideoAtOpeningKeepsWatchDead) {
    open(false);
    EXPECT_EQ(bt("btWatch")->alpha(), 0.5);
    h.engine->houseAds().setVideoFill(true);
    h.run(12000);
    click(bt("btWatch"));
    EXPECT_FALSE(h.engine->houseAds().videoShowing());
    EXPECT_EQ(bt("btWatch")->alpha(), 0.5);
}

}  // namespace
}  // namespace game
