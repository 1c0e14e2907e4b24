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

// Every lobby build runs all nine steps, in this order, before it reads a key. The lobby shows
// hearts and the XP bar between steps 2 and 3, hence the two halves.
void fillSaveRecord(eng::Record& rec, int utcDayOfMonth);
void fillSaveRecordHeartsAndProgress(eng::Record& rec);        // steps 1-2
void fillSaveRecordRest(eng::Record& rec, int utcDayOfMonth);  // steps 3-9

// The steps one by one.
void fillHearts(eng::Record& rec);                             // 1: `lifes`, `bolLifes`
void fillProgress(eng::Record& rec);                           // 2: `xp`
void fillDailyReset(eng::Record& rec, int utcDayOfMonth);      // 3: `day`
void fillCoins(eng::Record& rec);                              // 4: `punctaj`
void fillStations(eng::Record& rec);                           // 5: `levelStation`
void fillConstruction(eng::Record& rec);                       // 6: `_arrTimp`
void resetLifeMinutes(eng::Record& rec);                       // 7: `_timpLife`
void fillFixedDecorations(eng::Record& rec);                   // 8: `arrValElem2`
void fillPlaceableDecorations(eng::Record& rec);               // 9: `arrValElem`

// The five task lists set to the default task table.
void writeDefaultTasks(eng::Record& rec);

// Run by every shop controller when it is created: creates `_arrPretDec` and `_arrPretItems`
// when absent, and brings the Dressup item lists of an older, shorter record up to length.
void fillPriceTables(eng::Record& rec);

}  // namespace game
