// Sending a served customer on into her station's level: the lobby asks for the switch, the hall
// dissolves away and the level is built in the root's "level" state. The controller's work ends
// there; the level asks for the next lobby when it is done.
#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/Coins.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/animClienti.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/stationTable.hpp"

namespace game {

void DressupGame::onCorectStatie(StatieEvent& e) {
    vars_._statie = e.statie;
    launchStation(e.statie, e.look);
}

void DressupGame::launchStation(int station, int look) {
    disableLobby();
    barFill_.reset();
    stopPulse();
    stopViewDrag();
    client_.stop();
    soundActiune("intra_statie");
    if (!hallAlive()) return;
    ScreenChange change;
    change.owner = lifetime();
    change.dissolveOut = view_.get();
    change.dissolve.in = false;
    change.dissolve.durationS = 0.5;
    change.dissolve.cellW = 100;
    change.dissolve.cellH = 100;
    change.tearDown = [this] { leaveLobby(); };
    change.build = [this, station, look] { enterLevel(station, look); };
    vars_.screens.request(engine_, std::move(change));
}

void DressupGame::leaveLobby() {
    // The builders wait in the shared state for the next lobby; the rest goes with the hall.
    for (auto& builder : vars_._arrAnimConstructor) builder.takeBack();
    if (hallAlive()) engine_.stage().removeAndDispose(*view_);
    // This controller's hall is gone; the next lobby is a new controller. It is freed at the end
    // of the frame, so the level below is still built from it.
    engine_.stage().removeAndDispose(*this);
}

void DressupGame::enterLevel(int station, int look) {
    if (!rootAlive()) return;
    eng::Clip& root = *root_;
    vars_._statie = station;
    vars_._modul = "level";
    vars_._finLevel = false;
    root.gotoAndStop("level");
    const StationRow& row = stationRow(station);
    auto level = row.makeLevel != nullptr ? row.makeLevel(engine_, vars_, root, look) : nullptr;
    if (level == nullptr) {
        // A station whose level this game does not have serves its customer at once: she is
        // paid in the next lobby as an ungraded customer.
        vars_._arrNote.clear();
        vars_._finLevel = true;
        root.addChild(std::make_unique<DressupGame>(engine_, vars_));
    } else {
        vars_.levelGame = level.get();
        if (auto* holder = root.childByName("mcL")) holder->addChild(std::move(level));
        else root.addChild(std::move(level));
        const LevelLaunch& launch = row.launch;
        if (auto* done = root.childByName("btDone")) {
            done->setX(launch.doneX);
            done->setVisible(false);
        }
        if (launch.soundButton)
            if (auto* sound = root.childByName("btSound")) sound->setPosition(launch.soundButton->x, launch.soundButton->y);
        vars_._mcPunctaj = root.child<eng::Clip>("mcPunctaj1");
        showCoins(vars_);
    }
}

}  // namespace game
