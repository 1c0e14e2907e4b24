#pragma once
#include "engine/display/WeakRef.hpp"
// The lobby controller: it builds the hall from the shared state and the save record, pans the
// view, runs the customers' arrivals, the choosing pop-up and the sending to a station, and the
// hearts display. A new controller comes with every entry into the lobby; what must carry over
// lives in VarClass and the save record. Everything it waits on (timers, tweens, listeners on
// elements it does not own) is held in a token member, so a controller that is gone is never
// called back. The shared heart countdown is the one exception: it acts on the lobby on screen.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/ButtonClass.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/playSoundB.hpp"
#include "game/specialized/LobbyAddOn.hpp"
#include "game/specialized/stationTable.hpp"

namespace eng {
class Clip;
class Engine;
class Record;
}  // namespace eng

namespace game {

class VarClass;
class animClienti;
class interstitialaAs;
class lifeClass;
struct StatieEvent;

class DressupGame : public eng::DisplayObject {
public:
    static constexpr int kSeats = 5;
    static constexpr int kStations = kStationCount;

    DressupGame(eng::Engine& engine, VarClass& vars);
    ~DressupGame() override;

    // Controls respond (enable) or not (disable); enabling twice attaches nothing twice.
    void enableLobby();
    void disableLobby();
    // Schedules the next arrival, replacing one still pending.
    void goClient();
    // Adds a controller to the ones this lobby was built with (see LobbyAddOn).
    void plugIn(std::unique_ptr<LobbyAddOn> addOn) { addOns_.plugIn(std::move(addOn)); }

    // What tests and the driver may look at.
    [[nodiscard]] bool built() const { return built_; }
    [[nodiscard]] bool enabled() const { return !viewTokens_.empty(); }
    [[nodiscard]] int clientRamas() const { return _clientRamas; }
    [[nodiscard]] int nrAnim() const { return _nrAnim; }
    [[nodiscard]] bool bolStatie() const { return _bolStatie; }
    [[nodiscard]] bool bolPopChoose() const { return _bolPopChoose; }
    [[nodiscard]] bool arrivalPending() const { return _timpClient.active(); }
    [[nodiscard]] bool pulsing() const { return pulse_.active(); }
    [[nodiscard]] const std::vector<int>& unlockedStations() const { return unlocked_; }
    [[nodiscard]] int bani() const { return _bani; }
    [[nodiscard]] bool waitingForInterstitial() const { return interClose_.active(); }
    [[nodiscard]] bool barFilling() const { return barFill_.active(); }
    [[nodiscard]] const LobbyAddOns& addOns() const { return addOns_; }
    // A construction ended on this lobby: customers may wish for the station from now on.
    void stationOpened(int station);

private:
    // The shop's add-on carries the lobby's own steps on after a choice (controls, the view,
    // the XP display, the tutorial), as the lobby's decoration code would.
    friend class ShopHall;
    // The task panel's add-on grants its rewards through the lobby's XP display.
    friend class TaskHall;
    friend class TutorialHall;

    // --- set-up (DressupGame.cpp) ---------------------------------------------------------
    void build(eng::Clip* root);
    void returnFromLevel();
    void hideHelpers();
    void collectHall();
    void showXpBar(const eng::Record& rec);
    void showFixedDecorations(const eng::Record& rec);
    void showStations(const eng::Record& rec);
    void showSlots(const eng::Record& rec);
    void enterFromCover(eng::Record& rec);
    void enableControls();
    void startPulse();
    void stopPulse();
    void openMoreGames();
    [[nodiscard]] LobbyHud hud() const;

    // --- steps the add-ons take (see LobbyAddOn) -------------------------------------------
    void goShop() { addOns_.take(LobbyStep::GoShop); }
    void cumparaStatie(int station) { addOns_.take(LobbyStep::CumparaStatie, station); }
    void closeShop() { addOns_.take(LobbyStep::CloseShop); }
    void loadTutorial() { addOns_.take(LobbyStep::LoadTutorial); }
    // True when the task list opened.
    bool loadTaskBar() { return addOns_.take(LobbyStep::LoadTaskBar); }
    void adaugaTaskuri() { addOns_.take(LobbyStep::AdaugaTaskuri); }
    void openGames() { addOns_.take(LobbyStep::OpenGames); }
    // After a minigame paid out (DressupGameMinigames.cpp).
    void minigameTaskStep();
    void startConstructions() { addOns_.take(LobbyStep::StartConstructions); }
    // Whatever the lobby does differently during the tutorial, it asks this.
    [[nodiscard]] TutorialState tutorial() const;
    [[nodiscard]] int nrTask() const;

    // --- pan and taps (DressupGamePan.cpp) ------------------------------------------------
    void onViewPress(eng::Event& e);
    void onViewRelease();
    void onPlaceRelease(int station);
    void onMoreRelease();
    void startViewDrag();
    void stopViewDrag();
    [[nodiscard]] bool releaseIsTap() const;

    // --- customers (DressupGameClients.cpp) -----------------------------------------------
    void arrival();
    void walkToDesk();
    void toSeatOrOut();
    void takeSeat(int seat);
    void restoreSeats();
    [[nodiscard]] int drawWish(bool arriving);
    // Station numbers (from 1) whose hall picture shows them open.
    [[nodiscard]] std::vector<int> openStations() const;
    [[nodiscard]] std::vector<int> shownLooks() const;
    void face(bool right);
    void walkAnimation(bool play);
    void moveArriving(eng::Point to, std::function<void()> then);

    // --- picking and sending (DressupGameChoose.cpp) --------------------------------------
    void pickCustomer(int seat);
    void openChoose();
    void closeChoose();
    // Every seated customer's wish and each station's bubble as they were before the pick.
    void restoreBubbles();
    void armChoose();
    void disarmChoose();
    // Disarmed and out of sight while the shop sells a station picked in it.
    void holdChoose();
    void showChooseTiles();
    void chooseStation(int station);
    void sendCustomer(int station);
    void onCorectStatie(StatieEvent& e);
    void onGresitStatie(StatieEvent& e);
    void backHome();

    // --- launching a station level (DressupGameLaunch.cpp) --------------------------------
    void launchStation(int station, int look);
    void leaveLobby();
    void enterLevel(int station, int look);

    // --- hearts (DressupGameHearts.cpp) ---------------------------------------------------
    void popUpVieti();
    void closePopLife();
    void armVieti();
    [[nodiscard]] bool popLifeOpen() const;

    // --- back from a station level, XP and level-up (DressupGameReturn.cpp) ----------------
    void returnSequence();
    void interstitialStep();
    void closeInterstitial();
    void payReward();
    void showTaskOrHideBubble();
    void seatNewCustomers();
    void reiaGame();
    void setTask();
    // `decoration`: a decoration bought outside the tutorial led here.
    void verifyCompletTask(bool decoration = false);
    void animXPPuncte();
    void finalAnimPunctaj();
    void verifFrameBar();
    void levelUP();
    void animLevel1Up();
    void animLevel2Up();
    void finalAnimLevelUp();
    void reenableAfterXp();
    void openPromo();
    void closePromo();

    // --- sounds ---------------------------------------------------------------------------
    void soundActiune(const std::string& name) { action_.play(name); }
    void soundClient(const std::string& name) { client_.play(name); }
    void soundButton() { action_.play("butoane"); }

    // --- helpers --------------------------------------------------------------------------
    [[nodiscard]] eng::Clip* rootClip(std::string_view name) const;
    [[nodiscard]] eng::Clip* hallClip(std::string_view name) const;
    [[nodiscard]] bool rootAlive() const { return root_ != nullptr; }
    // A controller whose display has gone does nothing more.
    [[nodiscard]] bool hallAlive() const { return view_ != nullptr; }

    eng::Engine& engine_;
    VarClass& vars_;
    bool built_ = false;

    // The module root (the controller's parent) and the hall view `lobbyMc`.
    eng::WeakRef<eng::Clip> root_;
    eng::WeakRef<eng::DisplayObject> view_;

    std::array<eng::Clip*, kStations> places_{};
    std::array<eng::Clip*, kSeats> seats_{};
    std::array<eng::Point, kSeats> seatPlaces_{};
    std::vector<int> unlocked_;
    eng::Clip* venit_ = nullptr;  // clientVenit
    eng::Clip* go_ = nullptr;     // clientGo
    eng::Point door_{};
    eng::Point desk_{};

    bool _dragBol = true;
    double pressMs_ = -1e12;
    bool _firstClient = true;
    EffectChannel action_;
    EffectChannel client_;

    int _clientRamas = 0;
    int _nrAnim = 0;
    int arrivingWish_ = 1;
    int arrivingLook_ = 1;
    int arrivingSeat_ = -1;
    int chosenSeat_ = -1;
    int chosenStation_ = -1;
    std::array<double, kStations> stationBubbles_{1, 1, 1, 1, 1};
    bool _bolStatie = false;
    bool _bolPopChoose = false;
    bool moreOpen_ = false;

    eng::TaskToken buildTask_;
    eng::TaskToken _timpClient;
    eng::TaskToken arrivalStep_;
    eng::TaskToken pulse_;
    eng::TaskToken wrongTimer_;

    std::vector<eng::ListenerToken> viewTokens_;
    std::vector<eng::ListenerToken> controlTokens_;
    std::vector<eng::ListenerToken> chooseTokens_;
    eng::ListenerToken moreDA_;
    eng::ListenerToken lifeClose_;
    eng::ListenerToken vieti_;
    eng::ListenerToken corect_;
    eng::ListenerToken gresit_;
    // The HUD buttons outlive the controller; what they call goes with it.
    std::vector<ButtonClass> hudButtons_;

    // The reward of the customer served last in this display, and the XP being shown.
    int _bani = 0;
    int _valXP = 0;
    eng::WeakRef<eng::Clip> iconFete_;
    eng::WeakRef<eng::Clip> waitFer_;
    eng::WeakRef<eng::Clip> animXP_;
    eng::WeakRef<eng::Clip> animLevelUp_;
    eng::WeakRef<interstitialaAs> promo_;
    eng::ListenerToken interClose_;
    eng::ListenerToken xpDone_;
    std::vector<eng::ListenerToken> levelUpTokens_;
    std::vector<eng::ListenerToken> promoTokens_;
    eng::TaskToken barFill_;
    eng::TaskToken missingArt_;

    eng::WeakRef<eng::Clip> popChoose_;
    eng::WeakRef<lifeClass> popLife_;
    eng::WeakRef<animClienti> anim_;
    // Last, so the add-ons go first, while everything they were given is still there.
    LobbyAddOns addOns_;
};

}  // namespace game
