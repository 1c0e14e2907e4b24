#include "game/specialized/DressupGame.hpp"

#include "engine/app/Engine.hpp"
#include "game/reusables/SaveRecord.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

DressupGame::DressupGame(eng::Engine& engine, VarClass& vars)
    : eng::DisplayObject("DressupGame"), engine_(engine), vars_(vars) {
    eng::Record& rec = *vars_.saveDataObject;
    // The record is completed in the lobby's own order: hearts and progress first, the
    // rest once the hall's elements are known, the price tables with the shop's controller.
    fillSaveRecordHeartsAndProgress(rec);
    fillSaveRecordRest(rec, engine_.clock().utcDayOfMonth());
    fillPriceTables(rec);
}

}  // namespace game
