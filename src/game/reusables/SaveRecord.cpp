#include "game/reusables/SaveRecord.hpp"

#include <cstddef>
#include <vector>

#include "engine/store/Record.hpp"

namespace game {

namespace {

using nlohmann::json;

void setDefault(eng::Record& rec, const char* key) { rec.set(key, *saveDefault(key)); }

constexpr int kDressup = 0;

// A Dressup list shorter than the table gets only the indices it lacks, counted from its own
// length: the first half by the rule a new record uses, the second half by the older form's
// rule. Appending from the half regardless would misplace every entry of a list that is
// neither half nor full length.
bool dressupListShort(const json& list, int l) {
    return list.is_array() && list.size() < static_cast<std::size_t>(itemListLength(kDressup, l));
}

void extendDressupList(json& list, int l) {
    const int length = itemListLength(kDressup, l);
    for (int i = static_cast<int>(list.size()); i < length; ++i)
        list.push_back(i < length / 2 ? defaultItemEntry(kDressup, l, i)
                                      : dressupExtensionEntry(l, i));
}

bool dressupNeedsWork(const json& items) {
    if (items.empty()) return true;
    const json& group = items[0];
    if (!group.is_array()) return false;
    const int lists = itemListCount(kDressup);
    if (group.size() < static_cast<std::size_t>(lists)) return true;
    for (int l = 0; l < lists; ++l)
        if (dressupListShort(group[static_cast<std::size_t>(l)], l)) return true;
    return false;
}

void extendDressupLists(eng::Record& rec) {
    const json* stored = rec.get("_arrPretItems");
    // Some other type is left as stored; the shop's reads then fall back to the table.
    if (stored == nullptr || !stored->is_array() || !dressupNeedsWork(*stored)) return;
    json& items = rec.mutableData()["_arrPretItems"];
    if (items.empty()) items.push_back(json::array());
    json& group = items[0];
    for (int l = 0; l < itemListCount(kDressup); ++l) {
        const auto at = static_cast<std::size_t>(l);
        if (at >= group.size()) group.push_back(defaultItemList(kDressup, l));
        else if (dressupListShort(group[at], l)) extendDressupList(group[at], l);
    }
}

}  // namespace

void fillHearts(eng::Record& rec) {
    if (!rec.has("lifes")) {
        rec.set("lifes", 5);
        rec.set("bolLifes", false);
    } else if (!rec.has("bolLifes")) {
        // An older form of the record: full hearts, and no countdown left running.
        rec.set("bolLifes", false);
        rec.set("lifes", 5);
        rec.set("_timpLifeMin", 0.0);
        rec.set("_timpLifeSec", 0.0);
    }
}

void writeDefaultTasks(eng::Record& rec) {
    for (const char* k : {"task1", "task2", "banTask", "nrElTask", "arrTipTask"})
        setDefault(rec, k);
}

void fillProgress(eng::Record& rec) {
    if (rec.has("xp")) return;
    rec.set("xp", 0);
    rec.set("level", 1);
    writeDefaultTasks(rec);
    rec.set("taskBol", true);
    rec.set("nrTask", 3);
    rec.set("nrTaskComplete", 0);
    rec.set("tipTask", "");
}

void fillDailyReset(eng::Record& rec, int utcDayOfMonth) {
    // Only the day of the month counts: the same day number of a later month is no new day.
    // A `day` of the wrong type reads as today and stays stored.
    if (rec.has("day") && readInt(rec, "day", utcDayOfMonth) == utcDayOfMonth) return;
    rec.set("day", utcDayOfMonth);
    rec.set("spin", 1);
    rec.set("scratch", 0);
}

void fillCoins(eng::Record& rec) {
    if (rec.has("punctaj")) return;
    rec.set("punctaj", 920);
    rec.set("_firstBol", true);
    rec.set("pasTutorial", 0);
}

void fillStations(eng::Record& rec) {
    if (rec.has("levelStation")) return;
    for (const char* k : {"levelStation", "blockS", "firstStatie"}) setDefault(rec, k);
}

void fillConstruction(eng::Record& rec) {
    if (rec.has("_arrTimp")) return;
    for (const char* k : {"_arrTimp", "_bolUpgrade", "upgradeStation", "_arrTimpTel",
                          "_timpUpgrade", "_timpLife", "_timpLifeTel"})
        setDefault(rec, k);
}

void resetLifeMinutes(eng::Record& rec) { setDefault(rec, "_timpLife"); }

void fillFixedDecorations(eng::Record& rec) {
    if (!rec.has("arrValElem2")) setDefault(rec, "arrValElem2");
}

void fillPlaceableDecorations(eng::Record& rec) {
    if (!rec.has("arrValElem")) setDefault(rec, "arrValElem");
}

void fillSaveRecordHeartsAndProgress(eng::Record& rec) {
    fillHearts(rec);
    fillProgress(rec);
}

void fillSaveRecordRest(eng::Record& rec, int utcDayOfMonth) {
    fillDailyReset(rec, utcDayOfMonth);
    fillCoins(rec);
    fillStations(rec);
    fillConstruction(rec);
    resetLifeMinutes(rec);
    fillFixedDecorations(rec);
    fillPlaceableDecorations(rec);
}

void fillSaveRecord(eng::Record& rec, int utcDayOfMonth) {
    fillSaveRecordHeartsAndProgress(rec);
    fillSaveRecordRest(rec, utcDayOfMonth);
}

void fillPriceTables(eng::Record& rec) {
    if (!rec.has("_arrPretDec")) rec.set("_arrPretDec", defaultArrPretDec());
    if (!rec.has("_arrPretItems")) rec.set("_arrPretItems", defaultArrPretItems());
    else extendDressupLists(rec);
}

}  // namespace game
