/*
 * Holds the constant table of the five stations and the three ways to read it: whole, by index and
 * by share code. A row carries its level class and its outfit view as plain function pointers, so
 * a caller can launch a level or dress the share pop-up without naming a class. Readers get
 * references or pointers into the one static table, nothing is copied and nothing changes after
 * start.
 */
#include "game/specialized/stationTable.hpp"

#include <algorithm>

#include "game/specialized/levels/levelDressup.hpp"
#include "game/specialized/levels/levelJewelry.hpp"
#include "game/specialized/levels/levelShoes.hpp"
#include "game/specialized/levels/levelWedding.hpp"
#include "game/specialized/levels/levelWatches.hpp"
#include "game/specialized/levels/stationOutfits.hpp"

namespace game {

namespace {

// Instantiated per level class, this gives a plain function of the `LevelFactory` shape whose
// address can sit in a row. A class fits if it takes these four arguments and derives publicly
// from DisplayObject, since the returned pointer is converted to that base.
template <class Level>
std::unique_ptr<eng::DisplayObject> make(eng::Engine& engine, VarClass& vars, eng::Clip& mcRoot, int client) {
    return std::make_unique<Level>(engine, vars, mcRoot, client);
}

// Every station pays the same for now; a station with its own rewards points at its own.
constexpr StationRewards kRewards{
    {{{80, 50, 20}, {100, 60, 30}, {110, 70, 30}, {120, 80, 40}, {130, 100, 60}}},
    {6, 3, 2},
};

// Shared by stations 1, 2 and 3; the first and last rows pass no point.
constexpr eng::Point kSoundAside{35, 140};

// Rows must stand in index order: `stationRow` subscripts by position and does not look at
// `.index`. Share codes must differ, since the lookup by code stops at the first match.
const std::array<StationRow, kStationCount> kTable{{
    {.index = 0, .kind = "Dressup", .hallName = "statie_hair", .hallPoint = {372, -555},
     .launch = {95, std::nullopt}, .shareCode = 1, .makeLevel = &make<levelDressup>,
     .showOutfit = &showDressupOutfit, .bonusThreshold = levelDressup::kBonusThreshold, .graded = true,
     .bonusSkippedInTutorial = true, .itemGroup = 0, .levelPrices = {1000, 3500, 4500, 6500, 7900},
     .rewards = &kRewards},
    {.index = 1, .kind = "Shoes", .hallName = "statie_make", .hallPoint = {-38, -330},
     .launch = {545, kSoundAside}, .shareCode = 2, .makeLevel = &make<levelShoes>, .showOutfit = &showShoesOutfit,
     .bonusThreshold = shoes::kBonusThreshold, .graded = true, .bonusSkippedInTutorial = true, .itemGroup = 1,
     .levelPrices = {1000, 3500, 4500, 6500, 7900}, .rewards = &kRewards},
    {.index = 2, .kind = "Watches", .hallName = "statie_mani", .hallPoint = {-468, -550},
     .launch = {545, kSoundAside}, .shareCode = 3, .makeLevel = &make<levelWatches>, .showOutfit = &showWatchesOutfit,
     .bonusThreshold = watches::kBonusThreshold, .graded = false, .bonusSkippedInTutorial = false, .itemGroup = 2,
     .levelPrices = {1000, 3500, 4500, 6500, 7900}, .rewards = &kRewards},
    {.index = 3, .kind = "Jewelry", .hallName = "statie_pedi", .hallPoint = {647, -70},
     .launch = {545, kSoundAside}, .shareCode = 4, .makeLevel = &make<levelJewelry>, .showOutfit = &showJewelryOutfit,
     .bonusThreshold = jewelry::kBonusThreshold, .graded = false, .bonusSkippedInTutorial = false, .itemGroup = 3,
     .levelPrices = {2500, 3500, 4500, 6500, 7900}, .rewards = &kRewards},
    {.index = 4, .kind = "Wedding", .hallName = "statie_sol", .hallPoint = {182, 80},
     .launch = {915, std::nullopt}, .shareCode = 5, .makeLevel = &make<levelWedding>, .showOutfit = &showWeddingOutfit,
     .bonusThreshold = wedding::kBonusThreshold, .graded = false, .bonusSkippedInTutorial = false, .itemGroup = 4,
     .levelPrices = {3500, 4500, 5500, 6500, 8900}, .rewards = &kRewards},
}};

}  // namespace

std::span<const StationRow, kStationCount> stationTable() { return kTable; }

const StationRow& stationRow(int station) {
    // An index out of range gives the nearest end instead of failing: -1 reads row 0 and 7 reads
    // row 4.
    return kTable[static_cast<std::size_t>(std::clamp(station, 0, kStationCount - 1))];
}

const StationRow* stationByShareCode(int shareCode) {
    const auto it = std::ranges::find(kTable, shareCode, &StationRow::shareCode);
    // A miss is nullptr, not a clamped row, so callers must test the result.
    return it != kTable.end() ? &*it : nullptr;
}

}  // namespace game
