/*
 * Updates the task data in the save record for one shop purchase. verifyElemShop asks
 * matchingTaskTypes which task types the purchase counts for; if the current task is one of them,
 * its progress goes up by one and the work ends there. Otherwise a station or item purchase may
 * take a waiting task out of the lists, once too little is left to buy for it. Decorations only
 * ever count progress.
 */
#include "game/reusables/verifyElemShopClass.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/Record.hpp"
#include "game/reusables/ItemPrices.hpp"
#include "game/reusables/SaveDefaults.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// These texts are compared exactly with the types in the record, so respelling one, "Enterance"
// included, would stop it matching records that hold the old text.
constexpr std::array kFlowers{"Flower"sv, "Flowers"sv};
constexpr std::array kStatue{"Statue"sv};
constexpr std::array kPainting{"Painting"sv};
constexpr std::array kReception{"Reception"sv};
constexpr std::array kChairs{"Chairs"sv};
constexpr std::array kEntrance{"Enterance"sv};
constexpr std::array kFloor{"Floor"sv};
constexpr std::array kWall{"Wall"sv};
constexpr std::array kStation{"Station"sv};
constexpr std::array kShoesStation{"Station"sv, "Shoes Station"sv};
constexpr std::array kJewelryStation{"Station"sv, "Jewelry Station"sv};
constexpr std::array kWeddingStation{"Station"sv, "Wedding Station"sv};
constexpr std::array kItemTypes{"Dressup"sv, "Shoes"sv, "Watches"sv, "Jewelry"sv, "Wedding"sv};
// Indexed by station; blank for stations 0 and 2, which match only the general "Station" type.
constexpr std::array<std::string_view, 5> kStationTasks{"", "Shoes Station", "", "Jewelry Station",
                                                        "Wedding Station"};
// Parallel lists: one row number means the same task in all five, so a removal has to use the same
// row in each.
constexpr std::array<const char*, 5> kTaskLists{"task1", "task2", "banTask", "nrElTask", "arrTipTask"};
constexpr int kTopLevel = 5;

// The first row whose type is `type` leaves all five lists; a list too short for it keeps what
// it has, so a damaged list never costs the others a row.
void removeFirstTask(eng::Record& rec, std::string_view type) {
    const json* types = rec.get("arrTipTask");
    if (types == nullptr || !types->is_array()) return;
    const auto it = std::ranges::find_if(*types, [&](const json& t) { return t.is_string() && t == type; });
    if (it == types->end()) return;
    // Kept as a number because the loop also rewrites arrTipTask, the list the iterator points
    // into.
    const auto row = static_cast<std::size_t>(it - types->begin());
    for (const char* key : kTaskLists) {
        const json* list = rec.get(key);
        if (list == nullptr || !list->is_array() || row >= list->size()) continue;
        json copy = *list;
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(row));
        rec.set(key, std::move(copy));
    }
}

}  // namespace

// The spans view constexpr arrays with static storage, so they outlive the call. A station outside
// the tables gives an empty span, which matches no task.
std::span<const std::string_view> matchingTaskTypes(ShopKind kind, int station) {
    switch (kind) {
        case ShopKind::Decoration: {
            static constexpr std::array<std::span<const std::string_view>, 8> byKind{
                kFlowers, kStatue, kPainting, kReception, kChairs, kEntrance, kFloor, kWall};
            if (station < 0 || station >= static_cast<int>(byKind.size())) return {};
            return byKind[static_cast<std::size_t>(station)];
        }
        case ShopKind::Station:
            switch (station) {
                case 0:
                case 2: return kStation;
                case 1: return kShoesStation;
                case 3: return kJewelryStation;
                case 4: return kWeddingStation;
                default: return {};
            }
        case ShopKind::StationItem:
            if (station < 0 || station >= static_cast<int>(kItemTypes.size())) return {};
            return std::span(kItemTypes).subspan(static_cast<std::size_t>(station), 1);
    }
    return {};
}

int itemsLeft(const eng::Record& rec, int station) {
    // The max keeps a negative station from wrapping to a huge index in the cast; the check below
    // then returns 0 for it.
    const json* stored = findSaved(rec, "_arrPretItems", {static_cast<std::size_t>(std::max(station, 0))});
    if (station < 0 || station >= kItemGroupCount) return 0;
    // Takes the larger list count of table and record, so groups found in only one of them are
    // still counted.
    const int lists = std::max(itemListCount(station),
                               stored != nullptr && stored->is_array() ? static_cast<int>(stored->size()) : 0);
    int left = 0;
    for (int l = 0; l < lists; ++l) {
        const json* list = stored != nullptr && stored->is_array() && static_cast<std::size_t>(l) < stored->size()
                               ? &(*stored)[static_cast<std::size_t>(l)]
                               : nullptr;
        // A stored list decides the length even when it is shorter than the table's; the table's
        // length serves only where the record has no list.
        const int length = list != nullptr && list->is_array() ? static_cast<int>(list->size())
                                                               : itemListLength(station, l);
        // Whatever is not owned counts as left, video items as well as priced ones.
        for (int i = 0; i < length; ++i)
            if (!readItemEntry(rec, station, l, i).owned()) ++left;
    }
    return left;
}

void verifyElemShop(eng::Record& rec, ShopKind kind, int station, int /*index*/) {
    const std::span<const std::string_view> types = matchingTaskTypes(kind, station);
    if (readBool(rec, "taskBol")) {
        const std::string current = readText(rec, "tipTask");
        // Leaving here means that a purchase counted for the current task never removes a waiting
        // one.
        if (std::ranges::find(types, std::string_view(current)) != types.end()) {
            rec.set("nrTaskComplete", readInt(rec, "nrTaskComplete") + 1);
            return;
        }
    }
    if (kind == ShopKind::Station && station >= 0 && station < static_cast<int>(kStationTasks.size())) {
        if (const std::string_view own = kStationTasks[static_cast<std::size_t>(station)]; !own.empty())
            removeFirstTask(rec, own);
        const std::vector<int> levels = readIntList(rec, "levelStation");
        // Needs at least four stations at level 5: levels 5, 5, 5, 5, 2 drop the first "Station"
        // task, while 5, 5, 5, 4, 2 keep it.
        if (std::ranges::count(levels, kTopLevel) > 3) removeFirstTask(rec, "Station");
    } else if (kind == ShopKind::StationItem && !types.empty()) {
        // Station 0 loses its task at 7 items left and keeps it at 8; the other stations lose
        // theirs at 1 and keep it at 2. The count reads the record as it stands, so the item just
        // bought is left out only if already stored as owned.
        const int hardlyAny = station == 0 ? 8 : 2;
        if (itemsLeft(rec, station) < hardlyAny) removeFirstTask(rec, types.front());
    }
}

void verifyElemShop(VarClass& vars, ShopKind kind, int station, int index) {
    if (vars.saveDataObject != nullptr) verifyElemShop(*vars.saveDataObject, kind, station, index);
}

}  // namespace game
