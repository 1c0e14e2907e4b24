#pragma once
// The lobby's side of the shop: opening and closing the panel, and every choice the shop hands
// back (a decoration placed or styled, an item, a station level) previewed, confirmed on the
// plate and paid, or taken by a video; the hall's placed decorations and their removal; the
// station constructions and their speed-up pop-up. One add-on, its concerns in their own files:
// DressupGameShop.cpp (the panel), DressupGameDecorations.cpp (slots, plate, video route),
// DressupGameConstructions.cpp (bars, builders, the shared countdown), DressupGameSpeed.cpp
// (popSpeed). Everything it waits on is held in a token member, so it goes with the lobby.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/ButtonClass.hpp"
#include "game/reusables/PopUpButtons.hpp"
#include "game/reusables/ads/RewardedVideoWatch.hpp"
#include "game/reusables/playSoundB.hpp"
#include "game/specialized/LobbyAddOn.hpp"
#include "game/specialized/constructionRules.hpp"

namespace eng {
class Clip;
class DisplayObject;
class Engine;
class Record;
}  // namespace eng

namespace game {

class DressupGame;
class VarClass;
class shopClass;

class ShopHall : public LobbyAddOn {
public:
    static constexpr double kSlideS = 0.5;
    static constexpr double kBlinkS = 0.3;
    static constexpr double kDeleteTapMs = 100;
    static constexpr double kDimmedStation = 0.2;

    ShopHall(const LobbyContext& context, DressupGame& lobby);
    ~ShopHall() override;

    void enable(const LobbyHud& hud) override;
    void disable() override;
    void afterReturn() override;
    bool take(LobbyStep step, int station) override;

    // What tests and the driver may look at.
    [[nodiscard]] shopClass* shop() const { return shop_.get(); }
    [[nodiscard]] bool openShop() const { return _openShop; }
    [[nodiscard]] bool blinking() const { return _bolAnimElem; }
    [[nodiscard]] bool choiceOpen() const { return choiceOpen_; }
    [[nodiscard]] bool speedOpen() const { return popSpeed_ != nullptr; }

private:
    // --- the panel (DressupGameShop.cpp) ----------------------------------------------------
    void goShop();
    void cumparaStatie(int station);
    void open(bool listenTask);
    void removeShop();
    void slide(double y);
    void slideIn();
    void onCloseShop();
    void onVerificaTask();
    void closeForCustomer();
    [[nodiscard]] eng::Clip* panel() const;
    [[nodiscard]] eng::Clip* rootClip(std::string_view name) const;
    [[nodiscard]] eng::Clip* hallClip(std::string_view name) const;
    [[nodiscard]] bool tutorial() const;
    void moveView(double x, double y);

    // --- decorations and the choice (DressupGameDecorations.cpp) --------------------------
    void enableElem();
    void disableElem();
    void startChoice();
    // The choice is made (bought, refused or dropped): the hall is the lobby's again.
    void endChoice();
    void startBlink(int kind);
    void blinkFrame();
    void stopBlink();
    void clickElemente(int kind, int index);
    void showPlate(bool withReject);
    void hidePlate();
    void acceptElem();
    void respingElem();
    void carryOn(bool decoration);
    void backToShop();
    void watchItemVideo();
    void onAdCompletedVideo();
    void onFailLoadVideo();
    void removePopVideo();
    void stationsInert(bool inert);
    void hallDragOnly(bool on);
    void clickDeleteElem(int kind, int index);
    void deleteElem();
    void yesDelete();
    void noDelete();
    void hideDeleteMarker();
    [[nodiscard]] eng::Clip* slot(int kind, int index) const;
    [[nodiscard]] bool videoChoice() const;

    // --- constructions (DressupGameConstructions.cpp) -------------------------------------
    void startConstructions();
    void startConstruction(int station);
    void armSpeed(int station);

    // --- the speed-up pop-up (DressupGameSpeed.cpp) ----------------------------------------
    void maresteVitezaUpgrade(int station);
    void closePopSpeed();
    void cumparaTimp();

    eng::Engine& engine_;
    VarClass& vars_;
    DressupGame& lobby_;
    eng::WeakRef<eng::Clip> root_;
    EffectChannel sound_;

    // The panel.
    eng::WeakRef<shopClass> shop_;
    bool _openShop = false;
    eng::ListenerToken closeShop_;
    eng::ListenerToken verificaTask_;
    eng::TaskToken slide_;

    // The choice under way.
    bool choiceOpen_ = false;
    bool _bolAnimElem = false;
    bool _bolElem = false;
    int blinkKind_ = -1;
    int _tmpEl = -1;
    int _catEl = -1;
    int _currFrame = 1;
    eng::TaskToken blink_;
    double blinkStart_ = 0;
    std::vector<eng::ListenerToken> slotTokens_;
    std::vector<eng::ListenerToken> dragTokens_;
    std::unique_ptr<PopUpButtons> plateButtons_;
    eng::WeakRef<eng::Clip> popVideo_;
    std::unique_ptr<PopUpButtons> videoButtons_;
    RewardedVideoWatch itemVideo_;

    // Removal of placed decorations.
    bool elemEnabled_ = false;
    std::vector<eng::ListenerToken> deleteTokens_;
    eng::ListenerToken deleteButton_;
    std::unique_ptr<PopUpButtons> deleteButtons_;

    // Constructions.
    std::array<eng::ListenerToken, 5> speedTokens_;
    eng::WeakRef<eng::Clip> popSpeed_;
    std::unique_ptr<PopUpButtons> speedButtons_;
    int tmpStatieUpgrade = -1;
    RewardedVideoWatch speedVideo_;
};

// --- the shared construction countdown, acting on the lobby on screen ----------------------

// The one 1000 ms timer in the shared state; it outlives every lobby and writes the bars only
// while the lobby is shown.
void startUpgradeTimer(eng::Engine& engine, VarClass& vars);
void verificaTimerUpgarde(eng::Engine& engine, VarClass& vars);
void finalConstructieStatie(VarClass& vars, int station);
// A station's bar showing `left`, on the lobby now on screen.
void showConstructionTime(VarClass& vars, int station, construction::Countdown left);
// `_arrTimp` of a station as stored, held in range.
[[nodiscard]] construction::Countdown readCountdown(const eng::Record& rec, int station);

}  // namespace game
