#pragma once
// The shop's rules, apart from its panel: which page shows what, how a station's level page
// reads, what a tap on a good chooses, and the 150 ms tap rule. The controller (shopClass) only
// wires these to the display tree, so every rule here is tested on plain values.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/reusables/ItemPrices.hpp"

namespace game::shop {

inline constexpr std::array<int, 3> kNrCat{8, 5, 5};
inline constexpr std::array<int, 8> kNrDec{20, 24, 10, 5, 5, 5, 12, 20};
inline constexpr std::array<int, 5> kNrSubCat{7, 3, 4, 3, 1};
inline constexpr int kLevels = 5;
inline constexpr int kPlacedKinds = 3;  // flowers, statues and paintings are placed in slots
inline constexpr int kDecKinds = 8;
inline constexpr double kTapMs = 150;

// Items per group (0 for a group the table does not have).
[[nodiscard]] int nrElem(int station, int group);

// A page of the panel, as the controller's fields name it.
struct Page {
    int cat = 0;      // 0 decorations, 1 stations, 2 items
    int niv = 0;      // 0 category page, 1 second page, 2 item group page
    int elem = 0;     // `_tmpElem`: decoration kind, station or item group
    int subCat = 0;   // `_subCat`: whose items
};

enum class PageKind { Category, Decorations, StationLevels, ItemGroups, WeddingItems, Items };

[[nodiscard]] PageKind pageKind(const Page& p);
// The page's library symbol ("cat_flori", ...); empty for a page outside the tables.
[[nodiscard]] std::string_view pageSymbol(const Page& p);
// How many buttons "bt_0" ... the page holds.
[[nodiscard]] int pageCount(const Page& p);
// The item group a tap on an item of this page chooses from: Wedding's page is group 0.
[[nodiscard]] int itemGroupOf(const Page& p);

// The page the shop opens on: the tutorial's (by its step), one station's, or the decorations.
[[nodiscard]] Page firstPage(bool tutorial, int pasTutorial, bool statieBol, int statie);

// `_arrPretStatii` of one station: its level prices with "owned" at the level bought.
[[nodiscard]] std::vector<nlohmann::json> stationLevelEntries(int station, int bought);

// A level button of a station page. Up to the bought level it is dimmed and inert; below it
// blank, on it "owned".
struct LevelButton {
    double alpha = 1;
    std::string text;
    bool tappable = true;
};
[[nodiscard]] LevelButton levelButton(int level, int bought, const nlohmann::json& entry);

// An item button's price tag and video control. A video item shows its control instead of a
// price: with its picture while a video can be had (state 1), blank otherwise (state 2).
struct ItemButton {
    bool priceShown = true;
    std::string priceText;
    bool videoShown = false;
    int videoState = 1;
    bool pictureShown = false;
};
[[nodiscard]] ItemButton itemButton(const ItemEntry& entry, bool videoReady);

// How a card's price tag reads against the coins: the coin mark stands beside a price only,
// never beside "owned", a blank or a hidden tag; a price above the coins is faded, so what
// cannot be bought shows before it is tapped (the tap still only chooses what can be paid).
inline constexpr double kDearAlpha = 0.45;
struct PriceLook {
    bool coinShown = false;
    double alpha = 1;
    friend bool operator==(const PriceLook&, const PriceLook&) = default;
};
[[nodiscard]] PriceLook priceLook(std::string_view text, bool shown, int punctaj);

// What a tap on a good does.
enum class Choice {
    Nothing,      // owned, too dear, no video to be had, or under construction
    Chosen,       // the shop closes with the good; the lobby confirms it
    ChosenVideo,  // the same, taken by a video
    SwitchStyle,  // an owned style the hall does not show: switched at once, free
};
struct ChoiceResult {
    Choice what = Choice::Nothing;
    int price = 0;
    friend bool operator==(const ChoiceResult&, const ChoiceResult&) = default;
};

// A decoration of `kind`; `shownState` is the hall element's state (styles only).
[[nodiscard]] ChoiceResult chooseDecoration(int kind, int index, const ItemEntry& entry, int punctaj,
                                            int shownState);
[[nodiscard]] ChoiceResult chooseItem(const ItemEntry& entry, int punctaj, bool videoReady);
// `entry` as `_arrPretStatii` holds it: a price or "owned"; `text` as the button shows it.
[[nodiscard]] ChoiceResult chooseLevel(const nlohmann::json& entry, const std::string& text, int blockS,
                                       int punctaj);

// A release is a tap only within `limitMs` of the last press; a longer one ends a scroll.
[[nodiscard]] constexpr bool countsAsTap(double pressMs, double releaseMs, double limitMs = kTapMs) {
    return releaseMs - pressMs < limitMs;
}

// The task type that changing the style of `kind` (3-7) counts for; empty for other kinds.
[[nodiscard]] std::string_view styleTaskType(int kind);

}  // namespace game::shop
