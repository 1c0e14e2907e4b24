// The controllers plugged into the lobby: told as its controls go on and off, handed the steps
// it does not take itself, and torn down with it, leaving nothing behind.
#include <gtest/gtest.h>

#include <memory>

#include "LobbyHarness.hpp"
#include "engine/display/WeakRef.hpp"

namespace game {
namespace {

using testing::LobbyHarness;
using testing::playedRecord;

// What the add-on saw, kept by the test so it can be read after the add-on is gone.
struct Seen {
    int enabled = 0;
    int disabled = 0;
    int hudPresses = 0;
    int timerFired = 0;
    bool destroyed = false;
    std::vector<std::pair<LobbyStep, int>> steps;
};

// An add-on such as the shop would be: a panel on the root, a listener on its HUD button and a
// timer, all held so they go with it.
class ProbeAddOn : public LobbyAddOn {
public:
    ProbeAddOn(eng::Engine& engine, eng::Clip& root, std::shared_ptr<Seen> seen)
        : engine_(engine), seen_(std::move(seen)) {
        panel_ = &root.add(engine.library().create("TState5", "probePanel"));
    }
    ~ProbeAddOn() override {
        if (panel_ != nullptr) engine_.stage().removeAndDispose(*panel_);
        seen_->destroyed = true;
    }
    void enable(const LobbyHud& hud) override {
        ++seen_->enabled;
        if (hud.shop != nullptr)
            press_ = hud.shop->on(eng::events::MouseDown, [this](eng::Event&) { ++seen_->hudPresses; });
        timer_ = engine_.time().keep(engine_.time().every(100, [this](int) { ++seen_->timerFired; }));
    }
    void disable() override {
        ++seen_->disabled;
        press_.reset();
        timer_.reset();
    }
    bool take(LobbyStep step, int station) override {
        seen_->steps.emplace_back(step, station);
        return step == LobbyStep::GoShop || step == LobbyStep::CumparaStatie;
    }

private:
    eng::Engine& engine_;
    std::shared_ptr<Seen> seen_;
    eng::WeakRef<eng::Clip> panel_;
    eng::ListenerToken press_;
    eng::TaskToken timer_;
};

TEST(LobbyAddOns, AreEnabledWithTheLobbyAndHandedItsHudAndPlaceSteps) {
    LobbyHarness h(playedRecord());
    DressupGame& lobby = h.build();
    auto seen = std::make_shared<Seen>();
    lobby.plugIn(std::make_unique<ProbeAddOn>(*h.engine, *h.root, seen));
    // Plugged into a lobby whose controls are on: enabled at once, and only once.
    EXPECT_EQ(seen->enabled, 1);
    lobby.enableLobby();
    EXPECT_EQ(seen->enabled, 1);

    LobbyHarness::send(h.hud("btShop"), eng::events::MouseDown);
    EXPECT_EQ(seen->hudPresses, 1);
    LobbyHarness::send(h.hall("loc_2"), eng::events::MouseDown);
    LobbyHarness::send(h.hall("loc_2"), eng::events::MouseUp);
    using Step = std::pair<LobbyStep, int>;
    EXPECT_EQ(seen->steps, (std::vector<Step>{{LobbyStep::GoShop, -1}, {LobbyStep::CumparaStatie, 2}}));

    lobby.disableLobby();
    EXPECT_EQ(seen->disabled, 1);
    LobbyHarness::send(h.hud("btShop"), eng::events::MouseDown);
    EXPECT_EQ(seen->hudPresses, 1);
    EXPECT_EQ(seen->steps.size(), 2u);
}

TEST(LobbyAddOns, ATornDownLobbyWithLiveAddOnsLeavesNothingBehind) {
    LobbyHarness h(playedRecord());
    const std::size_t rootChildren = h.root->numChildren();
    const std::size_t tasksBefore = h.engine->time().activeCount();
    DressupGame& lobby = h.build();
    // The lobby's own add-ons (the minigames' hand-off) and the probe.
    const std::size_t builtIn = lobby.addOns().size();
    auto seen = std::make_shared<Seen>();
    lobby.plugIn(std::make_unique<ProbeAddOn>(*h.engine, *h.root, seen));
    ASSERT_NE(h.root->childByName("probePanel"), nullptr);
    h.run(250);
    ASSERT_GT(seen->timerFired, 0);
    EXPECT_EQ(lobby.addOns().size(), builtIn + 1);

    h.engine->stage().removeAndDispose(lobby);
    h.frame();
    EXPECT_TRUE(seen->destroyed);
    EXPECT_EQ(h.root->childByName("probePanel"), nullptr);
    EXPECT_EQ(h.root->numChildren(), rootChildren);
    // No timer, tween or dissolve of the lobby or its add-on is left running.
    EXPECT_EQ(h.engine->time().activeCount(), tasksBefore);
    const int fired = seen->timerFired;
    h.run(1000);
    LobbyHarness::send(h.hud("btShop"), eng::events::MouseDown);
    LobbyHarness::send(h.hall("loc_2"), eng::events::MouseUp);
    EXPECT_EQ(seen->timerFired, fired);
    EXPECT_EQ(seen->hudPresses, 0);
    EXPECT_EQ(seen->steps.size(), 0u);
}

}  // namespace
}  // namespace game
