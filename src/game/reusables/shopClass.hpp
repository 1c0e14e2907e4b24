#pragma once
// The shop: a controller on the panel `mcShop` of the game root. It shows the catalogue page by
// page in the panel's scroll pane, checks that the coins suffice, and reports a choice in the
// shared state with `closeShop`; the lobby confirms it and asks the shop to record it
// (puneValoriShop). The lobby slides the panel and owns the controller. Everything it listens
// to is held in a token member, so a removed controller is never called back.
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "game/reusables/ButtonClass.hpp"
#include "game/reusables/playSoundB.hpp"
#include "game/reusables/shopRules.hpp"

namespace eng {
class Clip;
class Engine;
class ScrollPane;
}  // namespace eng

namespace game {

class VarClass;

class shopClass : public eng::DisplayObject {
public:
    static constexpr const char* CloseShop = "closeShop";
    static constexpr const char* VerificaTask = "verificaTask";
    static constexpr double kPaneW = 960;
    static constexpr double kPaneH = 270;
    // The panel's y when it is in and when it is out.
    static constexpr double kPanelIn = 485;
    static constexpr double kPanelOut = 1000;

    // With `withPanel` false only the price tables are filled in and `_arrPretStatii` built
    // (the lobby's set-up from the cover); nothing is shown and nothing listens.
    shopClass(eng::Engine& engine, VarClass& vars, eng::Clip& gameRoot, bool withPanel = true);
    ~shopClass() override;

    // Wires the tabs, back and close (not in the tutorial) and the press that starts the tap
    // rule's clock. disableShop withdraws what enableShop wired.
    void enableShop();
    void disableShop();
    // Records the confirmed choice and runs the bookkeeping.
    void puneValoriShop();
    // Undoes a rejected style's preview.
    void resetValoriShop();
    // A choice closes the shop with its page held: taps on goods wait until the panel is back.
    // Coming back also fades anew the prices the coins no longer reach.
    void holdPage(bool held);

    // What tests and the driver may look at.
    [[nodiscard]] const shop::Page& page() const { return page_; }
    [[nodiscard]] int niv() const { return page_.niv; }
    [[nodiscard]] bool enabled() const { return !controls_.empty(); }
    [[nodiscard]] std::size_t tappable() const { return buttonTokens_.size(); }
    [[nodiscard]] eng::Clip* panel() const { return panel_.get(); }

private:
    void opening();
    void getMovieCat();
    void showPage(shop::Page p);
    void wireButtons();
    void onButton(int i);
    void chooseCategory(int cat);
    void back();
    void close();
    void chooseDecoration(int i);
    void chooseItem(int station, int group, int i);
    void chooseLevel(int i);
    void sendClose();
    void showLevelButtons(int station);
    void markPrices();
    void pointArrow();
    [[nodiscard]] eng::ScrollPane* pane();
    [[nodiscard]] eng::Clip* button(int i) const;
    [[nodiscard]] eng::Clip* styleElement(int kind) const;
    [[nodiscard]] bool tutorial() const;

    eng::Engine& engine_;
    VarClass& vars_;
    eng::WeakRef<eng::Clip> root_;
    eng::WeakRef<eng::Clip> panel_;
    EffectChannel sound_;
    shop::Page page_;
    double _timpD = -1e12;
    bool held_ = false;

    std::vector<eng::WeakRef<eng::Clip>> _arrButMc;
    std::vector<std::pair<int, eng::ListenerToken>> buttonTokens_;  // by button index
    std::vector<ButtonClass> controls_;
    eng::ListenerToken press_;
};

}  // namespace game
