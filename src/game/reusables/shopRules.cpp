/*
 * Maps a page position to a page kind, and the kind picks the name table, the index into it and
 * the button count. pageSymbol doubles as the range check: an empty name means there is no such
 * page, and pageCount relies on that before it indexes the count tables. The look of a card and
 * the result of a tap on it are worked out by separate functions. Nothing here keeps state, so
 * coins, entries and the shown state are passed in on each call.
 */
#include "game/reusables/shopRules.hpp"

#include <algorithm>
#include <charconv>

#include "game/reusables/SaveDefaults.hpp"
#include "game/specialized/stationTable.hpp"

namespace game::shop {

namespace {

// The name tables run parallel to kNrCat, kNrDec and kNrSubCat in the header, with the same order
// and length. A name added here without its count would let pageCount read past the end of the
// count array.
constexpr std::array<std::string_view, 3> kCategoryPages{"cat_dec", "cat_statii", "cat_elem"};
constexpr std::array<std::string_view, 8> kDecPages{"cat_flori",    "cat_statui", "cat_tablouri",
                                                    "cat_receptie", "cat_scaune", "cat_intrari",
                                                    "cat_podele",   "cat_pereti"};
constexpr std::array<std::string_view, 5> kStationPages{"cat_st_hair", "cat_st_make", "cat_st_mani",
                                                        "cat_st_ped", "cat_st_sol"};
constexpr std::array<std::string_view, 5> kGroupPages{"cat_hair_cat", "cat_make_cat", "cat_mani_cat",
                                                      "cat_ped_cat", "cat_wedd_el"};
// One row for each station from 0 to 3, one name for each item group. Wedding (4) has no row, so a
// page with niv 2 and subCat 4 gets an empty symbol and no buttons.
const std::array<std::vector<std::string_view>, 4> kItemPages{{
    {"cat_bag_el", "cat_dress_el", "cat_hat_el", "cat_pants_el", "cat_skirt_el", "cat_top_el",
     "cat_shoes_el"},
    {"cat_adidas_el", "cat_boots_el", "cat_heels_el"},
    {"cat_arrow_el", "cat_belt_el", "cat_dial_el", "cat_frames_el"},
    {"cat_acc_el", "cat_dec_el", "cat_shape_el"},
}};
constexpr std::array<std::string_view, 8> kStyleTasks{"", "", "", "Reception", "Chairs", "Enterance",
                                                      "Floor", "Wall"};
constexpr int kWedding = 4;

template <class Table>
std::string_view at(const Table& t, int i) {
    // An index outside the table, negative ones included, gives an empty name instead of a read
    // out of bounds.
    return i >= 0 && static_cast<std::size_t>(i) < t.size() ? std::string_view(t[static_cast<std::size_t>(i)])
                                                            : std::string_view{};
}

}  // namespace

int nrElem(int station, int group) { return itemListLength(station, group); }

PageKind pageKind(const Page& p) {
    if (p.niv <= 0) return PageKind::Category;
    switch (p.cat) {
        case 0: return PageKind::Decorations;
        case 1: return PageKind::StationLevels;
        default: break;
    }
    // Category 2 gets here, and so does any category without a case above. With niv 1, subCat 4 is
    // WeddingItems and subCat 0 is ItemGroups; with niv 2 both are Items.
    if (p.niv >= 2) return PageKind::Items;
    return p.subCat == kWedding ? PageKind::WeddingItems : PageKind::ItemGroups;
}

std::string_view pageSymbol(const Page& p) {
    switch (pageKind(p)) {
        case PageKind::Category: return at(kCategoryPages, p.cat);
        case PageKind::Decorations: return at(kDecPages, p.elem);
        case PageKind::StationLevels: return at(kStationPages, p.elem);
        case PageKind::ItemGroups:
        case PageKind::WeddingItems: return at(kGroupPages, p.subCat);
        case PageKind::Items:
            if (p.subCat < 0 || p.subCat >= static_cast<int>(kItemPages.size())) return {};
            return at(kItemPages[static_cast<std::size_t>(p.subCat)], p.elem);
    }
    return {};
}

int pageCount(const Page& p) {
    if (pageSymbol(p).empty()) return 0;
    switch (pageKind(p)) {
        case PageKind::Category: return kNrCat[static_cast<std::size_t>(p.cat)];
        case PageKind::Decorations: return kNrDec[static_cast<std::size_t>(p.elem)];
        case PageKind::StationLevels: return kLevels;
        case PageKind::ItemGroups: return kNrSubCat[static_cast<std::size_t>(p.subCat)];
        case PageKind::WeddingItems: return nrElem(kWedding, 0);
        case PageKind::Items: return nrElem(p.subCat, p.elem);
    }
    return 0;
}

int itemGroupOf(const Page& p) { return pageKind(p) == PageKind::WeddingItems ? 0 : p.elem; }

Page firstPage(bool tutorial, int pasTutorial, bool statieBol, int statie) {
    if (tutorial) {
        // The tutorial opens the Shoes station first, then the flowers.
        if (pasTutorial < 2) return {1, 1, 1, 0};
        return {0, 1, 0, 0};
    }
    if (statieBol) return {1, 1, std::clamp(statie, 0, kStationCount - 1), 0};
    return {0, 0, 0, 0};
}

std::vector<nlohmann::json> stationLevelEntries(int station, int bought) {
    const StationRow& row = stationRow(station);
    std::vector<nlohmann::json> entries(row.levelPrices.begin(), row.levelPrices.end());
    // `bought` counts from 1 and the entries from 0, so a bought level of 3 marks entries[2]. At 0
    // every price stays.
    if (bought >= 1 && bought <= kLevels) entries[static_cast<std::size_t>(bought - 1)] = kOwned;
    return entries;
}

LevelButton levelButton(int level, int bought, const nlohmann::json& entry) {
    // `level` counts from 0 and `bought` from 1. With 3 bought, levels 0 and 1 are dimmed blanks,
    // level 2 reads owned and level 3 shows its entry.
    const int n = level + 1;
    if (n < bought) return {0.6, "", false};
    if (n == bought) return {0.6, std::string(kOwned), false};
    std::string text;
    if (entry.is_number()) text = std::to_string(entry.get<long long>());
    else if (entry.is_string()) text = entry.get<std::string>();
    return {1, text, !text.empty() && text != kOwned};
}

ItemButton itemButton(const ItemEntry& entry, bool videoReady) {
    if (entry.kind != ItemEntry::Kind::Video) return {true, entry.text(), false, 1, false};
    return {false, "", true, videoReady ? 1 : 2, videoReady};
}

PriceLook priceLook(std::string_view text, bool shown, int punctaj) {
    long long price = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, price);
    // The whole text has to be a number: "120" passes, "120x" stops before the end and "owned"
    // fails at its first letter. Whatever fails gets the default look, no coin mark and full
    // alpha.
    if (!shown || text.empty() || ec != std::errc{} || ptr != end || price < 0) return {};
    // Strictly greater, to agree with the choose functions, which accept coins equal to the price:
    // a price of 500 stays at full alpha with 500 coins and fades with 499.
    return {true, price > punctaj ? kDearAlpha : 1.0};
}

ChoiceResult chooseDecoration(int kind, int index, const ItemEntry& entry, int punctaj, int shownState) {
    if (kind < 0 || kind >= kDecKinds) return {};
    if (entry.kind == ItemEntry::Kind::Owned) {
        // Placed elements are bought again and again; a stored "owned" on one buys nothing.
        if (kind < kPlacedKinds || shownState == index + 1) return {};
        return {Choice::SwitchStyle, 0};
    }
    // Video entries are turned away here too, since a decoration can only be paid for in coins.
    if (entry.kind != ItemEntry::Kind::Price || punctaj < entry.price) return {};
    return {Choice::Chosen, entry.price};
}

ChoiceResult chooseItem(const ItemEntry& entry, int punctaj, bool videoReady) {
    switch (entry.kind) {
        case ItemEntry::Kind::Owned: return {};
        case ItemEntry::Kind::Video: return videoReady ? ChoiceResult{Choice::ChosenVideo, 0} : ChoiceResult{};
        case ItemEntry::Kind::Price: break;
    }
    return punctaj >= entry.price ? ChoiceResult{Choice::Chosen, entry.price} : ChoiceResult{};
}

ChoiceResult chooseLevel(const nlohmann::json& entry, const std::string& text, int blockS, int punctaj) {
    // Label and entry must both allow the purchase, and the price is taken from the entry, never
    // parsed from the label.
    if (blockS != 0 || text.empty() || text == kOwned || !entry.is_number()) return {};
    const double price = entry.get<double>();
    if (price < 0 || punctaj < price) return {};
    return {Choice::Chosen, static_cast<int>(price)};
}

std::string_view styleTaskType(int kind) { return at(kStyleTasks, kind); }

}  // namespace game::shop
