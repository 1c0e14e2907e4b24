// The lobby on its fixture hall: the build, arrivals and seats, the choosing pop-up, sending a
// customer, hearts from the hall, the tap rule and a display torn down mid-walk.
#include <gtest/gtest.h>

#include "LobbyHarness.hpp"
#include "game/reusables/animClienti.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game {
namespace {

using testing::LobbyHarness;
using testing::playedRecord;
// A build spends five draws on shuffling the looks before it takes any other, so these values go
// in front of a test's own draws.
constexpr double kShuffle[] = {0.5, 0.5, 0.5, 0.5, 0.5};
// Queued draws are used up in order. Without the five shuffle values in front, the first wish
// would be spent on the shuffle and each later value would land on the wrong decision.
std::vector<double> shuffleThen(std::vector<double> more) {
    std::vector<double> out(std::begin(kShuffle), std::end(kShuffle));
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

TEST(LobbyBuild, FreshRecordShowsDefaultsAndTheTutorialsFirstCustomer) {
    LobbyHarness h;
    h.draws(shuffleThen({0.9}));  // the wish draw is taken, but the tutorial forces Dressup
    DressupGame& lobby = h.build();
    ASSERT_TRUE(lobby.built());
    EXPECT_EQ(h.rec->get("punctaj")->get<int>(), 920);
    EXPECT_TRUE(h.rec->has("_arrPretItems"));
    EXPECT_EQ(h.textOf(h.hud("mcVieti"), "txtVieti"), "5/5");
    EXPECT_EQ(h.textOf(h.hud("mcPunctaj"), "txtPunctaj"), "920");
    EXPECT_EQ(h.textOf(h.root, "txtNume"), "GuestDressup");
    EXPECT_FALSE(h.hud("mcTimp")->visible());
    EXPECT_EQ(h.hall("statie_hair")->currentFrame(), 2);
    for (const char* st : {"statie_make", "statie_mani", "statie_pedi", "statie_sol"})
        EXPECT_EQ(h.hall(st)->currentFrame(), 1) << st;
    EXPECT_EQ(lobby.unlockedStations(), (std::vector<int>{1}));
    EXPECT_EQ(h.vars->_arrStatiiLobby.size(), 5u);
    EXPECT_EQ(h.vars->_arrElemente1Lobby[0].size(), 24u);
    EXPECT_EQ(h.vars->_arrElemente1Lobby[1].size(), 7u);
    EXPECT_EQ(h.vars->_arrElemente1Lobby[2].size(), 12u);
    EXPECT_EQ(h.vars->_mcPunctaj, h.hud("mcPunctaj"));
    EXPECT_FALSE(lobby.pulsing());  // not during the tutorial
    // 1 s + fade 0.2 s + desk 1 s + 1.5 s + seat 1 s.
    h.run(4600);
    EXPECT_FALSE(h.seat(0)->visible());
    h.run(300);
    ASSERT_TRUE(h.seat(0)->visible());
    EXPECT_EQ(h.seat(0)->child<eng::Clip>("bula")->currentFrame(), 1);
    // The arrow lies on its side beside her, right of her seat and above it: her wish bubble
    // takes the place over her head.
    EXPECT_TRUE(h.hall("mcSageata")->visible());
    EXPECT_EQ(h.hall("mcSageata")->rotation(), 90);
    EXPECT_GT(h.hall("mcSageata")->x(), h.seat(0)->x());
    EXPECT_LT(h.hall("mcSageata")->y(), h.seat(0)->y());
    EXPECT_EQ(h.vars->_arrLocuriScaune, (std::array<int, 5>{1, 0, 0, 0, 0}));
    h.run(20000);
    EXPECT_FALSE(h.seat(1)->visible());
    EXPECT_FALSE(lobby.arrivalPending());
}

// A station opened in the lobby on screen (the tutorial's Shoes station is bought in the lobby
// its customer then comes to) is wished for at once: each wish reads the hall as it shows now.
TEST(LobbyArrivals, AStationOpenedInThisLobbyIsWishedFor) {
    struct Case {
        const char* what;
        int step;      // the tutorial's step when she arrives; -1: no tutorial
        double u;      // the wish draw
        int wish;
    };
    const Case cases[] = {
        {"the tutorial's Shoes customer", 2, 0.1, 2},
        {"a free wish, second of two", -1, 0.99, 2},
        {"a free wish, first of two", -1, 0.1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LobbyHarness h(c.step < 0 ? testing::playedRecord() : nlohmann::json::object());
        if (c.step < 0) h.rec->set("levelStation", nlohmann::json::array({1, 0, 0, 0, 0}));
        h.draws(shuffleThen({}));
        h.build();
        // Opened as the shop's opening does it: the hall's picture of the station.
        h.hall("statie_make")->gotoAndStop(2);
        if (c.step >= 0) h.rec->set("pasTutorial", c.step);
        h.draws({c.u, 0.5, 0.5, 0.5, 0.5});
        h.run(6000);
        ASSERT_TRUE(h.seat(0)->visible());
        EXPECT_EQ(h.seat(0)->child<eng::Clip>("bula")->currentFrame(), c.wish);
    }
}

TEST(LobbyBuild, TheTutorialsPopUpOffersOnlyDressupAndNoClose) {
    LobbyHarness h;
    h.draws(shuffleThen({0.9}));
    h.build();
    h.run(4900);
    h.pressSeat(0);
    eng::Clip* pop = h.pop("popUpChoose");
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->childByName("btX")->visible());
    EXPECT_TRUE(pop->childByName("mcSag")->visible());
    // Hiding the button is not enough: a press sent straight to it, or to a station other than
    // Dressup, must also leave the same pop-up open.
    LobbyHarness::send(pop->childByName("btX"), eng::events::MouseDown);
    LobbyHarness::send(pop->childByName("mcS_1"), eng::events::MouseDown);
    EXPECT_EQ(h.pop("popUpChoose"), pop);
    LobbyHarness::send(pop->childByName("mcS_0"), eng::events::MouseDown);
    EXPECT_EQ(h.pop("popUpChoose"), nullptr);
    EXPECT_TRUE(h.lobby->bolStatie());
}

TEST(LobbyBuild, CoinsWithoutATutorialFlagMeanAnOldPlayerWithNoTutorial) {
    LobbyHarness h(nlohmann::json{{"punctaj", 1000}});
    // With one station open both values are harmless: the wish can only be Dressup, and 0.0 as a
    // delay gives the shortest wait, 10 s.
    h.draws(shuffleThen({0.0, 0.0}));
    DressupGame& lobby = h.build();
    // The missing flag is written to the record as false, so the next build finds it there and
    // need not infer it from the coins.
    ASSERT_NE(h.rec->get("_firstBol"), nullptr);
    EXPECT_FALSE(h.rec->get("_firstBol")->get<bool>());
    EXPECT_TRUE(lobby.pulsing());
    // The first customer sits; the next one is scheduled, as outside the tutorial.
    h.run(4900);
    ASSERT_TRUE(h.seat(0)->visible());
    EXPECT_FALSE(h.hall("mcSageata")->visible());
    EXPECT_TRUE(lobby.arrivalPending());
}

TEST(LobbyArrivals, FullHallWalksOutAndTheNextComesTenToFifteenSecondsLater) {
    LobbyHarness h(playedRecord());
    // The seats and the looks on them live in the shared state, which the build reads to put
    // waiting customers back. Both must be set before h.build(), and each restored customer takes
    // one draw for a new wish but none for a look.
    h.vars->_arrLocuriScaune = {1, 1, 1, 1, 1};
    h.vars->_arrOrdineClientiScaun = {5, 4, 3, 2, 1};
    h.draws(shuffleThen({0, 0, 0, 0, 0}));  // five restored wishes
    DressupGame& lobby = h.build();
    EXPECT_EQ(lobby.clientRamas(), 5);
    EXPECT_TRUE(lobby.pulsing());
    // The arrival: a wish, then (full) the shuffle and a random look.
    h.draws({0.5, 0, 0, 0, 0, 0, 0.5, 0.5});
    h.run(1000 + 200 + 1000 + 1500 + 1000 + 250);
    EXPECT_EQ(h.vars->_arrOrdineClientiScaun, (std::array<int, 5>{5, 4, 3, 2, 1}));
    EXPECT_EQ(h.seatedCount(), 5);
    // She finds no free seat, so she has faded out again and neither the seats nor their looks
    // have changed.
    EXPECT_EQ(h.hall("clientVenit")->alpha(), 0);
    EXPECT_TRUE(lobby.arrivalPending());  // 0.5 -> 10000 + round(2.5) s = 13 s
    // These two steps fall on either side of the 13 s delay: still pending after 12.9 s, gone
    // after 13.1 s.
    h.run(12900);
    EXPECT_TRUE(lobby.arrivalPending());
    h.run(200);
    EXPECT_FALSE(lobby.arrivalPending());
}

TEST(LobbyArrivals, LooksNeverCollideAndRestoredSeatsKeepTheirLooks) {
    LobbyHarness h(playedRecord());
    h.vars->_arrOrdineClienti = {1, 2, 3, 4, 5};
    // Shuffle draws that leave the order as it is: i <-> i.
    h.draws({0.9, 0.7, 0.5, 0.3, 0.1});
    h.build();
    for (int i = 0; i < 5; ++i) {
        h.draws({0.0, 0.5});  // wish, then a delay of 13 s
        // The first arrival needs 4.7 s. Later ones skip the opening second but wait out their
        // delay first, so they need 13 s plus 3.7 s; both runs leave 100 ms to spare.
        h.run(i == 0 ? 4800 : 13000 + 3800);
    }
    std::array<int, 5> looks{};
    // A seat's frame is the look of the customer on it. With the order left unshuffled, seat 0
    // gets look 1, seat 1 gets look 2 and so on, which makes a repeated look show up as a wrong
    // number.
    for (int i = 0; i < 5; ++i) looks[static_cast<std::size_t>(i)] = h.seat(i)->currentFrame();
    EXPECT_EQ(looks, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(h.vars->_arrOrdineClientiScaun, looks);
}

// Builds the lobby and presses the seat in one step, so a test starts with the choosing pop-up
// already open, or with whatever opened in its place.
struct Sending : ::testing::Test {
    // One customer of look 2 waits on seat 0 with Dressup and Watches open.
    void build(double wishDraw) {
        // A station is open when its entry is above 0, here entries 0 and 2. The record and the
        // seats have to be in place before h.build(), which reads them; a test that needs other
        // values sets them before calling build.
        h.rec->set("levelStation", nlohmann::json::array({1, 0, 2, 0, 0}));
        h.vars->_arrLocuriScaune = {1, 0, 0, 0, 0};
        h.vars->_arrOrdineClientiScaun = {2, 0, 0, 0, 0};
        h.draws(shuffleThen({wishDraw}));
        h.build();
        h.pressSeat(0);
    }
    eng::Clip* choose() const { return h.pop("popUpChoose"); }
    LobbyHarness h{playedRecord()};
};

TEST_F(Sending, WrongStationSpendsAHeartThenGoesHome) {
    // 0.9 × 99 rounds to 89. With two stations open, 50 and up picks the second open one, which is
    // station 3, and that is also the bubble's frame checked below.
    build(0.9);  // r = 89: Watches
    ASSERT_NE(choose(), nullptr);
    EXPECT_EQ(choose()->x(), 512);
    EXPECT_EQ(choose()->child<eng::Clip>("mcBula")->currentFrame(), 3);
    EXPECT_EQ(choose()->child<eng::Clip>("mcFete")->currentFrame(), 2);
    // Frame 2 marks an open station and frame 1 a locked one.
    EXPECT_EQ(choose()->child<eng::Clip>("mcS_2")->currentFrame(), 2);
    EXPECT_EQ(choose()->child<eng::Clip>("mcS_1")->currentFrame(), 1);
    LobbyHarness::send(choose()->childByName("mcS_0"), eng::events::MouseDown);
    EXPECT_EQ(choose(), nullptr);
    EXPECT_FALSE(h.lobby->enabled());
    EXPECT_EQ(h.vars->_arrLocuriScaune[0], 0);  // freed at once
    EXPECT_TRUE(h.hall("pesteMore")->visible());
    EXPECT_TRUE(h.hall("clientGo")->visible());
    // After 600 ms the mistake is on show and the heart is already spent; the 3 s that follow
    // cover her walk out and the view's return home.
    h.run(600);
    EXPECT_EQ(h.hall("statie_hair")->childByName("gresit")->alpha(), 1);
    EXPECT_EQ(h.lifes(), 4);
    EXPECT_EQ(h.textOf(h.hud("mcVieti"), "txtVieti"), "4/5");
    // The timer is hidden while the hearts are full and appears with the first one spent.
    EXPECT_TRUE(h.hud("mcTimp")->visible());
    h.run(3000);
    EXPECT_EQ(h.view->x(), 1250);
    EXPECT_EQ(h.view->y(), 450);
    EXPECT_EQ(h.view->scaleX(), 1);
    EXPECT_FALSE(h.hall("clientGo")->visible());
    EXPECT_FALSE(h.hall("pesteMore")->visible());
    EXPECT_EQ(h.hall("statie_hair")->childByName("gresit")->alpha(), 0);
    EXPECT_TRUE(h.lobby->enabled());
    EXPECT_TRUE(h.lobby->arrivalPending());
}

TEST_F(Sending, RightStationSaysCorectStatieWithStationAndLook) {
    build(0.1);  // Dressup
    int heard = 0, station = -1, look = -1;
    auto token = h.root->on(animClienti::CorectStatie, [&](eng::Event& e) {
        // The cast holds because CorectStatie is sent as a StatieEvent; a plain event under this
        // name would make it undefined behaviour.
        auto& s = static_cast<StatieEvent&>(e);
        ++heard;
        station = s.statie;
        look = s.look;
    });
    LobbyHarness::send(choose()->childByName("mcS_0"), eng::events::MouseDown);
    h.run(600);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(station, 0);
    EXPECT_EQ(look, 2);
    EXPECT_EQ(h.vars->_statie, 0);
    EXPECT_EQ(h.lifes(), 5);
    EXPECT_DOUBLE_EQ(h.view->scaleX(), 1.6);
    // The view is placed so that the station's hall point lands on the screen centre (512, 300).
    // Station 0 lies at (372, -555), so x is 512 - 1.6 × 372 = -83.2 and y is 300 + 1.6 × 555 =
    // 1188.
    const eng::Point at = lobby::viewKeeping(lobby::stationHallPoint(0), 1.6);
    EXPECT_NEAR(h.view->x(), at.x, 1e-6);
    EXPECT_NEAR(h.view->y(), at.y, 1e-6);
    // After a right choice the lobby stays locked and schedules no one, because control passes to
    // whoever hears CorectStatie. Only a wrong choice leads back to an enabled lobby.
    EXPECT_FALSE(h.lobby->enabled());
    EXPECT_FALSE(h.lobby->arrivalPending());
}

TEST_F(Sending, LockedStationOnlyRemembersItAndTheCloseButtonKeepsTheCustomer) {
    build(0.1);
    LobbyHarness::send(choose()->childByName("mcS_3"), eng::events::MouseDown);
    // The choice is stored even though the station is locked, so _statie alone does not prove that
    // a customer was sent.
    EXPECT_EQ(h.vars->_statie, 3);
    ASSERT_NE(choose(), nullptr);
    // A station being built does nothing at all.
    h.rec->set("blockS", nlohmann::json::array({0, 0, 1, 0, 0}));
    LobbyHarness::send(choose()->childByName("mcS_2"), eng::events::MouseDown);
    EXPECT_NE(choose(), nullptr);
    // Another seat pressed meanwhile opens no second pop-up.
    h.pressSeat(0);
    int pops = 0;
    // Counts by name among the root's direct children, since a lookup by name would return one
    // pop-up and hide a second.
    for (std::size_t i = 0; i < h.root->numChildren(); ++i) pops += h.root->childAt(i)->name() == "popUpChoose";
    EXPECT_EQ(pops, 1);
    LobbyHarness::send(choose()->childByName("btX"), eng::events::MouseDown);
    h.frame();
    EXPECT_EQ(choose(), nullptr);
    EXPECT_TRUE(h.seat(0)->visible());
    // Closing without a choice must not free the seat; choosing a station does so on the press.
    EXPECT_EQ(h.vars->_arrLocuriScaune[0], 1);
}

TEST_F(Sending, NoHeartsOpensTheHeartsPopUpInstead) {
    h.rec->set("lifes", 0);
    h.rec->set("bolLifes", false);
    h.rec->set("_timpLifeSec", 1781568000.0);
    // This build already presses seat 0, so the hearts pop-up is open when it returns. The second
    // press below checks that another one is not stacked on top.
    build(0.1);
    EXPECT_EQ(choose(), nullptr);
    ASSERT_NE(h.pop("popVieti"), nullptr);
    h.pressSeat(0);
    int pops = 0;
    for (std::size_t i = 0; i < h.root->numChildren(); ++i) pops += h.root->childAt(i)->name() == "popVieti";
    EXPECT_EQ(pops, 1);
    LobbyHarness::send(h.pop("popVieti")->childByName("btX"), eng::events::MouseDown);
    h.frame();
    EXPECT_EQ(h.pop("popVieti"), nullptr);
    // The hearts display opens it again.
    LobbyHarness::send(h.hud("mcVieti"), eng::events::Click);
    EXPECT_NE(h.pop("popVieti"), nullptr);
}

TEST(LobbyPan, TapRuleOnAStationPlaceAt149And150Ms) {
    for (const double held : {149.0, 150.0}) {
        LobbyHarness h(playedRecord());
        // -1 is no station, so it shows whether the release counted as a tap.
        h.vars->_statie = -1;
        h.build();
        h.engine->pointer().press(0, {512, 300});
        h.engine->pointer().stopDrag();  // the press above landed on nothing touchable
        LobbyHarness::send(h.hall("loc_2"), eng::events::MouseDown);
        EXPECT_EQ(h.engine->pointer().dragged(), h.view);
        // Moves the clock by the exact hold time, because a single millisecond decides between tap
        // and drag.
        h.engine->clock().advance(held);
        LobbyHarness::send(h.hall("loc_2"), eng::events::MouseUp);
        // A hold of 149 ms chooses station 2, while 150 ms is already a drag and leaves -1. The
        // drag has to end in both cases.
        EXPECT_EQ(h.vars->_statie, held < 150 ? 2 : -1) << held;
        EXPECT_EQ(h.engine->pointer().dragged(), nullptr);
    }
}

TEST(LobbyPan, DragStopsAtTheHallsEdges) {
    LobbyHarness h(playedRecord());
    h.build();
    LobbyHarness::send(h.hall("podea"), eng::events::MouseDown);
    h.engine->pointer().press(0, {512, 300});
    for (const eng::Point to : {eng::Point{5000, 300}, eng::Point{-5000, -5000}}) {
        h.engine->pointer().move(0, to);
        h.frame();
    }
    // The hall is 2560 by 1760 around its centre and the screen 1024 by 600, so x may go from 1024
    // - 1280 = -256 to 1280 and y from 600 - 880 = -280 to 880. Beyond that, empty space would
    // show.
    EXPECT_EQ(h.view->x(), -256);
    EXPECT_EQ(h.view->y(), -280);
    // No frame runs between this move and the checks, so the limit has to apply on the move
    // itself.
    h.engine->pointer().move(0, {5000, 5000});
    EXPECT_EQ(h.view->x(), 1280);
    EXPECT_EQ(h.view->y(), 880);
}

TEST(LobbyTeardown, DisplayGoneMidWalkLeavesTheSeatWithHerLook) {
    LobbyHarness h(playedRecord());
    h.vars->_arrOrdineClienti = {1, 2, 3, 4, 5};
    h.draws({0.9, 0.7, 0.5, 0.3, 0.1, 0.0});  // order kept; a Dressup wish
    h.build();
    // 4100 ms is 400 ms into the last walk, which starts at 3700 ms and ends at 4700 ms.
    h.run(1000 + 200 + 1000 + 1500 + 400);  // on her way to seat 0
    // The seat is marked as taken when she sets out, not when she sits. The mark is in the shared
    // state and outlives the display, so a rebuild can seat her.
    ASSERT_EQ(h.vars->_arrLocuriScaune[0], 1);
    ASSERT_FALSE(h.seat(0)->visible());
    h.engine->stage().removeAndDispose(*h.lobby);
    h.run(3000);  // nothing of the old controller runs on
    // The second build shuffles again and draws one wish for the restored customer. Her look is
    // not drawn: it comes from the entry stored for her seat, which is why it is still 1.
    h.draws(shuffleThen({0.0}));
    h.build();
    EXPECT_TRUE(h.seat(0)->visible());
    EXPECT_EQ(h.seat(0)->currentFrame(), 1);
    EXPECT_EQ(h.lobby->clientRamas(), 1);
}

}  // namespace
}  // namespace game
