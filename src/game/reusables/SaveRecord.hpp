#pragma once
// The save record "GuestDressup": filling in the keys a record lacks, and the price tables.
// Each step tests its group on one key only, so a record that holds that key but lacks others
// of the group keeps them absent; a present value is never replaced because of its type.
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/SaveRead.hpp"

namespace eng {
class Record;
}

namespace game {

inline constexpr const char* kSaveRecordName = "GuestDressup";
inline constexpr const char* kIntroRecordName = "introDressup";

// Every lobby build runs all the fills below, in their order, before it reads a key. The lobby
// shows hearts and the XP bar after the hearts and progress fills, hence the two halves.
void fillSaveRecord(eng::Record& rec, int utcDayOfMonth);
void fillSaveRecordHeartsAndProgress(eng::Record& rec);        // hearts, progress
void fillSaveRecordRest(eng::Record& rec, int utcDayOfMonth);  // the rest, daily reset on

// The fills one by one.
void fillHearts(eng::Record& rec);                             // `lifes`, `bolLifes`
void fillProgress(eng::Record& rec);                           // `xp`
void fillDailyReset(eng::Record& rec, int utcDayOfMonth);      // `day`
void fillCoins(eng::Record& rec);                              // `punctaj`
void fillStations(eng::Record& rec);                           // `levelStation`
void fillConstruction(eng::Record& rec);                       // `_arrTimp`
void resetLifeMinutes(eng::Record& rec);                       // `_timpLife`
void fillFixedDecorations(eng::Record& rec);                   // `arrValElem2`
void fillPlaceableDecorations(eng::Record& rec);               // `arrValElem`

// The five task lists set to the default task table.
void writeDefaultTasks(eng::Record& rec);

// Run by every shop controller when it is created: creates `_arrPretDec` and `_arrPretItems`
// when absent, and brings the Dressup item lists of an older, shorter record up to length.
void fillPriceTables(eng::Record& rec);

}  // namespace game
