#pragma once
// The Shoes level's rules, free of any display: which type and form each theme accepts, which
// entries of a type's price list a part's list shows, the selection panel's flow, the parts set
// so far and the three notes.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::shoes {

inline constexpr int kTypes = 3;  // sneakers, boots, heels
inline constexpr int kForms = 6;
inline constexpr int kDesigns = 5;
inline constexpr int kParts = 3;
inline constexpr int kThemes = 10;
inline constexpr int kItemsPerType = kForms * kDesigns;
// A bonus game follows when round(r × 99) is below this.
inline constexpr int kBonusThreshold = 20;
enum Type : int { Sneakers = 0, Boots, Heels };

// round(r * 9): themes 0 and 9 come half as often.
[[nodiscard]] int drawTheme(double r);

// The pairs a theme accepts as (type + 1, form + 1), in the order the game holds them; theme 8
// lists its one pair twice.
[[nodiscard]] const std::vector<std::pair<int, int>>& acceptedPairs(int theme);
// Type and form as indices from 0.
[[nodiscard]] bool accepted(int theme, int type, int form);

// A design's item index within its type's list: one entry covers the design on all parts.
[[nodiscard]] constexpr int itemIndex(int form, int design) { return form * kDesigns + design; }
// The part lists of a form show its five designs: entries form × 5 to form × 5 + 4.
[[nodiscard]] constexpr int firstEntry(int form) { return form * kDesigns; }

// The list content of a type's part ("level_shoes_adidas1" ... "level_shoes_heels3").
[[nodiscard]] std::string listSymbol(int type, int part);

// The selection panel: state 1 offers the types, state 2 the forms of the chosen type.
struct Panel {
    enum class Next { Stay, Play, AwaitDone };
    int state = 1;
    bool backShown = false;
    bool doneShown = false;
    int type = -1;
    int form = -1;

    // A type button: the forms of that type.
    void chooseType(int t);
    // A form button: the level's first form starts play at once; later ones wait for the panel's
    // own Done.
    Next chooseForm(int f);
    // The panel's Back: the types again.
    void goBack();
    // Reopened from play (back to category or modify): as it was left, its Done hidden until a
    // form is chosen again.
    void reopen();

private:
    bool formChosenBefore_ = false;
};

// The parts that carry a design in the current play view.
struct Parts {
    std::array<bool, kParts> set{};
    // A part set twice still counts once.
    void put(int part);
    void clear() { set = {}; }
    [[nodiscard]] bool complete() const;
};

// The three notes at Done. Note 0 is the number 5 for an accepted pair and then takes no draw;
// the designs never count.
struct Notes {
    std::array<double, 3> value{};
    std::array<std::string, 3> text{};
    bool note0Number = false;  // the full match, kept as the number 5
};
// Whether note 0 draws: only for a pair the theme does not accept.
[[nodiscard]] bool noteZeroDraws(int theme, int type, int form);
// `r0` is note 0's draw (unused for an accepted pair), `r1` note 1's.
[[nodiscard]] Notes computeNotes(int theme, int type, int form, double r0, double r1);

}  // namespace game::shoes
