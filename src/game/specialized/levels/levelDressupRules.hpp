#pragma once
// The Dressup level's rules, free of any display: the themes' fitting items, what putting an
// item on does to the rest of the outfit, the order the clips are stacked in and the notes.
#include <array>
#include <string>
#include <vector>

namespace game::dressup {

inline constexpr int kCategories = 7;
inline constexpr int kThemes = 10;
enum Category : int { Bag = 0, Dress, Hat, Pants, Skirt, Top, Shoes };
inline constexpr std::array<int, kCategories> kItemCount{40, 40, 40, 32, 40, 40, 40};

// The model clip and the list content of each category, by category index.
inline constexpr std::array<const char*, kCategories> kModelClip{
    "mcGeanta", "mcRochie", "mcPalarie", "mcPantalon", "mcFusta", "mcBluza", "mcPantofi"};
inline constexpr std::array<const char*, kCategories> kListSymbol{
    "level_dressup_genti", "level_dressup_rochii", "level_dressup_palarii", "level_dressup_pantaloni",
    "level_dressup_fuste", "level_dressup_bluze", "level_dressup_shoes"};

// round(r * 9): themes 0 and 9 come half as often.
[[nodiscard]] int drawTheme(double r);
// The items of a category that fit a theme. A category the theme does not use fits with its
// item 1 only.
[[nodiscard]] const std::vector<int>& fittingItems(int theme, int category);
[[nodiscard]] bool fits(int theme, int category, int item);

// The model as the rules see it: which clips show, their items, the body and Done.
struct Outfit {
    std::array<bool, kCategories> worn{};
    std::array<int, kCategories> item{1, 1, 1, 1, 1, 1, 1};
    int corp = 1;  // the body's state
    bool done = false;

    // The item goes on and the other clips, the body and Done follow.
    void putOn(int category, int itemNumber);
    // Categories to bring to the front, in this order, after the change (then head and hat).
    [[nodiscard]] std::vector<int> restackOrder() const;
};

// The body's state for the clips worn: covered (4) under a dress, or under a top with pants or a
// skirt; else in its underwear (1). It is the state putting the items on leaves it in.
[[nodiscard]] int bodyFor(const std::array<bool, kCategories>& worn);

// Categories that fit or are not worn (a clip hidden under another counts as not worn).
[[nodiscard]] int fittingCount(int theme, const Outfit& outfit);

// The three notes from the fitting count and four draws in the order they are taken.
struct Notes {
    std::array<double, 3> shown{};       // values as written
    std::array<std::string, 3> text{};
};
struct NoteDraws {
    double d0 = 0, d1 = 0, s = 0, r = 0;
};
[[nodiscard]] Notes computeNotes(int fittingCategories, const NoteDraws& draws);

}  // namespace game::dressup
