#pragma once
// The controllers that plug into the lobby: the shop, the task panel and list, constructions,
// the minigame menu, the tutorial's guidance. The lobby keeps the hall, the customers and the
// rewards; wherever it hands a step over to one of them it goes through this interface, so an
// add-on is written without touching the lobby, and goes with the lobby that made it.
#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Clip;
class Engine;
}  // namespace eng

namespace game {

class DressupGame;
class VarClass;

// What an add-on is made with. The root outlives the add-on: the lobby and its add-ons go
// before the root does.
struct LobbyContext {
    eng::Engine& engine;
    VarClass& vars;
    eng::Clip& root;  // the module root: the HUD, and where pop-ups and panels go
    // The lobby's task step after a minigame paid out: the slots, then the task check.
    std::function<void()> taskStep = {};
    // The lobby itself, for the add-ons that carry its own steps on (the shop's choices).
    DressupGame* lobby = nullptr;
};

// `take(LobbyStep::VerifyCompletTask, kAfterDecoration)`: a decoration bought outside the
// tutorial led to the check; when no task completes, the decoration's 5 XP are granted.
inline constexpr int kAfterDecoration = -2;

// The HUD buttons the add-ons are given while the lobby's controls are on. The lobby arms
// them (sound, press) and hands each press on as a step; an add-on only shows on them.
struct LobbyHud {
    eng::Clip* shop = nullptr;   // btShop
    eng::Clip* games = nullptr;  // btGames
    eng::Clip* task = nullptr;   // btTask
};

// A step the lobby hands over, named after the lobby's own call that asks for it.
enum class LobbyStep {
    GoShop,              // goShop: btShop pressed, the shop on its first page
    CumparaStatie,       // cumparaStatie(station): the shop on that station's page
    CloseShop,           // an open shop closes as a customer is sent on
    LoadTutorial,        // loadTutorial: the tutorial's current step
    SetTask,             // setTask: the current task on the task panel
    VerifyCompletTask,   // verifyCompletTask: the current task checked after a reward
    AdaugaTaskuri,       // adaugaTaskuri: the tasks a level-up adds to the list
    LoadTaskBar,         // loadTaskBar: btTask pressed, the task list
    OpenGames,           // openGames: btGames pressed, the minigame menu
    StartConstructions,  // startConstructions: stations being built, their state and countdown
};

struct LobbyReward {
    int station = 0;
    int coins = 0;
    int xp = 0;
};

class LobbyAddOn {
public:
    // Torn down with the lobby: whatever it put up or waits on goes with it.
    virtual ~LobbyAddOn() = default;

    // The lobby's controls respond (enable) or not (disable); each told once per change.
    virtual void enable(const LobbyHud& /*hud*/) {}
    virtual void disable() {}
    // After each customer's reward is paid.
    virtual void afterReward(const LobbyReward& /*reward*/) {}
    // Once the lobby built on the way back from a level has settled and responds again.
    virtual void afterReturn() {}
    // A step handed over: true when this add-on took it. `station` is -1 for a step about
    // none.
    virtual bool take(LobbyStep /*step*/, int /*station*/) { return false; }
};

// The lobby's add-ons, told everything in the order they were plugged in.
class LobbyAddOns {
public:
    LobbyAddOns() = default;
    LobbyAddOns(const LobbyAddOns&) = delete;
    LobbyAddOns& operator=(const LobbyAddOns&) = delete;
    ~LobbyAddOns() { clear(); }

    // One plugged in while the controls are on is enabled at once.
    void plugIn(std::unique_ptr<LobbyAddOn> addOn);
    void enable(const LobbyHud& hud);
    void disable();
    void afterReward(const LobbyReward& reward);
    void afterReturn();
    // The first add-on that takes the step ends it; false when none did.
    bool take(LobbyStep step, int station = -1);
    // Tears every add-on down, the last plugged in first.
    void clear();

    [[nodiscard]] std::size_t size() const { return all_.size(); }
    [[nodiscard]] bool enabled() const { return hud_ != nullptr; }

private:
    std::vector<std::unique_ptr<LobbyAddOn>> all_;
    std::unique_ptr<LobbyHud> hud_;  // set while enabled
};

// The add-ons every lobby is built with. The shop, the task panel and list, constructions and
// the minigame menu each add their line here.
[[nodiscard]] std::vector<std::unique_ptr<LobbyAddOn>> makeLobbyAddOns(const LobbyContext& context);

}  // namespace game
