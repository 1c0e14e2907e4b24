#pragma once
// What the five station levels share: the layout and its dissolve-in, the wish dialog, the item
// list with owned and locked items, the tap test, putting an item on, the unlock pop-ups, Done,
// the grading screen, the bonus draw, the share pop-up and the hand-off to a new lobby. A level
// gives its own rules through the hooks below; it lives from the launch to the lobby it builds
// and is never reused. Everything it waits on is held in a token member, so a level that is
// gone (the player quit) is never called back.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/audio/SoundService.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "engine/library/Clip.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/Parked.hpp"
#include "game/reusables/SoundSteps.hpp"
#include "game/reusables/TutorialState.hpp"
#include "game/reusables/playSoundB.hpp"

namespace eng {
class Engine;
class ScrollPane;
}  // namespace eng

namespace game {

class VarClass;

class stationLevel : public eng::DisplayObject {
public:
    // What tells one level's screen from another's in the shared flow; the rest of what tells
    // stations apart is in the station's row.
    struct Kind {
        int station = 0;
        const char* layout = "";
        bool wishDialog = false;
        const char* scroll = "";
        double paneW = 290;
        double paneH = 446;
        // The list's buttons carry a check mark `mcV`: all hidden when the list is built, the
        // tapped one shown when its item goes on.
        bool listMarks = false;
        // Manifests the game reads when the level first opens, not at start (library/later).
        std::array<const char*, 2> art{};
        // The pane keeps the first list's content for the whole level; a rebuild re-marks
        // the same buttons.
        bool contentOnce = false;
    };

    // The price entries a category's list shows: `count` entries from `first` of the price
    // list `prices` (-1: the category's own). A button shows state entry - `stateBase` + 1, and
    // its item (state - 1) is what the level's clips show.
    struct ListEntries {
        int first = 0;
        int count = 0;
        int stateBase = 0;
        int prices = -1;
    };

    static constexpr double kDialogMs = 5000;
    static constexpr double kNoteMs = 2000;
    static constexpr double kNotesDelayMs = 500;

    ~stationLevel() override;

    // What tests and the driver look at.
    [[nodiscard]] bool playEnabled() const { return enabled_; }
    [[nodiscard]] int tmpB() const { return _tmpB; }
    [[nodiscard]] const std::vector<int>& obtinute() const { return _arrObtinute; }
    [[nodiscard]] const std::vector<int>& cumparat() const { return _arrCumparat; }

protected:
    stationLevel(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client, Kind kind);

    // Called last by the level's constructor, once its starting states are set.
    void begin();

    // --- the level's own rules --------------------------------------------------------------
    // Play starts: after the dialog, or after the dissolve-in for levels without one.
    virtual void startPlay() = 0;
    // The level's own buttons (categories, parts) while play is enabled.
    virtual void armOwnControls(std::vector<eng::ListenerToken>& tokens) = 0;
    [[nodiscard]] virtual int itemCount(int category) const = 0;
    // By default a list shows every entry of its category, button state = entry + 1.
    [[nodiscard]] virtual ListEntries listEntries(int category) const { return {0, itemCount(category), 0}; }
    [[nodiscard]] virtual std::string listSymbol(int category) const = 0;
    // The clip that shows the category's item.
    [[nodiscard]] virtual eng::Clip* itemClip(int category) const = 0;
    // Places the sparkle for the category and says what to add it to (nullptr: nowhere).
    [[nodiscard]] virtual eng::DisplayObject* placeSparkle(int category, eng::Clip& effect) = 0;
    // After the item went on: the other clips, the body, Done.
    virtual void applyOutfitRules(int category, int item) = 0;
    // Done was pressed: fill the outfit record (and, for graded levels, the notes).
    virtual void finishOutfit() = 0;
    // Graded levels: the play view goes (alongside the dissolve-out) and the final view is set.
    virtual void leavePlayView() {}
    // What the final view will show, made ahead while the play view dissolves away.
    virtual void prepareFinalView() {}
    virtual void arrangeFinalView() {}
    // The level's own view of the outfit, hidden before the share pop-up.
    virtual void hideOutfitView() {}
    // The layout's dissolve-in has ended (before the dialog, or before play without one).
    virtual void dissolvedIn() {}
    // Whether the category's clip already shows this item (then it goes on without a sparkle).
    [[nodiscard]] virtual bool showsItem(int category, int item) const;
    // The list's card of what she wears now carries its mark.
    void markWorn();
    // How a list button shows whether its item is had and what it costs; by default its price
    // tag `mc` does.
    virtual void markListButton(eng::Clip& button, bool owned, const ItemEntry& entry);
    // An owned item was tapped; by default it goes on with a sparkle (see putOn).
    virtual void chooseOwned(int item) { putOn(item); }

    // --- the shared flow, for the level's rules ---------------------------------------------
    void enablePlay();
    void disablePlay();
    // Builds the list of a category into the scroll pane and enables play.
    void buildList(int category);
    // From the first category choice on, the item buttons and the press recorder listen too.
    void armItems(bool on = true) { itemsArmed_ = on; }
    void showDone(bool on);
    [[nodiscard]] eng::ScrollPane* scrollPane() const;
    // A release on one of the level's own buttons after the last press on the layout: the
    // list's test, or with `quickOnly` a release within 150 ms alone.
    [[nodiscard]] bool releaseIsTap(const eng::Event& release, bool quickOnly) const;
    [[nodiscard]] TutorialState tutorial() const;
    [[nodiscard]] eng::Clip* layoutClip(std::string_view name) const;
    // Runs `then` when the effect `name` has played, or on the next update when it cannot play.
    void playThen(const std::string& name, std::function<void()> then);
    // The level's one sparkle, for a level that shows it itself.
    [[nodiscard]] Parked& sparkle() { return _mcEffect; }

    eng::Engine& engine_;
    VarClass& vars_;
    const Kind kind_;
    eng::WeakRef<eng::Clip> _mcRoot;
    eng::WeakRef<eng::Clip> _root;
    int _client;
    int _tmpB = 0;
    int _tmpItem = 0;
    EffectChannel effects_;

private:
    void onDissolvedIn();
    void endDialog();
    void onPress(eng::Event& e);
    void onRelease(eng::Event& e);
    [[nodiscard]] int itemButtonAt(double stageX, double stageY) const;
    void onItem(int button);

protected:
    void putOn(int item);

private:
    void openUnlock(int item);
    void closeUnlock(bool bought);
    void onDone();
    void gradingDissolvedOut();
    void gradingDissolvedIn();
    void revealNote();
    void blinkNote(int remaining);
    void bonusDraw();
    void endLevel();
    void onShareClosed();

    std::vector<eng::Clip*> _arrButShop;
    std::vector<int> _arrValueItems;
    std::vector<int> _arrObtinute;
    std::vector<int> _arrCumparat;
    double _timpD = -1e12;
    eng::Point _pointIn{};
    Parked _mcEffect;
    eng::WeakRef<eng::DisplayObject> unlockPop_;
    bool _bolVideo = false;
    eng::WeakRef<eng::DisplayObject> sharePop;
    int _notaF = 0;
    int _nrAnim = 0;

    bool enabled_ = false;
    bool itemsArmed_ = false;
    bool ended_ = false;
    std::vector<eng::ListenerToken> playTokens_;
    std::vector<eng::ListenerToken> popTokens_;
    eng::TaskToken step_;
    eng::TaskToken tween_;
    SoundSteps sounds_{engine_, effects_};
};

}  // namespace game
