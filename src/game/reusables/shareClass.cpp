/*
 * Builds the pop-up in its constructor: the share code picks the frame, the station's outfit and
 * the title, and then enable arms the buttons. Both outcomes of a video come back to enable, which
 * tests again whether Watch may be live.
 */
#include "game/reusables/shareClass.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/buyItemsClass.hpp"
#include "game/specialized/DressupGameRules.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {

const char* shareTitle(const VarClass& vars, int level) {
    // An unknown code or a station without grades takes the happy title before the notes are
    // looked at.
    const StationRow* row = stationByShareCode(level);
    if (row == nullptr || !row->graded) return "Looking fabulous!";
    // The lobby pays an unreadable grade as the middle mood; the title agrees with it.
    const auto grade = vars._arrNote.size() > 2 ? lobby::gradeOf(vars._arrNote[2]) : std::nullopt;
    // A missing or unreadable third note counts as Meh, so the title is "Nice try!".
    switch (grade ? lobby::moodFromGrade(*grade) : lobby::Mood::Meh) {
        case lobby::Mood::Happy: return "Looking fabulous!";
        case lobby::Mood::Meh: return "Nice try!";
        case lobby::Mood::Sad: break;
    }
    return "Not quite her style";
}

shareClass::shareClass(eng::Engine& engine, VarClass& vars, int level, int client)
    : eng::Clip("popUpShare", engine.library().definition("popUpShare"), &engine.library()),
      engine_(engine),
      vars_(vars),
      _level(level) {
    setPosition(512, 300);
    // The share code doubles as the clip's frame number.
    gotoAndStop(_level);
    hide(childByName("mcErr"));
    showOutfit(client);
    showTitle();
    enable();
}

void shareClass::showOutfit(int client) {
    // Each station puts its own outfit record on its own model.
    if (const StationRow* row = stationByShareCode(_level); row != nullptr && row->showOutfit != nullptr)
        row->showOutfit(*this, vars_, client);
}

void shareClass::showTitle() { setText(this, "txtTitle", shareTitle(vars_, _level)); }

void shareClass::enable() {
    buttons_.arm("bt_cont", [this] { dispatch(kClosePop, true); });
    buttons_.arm("btWatch", [this] { onWatch(); }, vars_._videoBol && vars_.adsEv != nullptr);
}

void shareClass::onWatch() {
    // The service is tested again at the press, as it is dereferenced below and may have gone
    // since the button was armed.
    if (vars_.adsEv == nullptr) {
        enable();
        return;
    }
    buttons_.watchVideo(*vars_.adsEv, [this] { finishVideo(); }, [this] { enable(); });
}

void shareClass::finishVideo() {
    // The coins are added before the buttons are armed again, and only on this path; the other
    // outcome goes straight to enable.
    addCoins(vars_, kVideoBonus);
    enable();
}

}  // namespace game
