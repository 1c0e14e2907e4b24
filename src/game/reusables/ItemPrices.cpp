/*
 * Keeps prices and ownership as nested JSON arrays in a record, backed by default tables. Readers
 * try the stored entry, then the default one, then a fixed last answer, so a short or damaged
 * record still gives a usable entry. Writers work on a copy of the stored table, fill its gaps
 * from the defaults, mark one place as owned and put the whole table back. Items are found by
 * three indices, decorations by two.
 */
#include "game/reusables/ItemPrices.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/store/Record.hpp"
#include "game/reusables/SaveDefaults.hpp"

namespace game {

namespace {

using nlohmann::json;

// Anything unrecognised gives nothing, which sends the readers on to their next source.
std::optional<ItemEntry> entryOf(const json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "owned") return ItemEntry{ItemEntry::Kind::Owned, 0};
        if (s == "video") return ItemEntry{ItemEntry::Kind::Video, 0};
        return std::nullopt;
    }
    if (v.is_number()) {
        const double d = v.get<double>();
        // The range is checked before the conversion to int, which could not hold a larger value.
        // 49.5 becomes 50, while -1 is refused.
        if (!std::isfinite(d) || d < 0 || d > std::numeric_limits<int>::max()) return std::nullopt;
        return ItemEntry{ItemEntry::Kind::Price, static_cast<int>(std::lround(d))};
    }
    return std::nullopt;
}

// Goes down one array level per index, so (1, 0, 3) reads table[1][0][3]. It stops with null at
// the first level that is no array or is too short.
const json* storedEntry(const eng::Record& rec, int station, int category, int index) {
    const json* v = rec.get("_arrPretItems");
    for (int at : {station, category, index}) {
        if (v == nullptr || !v->is_array() || at < 0 || static_cast<std::size_t>(at) >= v->size()) return nullptr;
        v = &(*v)[static_cast<std::size_t>(at)];
    }
    return v;
}

const json* storedDecEntry(const eng::Record& rec, int kind, int index) {
    const json* v = rec.get("_arrPretDec");
    for (int at : {kind, index}) {
        if (v == nullptr || !v->is_array() || at < 0 || static_cast<std::size_t>(at) >= v->size()) return nullptr;
        v = &(*v)[static_cast<std::size_t>(at)];
    }
    return v;
}

const json* defaultDecEntry(int kind, int index) {
    // Static because the function returns pointers into the table; a local one would be gone by
    // the time the caller looks.
    static const json table = defaultArrPretDec();
    if (kind < 0 || index < 0 || static_cast<std::size_t>(kind) >= table.size()) return nullptr;
    const json& list = table[static_cast<std::size_t>(kind)];
    return static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// Owned and video give the same words entryOf reads. A price gives its digits, such as "25", which
// entryOf does not accept as a string, so this text is not a form to store prices in.
std::string ItemEntry::text() const {
    switch (kind) {
        case Kind::Owned: return "owned";
        case Kind::Video: return "video";
        case Kind::Price: break;
    }
    return std::to_string(price);
}

ItemEntry readItemEntry(const eng::Record& rec, int station, int category, int index) {
    if (const json* v = storedEntry(rec, station, category, index))
        if (auto e = entryOf(*v)) return *e;
    if (auto e = entryOf(defaultItemEntry(station, category, index))) return *e;
    return ItemEntry{ItemEntry::Kind::Video, 0};
}

void setItemOwned(eng::Record& rec, int station, int category, int index) {
    // A negative index would turn into a huge unsigned one in the casts below, and the padding
    // loops would run away.
    if (station < 0 || category < 0 || index < 0) return;
    json table = rec.get("_arrPretItems") != nullptr ? *rec.get("_arrPretItems") : json();
    if (!table.is_array()) table = defaultArrPretItems();
    // Missing groups and lists are filled from the table, then the list is padded, so the
    // index always has a place.
    while (table.size() <= static_cast<std::size_t>(station)) table.push_back(json::array());
    // The reference is taken only after the padding, since push_back can move the elements; the
    // same goes for the list below.
    json& group = table[static_cast<std::size_t>(station)];
    if (!group.is_array()) group = json::array();
    while (group.size() <= static_cast<std::size_t>(category))
        group.push_back(defaultItemList(station, static_cast<int>(group.size())));
    json& list = group[static_cast<std::size_t>(category)];
    if (!list.is_array()) list = defaultItemList(station, category);
    while (list.size() <= static_cast<std::size_t>(index)) {
        // With two entries stored and index 4, places 2, 3 and 4 are added. A place the defaults
        // do not know becomes "video", matching the last answer of readItemEntry.
        json d = defaultItemEntry(station, category, static_cast<int>(list.size()));
        list.push_back(d.is_null() ? json("video") : d);
    }
    list[static_cast<std::size_t>(index)] = "owned";
    rec.set("_arrPretItems", std::move(table));
}

ItemEntry readDecEntry(const eng::Record& rec, int kind, int index) {
    if (const json* v = storedDecEntry(rec, kind, index))
        if (auto e = entryOf(*v); e && e->kind != ItemEntry::Kind::Video) return *e;
    if (const json* d = defaultDecEntry(kind, index))
        if (auto e = entryOf(*d)) return *e;
    // An unknown decoration gets the highest possible price, so it never reads as free or owned.
    return ItemEntry{ItemEntry::Kind::Price, std::numeric_limits<int>::max()};
}

void setDecOwned(eng::Record& rec, int kind, int index) {
    // Unlike items, decorations outside the default table are refused. This also keeps the padding
    // below in range, as it copies defaults by position up to kind and index.
    if (defaultDecEntry(kind, index) == nullptr) return;
    json table = rec.get("_arrPretDec") != nullptr ? *rec.get("_arrPretDec") : json();
    if (!table.is_array()) table = defaultArrPretDec();
    const json defaults = defaultArrPretDec();
    while (table.size() <= static_cast<std::size_t>(kind)) table.push_back(defaults[table.size()]);
    json& list = table[static_cast<std::size_t>(kind)];
    if (!list.is_array()) list = defaults[static_cast<std::size_t>(kind)];
    const json& full = defaults[static_cast<std::size_t>(kind)];
    while (list.size() <= static_cast<std::size_t>(index)) list.push_back(full[list.size()]);
    list[static_cast<std::size_t>(index)] = "owned";
    rec.set("_arrPretDec", std::move(table));
}

}  // namespace game
