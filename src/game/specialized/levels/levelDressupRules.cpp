/*
 * Decides what fits a theme, what an item does to the rest of the outfit, and how the result is
 * graded. Outfit::putOn keeps the worn flags, the body's state and Done in step as items go on,
 * and restackOrder derives the layering from them. For grading, fittingCount compares the outfit
 * with the theme table and computeNotes turns that count and four random draws into three notes.
 * Randomness comes in as arguments, so the same inputs give the same results.
 */
#include "game/specialized/levels/levelDressupRules.hpp"

#include <algorithm>
#include <utility>

#include "game/specialized/levels/stationLevelRules.hpp"

namespace game::dressup {

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Both ends of a range are included: {13, 16} becomes 13, 14, 15, 16. An empty list becomes item 1
// alone, so wearing item 5 of an unused category costs a point in fittingCount, while leaving the
// category off does not.
std::vector<int> expand(const Ranges& ranges) {
    if (ranges.empty()) return {1};  // not part of the theme
    std::vector<int> out;
    for (auto [a, b] : ranges)
        for (int i = a; i <= b; ++i) out.push_back(i);
    return out;
}

// [theme][category] as ranges of item numbers; empty: the category is not part of the theme.
const std::array<std::array<std::vector<int>, kCategories>, kThemes>& table() {
    // Built on first use and kept until the program ends, so the references fittingItems hands out
    // stay valid.
    static const auto t = [] {
        // Within a theme the cells follow the Category enum: bag, dress, hat, pants, skirt, top,
        // shoes. An empty cell must stay in place, or the ones after it would shift to the wrong
        // category.
        const std::array<std::array<Ranges, kCategories>, kThemes> src{{
            {{{{13, 16}, {33, 36}}, {}, {{9, 12}, {29, 32}}, {{13, 16}, {29, 32}}, {{13, 20}, {33, 40}},
              {{1, 4}, {9, 12}, {21, 24}, {29, 32}}, {{1, 6}, {21, 26}}}},
            {{{{5, 8}, {25, 28}}, {{5, 12}, {25, 32}}, {}, {{1, 4}, {9, 12}, {17, 20}, {25, 28}},
              {{13, 16}, {33, 36}}, {{17, 19}, {37, 39}}, {{12, 13}, {17, 20}, {32, 33}, {37, 40}}}},
            {{{{9, 12}, {29, 32}}, {{1, 5}, {8, 8}, {13, 13}, {16, 16}, {21, 25}, {28, 28}, {33, 33}, {36, 36}},
              {}, {}, {{1, 4}, {21, 24}}, {{5, 8}, {25, 28}}, {{13, 17}, {20, 20}, {33, 37}, {40, 40}}}},
            {{{{1, 2}, {6, 7}, {21, 22}, {26, 27}}, {{1, 1}, {4, 4}, {17, 21}, {24, 24}, {37, 40}}, {}, {},
              {{1, 4}, {21, 24}}, {{5, 8}, {25, 28}}, {{13, 20}, {33, 40}}}},
            {{{{1, 2}, {9, 9}, {11, 11}, {21, 22}, {29, 29}, {31, 31}}, {}, {}, {{5, 8}, {21, 24}},
              {{9, 12}, {29, 32}}, {{5, 8}, {13, 16}, {25, 28}, {33, 36}}, {{13, 17}, {20, 20}, {33, 37}, {40, 40}}}},
            {{{{17, 20}, {37, 40}}, {}, {{1, 4}, {21, 24}}, {}, {{5, 8}, {25, 28}},
              {{1, 4}, {9, 12}, {21, 24}, {29, 32}}, {{1, 6}, {21, 26}}}},
            {{{{5, 5}, {8, 8}, {10, 10}, {12, 12}, {25, 25}, {28, 28}, {30, 30}, {32, 32}}, {},
              {{3, 4}, {9, 9}, {12, 12}, {23, 24}, {29, 29}, {32, 32}}, {{13, 16}, {29, 32}}, {{13, 20}, {33, 40}},
              {{9, 12}, {17, 20}, {29, 32}, {37, 40}}, {{7, 12}, {27, 32}}}},
            {{{{3, 3}, {10, 10}, {15, 15}, {20, 20}, {23, 23}, {30, 30}, {35, 35}, {40, 40}},
              {{1, 4}, {13, 16}, {21, 24}, {33, 36}}, {{13, 16}, {33, 36}}, {{1, 4}, {9, 20}, {25, 32}}, {},
              {{17, 20}, {37, 40}}, {{7, 13}, {18, 20}, {27, 33}, {38, 40}}}},
            {{{{3, 4}, {9, 9}, {11, 11}, {23, 24}, {29, 29}, {31, 31}}, {}, {}, {{5, 8}, {21, 24}},
              {{9, 12}, {29, 32}}, {{5, 8}, {13, 16}, {25, 28}, {33, 36}}, {{13, 17}, {20, 20}, {33, 37}, {40, 40}}}},
            {{{{6, 7}, {10, 10}, {12, 12}, {26, 27}, {30, 30}, {32, 32}}, {{1, 4}, {13, 24}, {33, 40}},
              {{5, 8}, {17, 20}, {25, 28}, {37, 40}}, {}, {}, {}, {{13, 20}, {33, 40}}}},
        }};
        std::array<std::array<std::vector<int>, kCategories>, kThemes> out;
        for (int th = 0; th < kThemes; ++th)
            for (int c = 0; c < kCategories; ++c) out[th][c] = expand(src[th][c]);
        return out;
    }();
    return t;
}

// Items 9-20 and 25-32 count as long; 1-8 and 21-24 do not. restackOrder uses this to choose the
// layering.
bool longPants(int item) { return (item >= 9 && item <= 20) || (item >= 25 && item <= 32); }

}  // namespace

// A draw of 0.04 gives 0.36 and theme 0; 0.1 gives 0.9 and theme 1. The clamp keeps the result a
// valid table index.
int drawTheme(double r) { return std::clamp(levels::drawWhole(r, 9), 0, kThemes - 1); }

// Out-of-range arguments are pulled to the nearest valid index, so theme 12 reads as theme 9.
const std::vector<int>& fittingItems(int theme, int category) {
    return table()[static_cast<std::size_t>(std::clamp(theme, 0, kThemes - 1))]
                  [static_cast<std::size_t>(std::clamp(category, 0, kCategories - 1))];
}

bool fits(int theme, int category, int item) {
    const auto& list = fittingItems(theme, category);
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An unknown category changes nothing. Pieces taken off lose only their worn flag; their item
// number stays, so it means something only while worn is true.
void Outfit::putOn(int category, int itemNumber) {
    if (category < 0 || category >= kCategories) return;
    worn[category] = true;
    item[category] = itemNumber;
    // A top needs pants or a skirt and they need a top: without its partner the body shows in
    // its underwear and Done goes; with it the body is covered and shoes complete the outfit.
    auto pairedWith = [this](bool partner) {
        corp = partner ? 4 : 1;
        if (!partner) done = false;
        else if (worn[Shoes]) done = true;
    };
    // Suppose dress and shoes are on and Done is set. Pants remove the dress and find no top, so
    // corp becomes 1 and Done clears; a top then completes the pair, corp becomes 4 and, with
    // shoes still on, Done returns. No case takes shoes off, and a bag or hat affects neither the
    // body nor Done.
    switch (category) {
        case Dress:
            worn[Pants] = worn[Skirt] = worn[Top] = false;
            corp = 4;
            if (worn[Shoes]) done = true;
            break;
        case Pants:
        case Skirt:
            worn[Dress] = false;
            // Pants and skirt exclude each other, so putting on one removes the other.
            worn[category == Pants ? Skirt : Pants] = false;
            pairedWith(worn[Top]);
            break;
        case Top:
            worn[Dress] = false;
            pairedWith(worn[Pants] || worn[Skirt]);
            break;
        case Shoes:
            if (worn[Dress] || (worn[Pants] && worn[Top]) || (worn[Skirt] && worn[Top])) done = true;
            break;
        default: break;
    }
}

// With pants 12 only the shoes come forward, ending in front of the trouser legs. With pants 5, or
// none, the clothes come forward instead, the top last. The worn check matters because item[Pants]
// keeps its number after the pants are taken off.
std::vector<int> Outfit::restackOrder() const {
    if (worn[Pants] && longPants(item[Pants])) return {Shoes};
    return {Dress, Pants, Skirt, Top};
}

// && binds before ||, and the whole condition picks the state: top and skirt give 4, a top alone
// gives 1.
int bodyFor(const std::array<bool, kCategories>& worn) {
    return worn[Dress] || (worn[Top] && (worn[Pants] || worn[Skirt])) ? 4 : 1;
}

// Runs from 0 to 7, and an empty outfit scores 7. In theme 0, dress 3 with shoes 3 scores 6: the
// shoes fit, the dress does not, and the five categories left off count as fitting.
int fittingCount(int theme, const Outfit& outfit) {
    int m = 0;
    for (int c = 0; c < kCategories; ++c)
        if (!outfit.worn[c] || fits(theme, c, outfit.item[c])) ++m;
    return m;
}

// The first note grades the outfit, the second is random between 2 and 5 before adjustment, and
// the third averages the two as shown, not their raw values.
Notes computeNotes(int fittingCategories, const NoteDraws& draws) {
    const double d0 = (levels::drawWhole(draws.d0, 2) + 1) / 10.0;
    const double d1 = (levels::drawWhole(draws.d1, 2) + 1) / 10.0;
    const bool add = levels::drawWhole(draws.s, 1) == 1;
    // Below 4.8 the shared add flag decides whether the offset is added or subtracted; from 4.8 up
    // it is subtracted. With an offset of 0.2, seven fitting categories give 5.0 - 0.2 = 4.8, and
    // six give about 4.29, moved to 4.49 or 4.09 before shownNote.
    auto adjust = [add](double note, double d) { return note < 4.8 ? (add ? note + d : note - d) : note - d; };
    Notes n;
    n.shown[0] = levels::shownNote(adjust(fittingCategories / 7.0 * 5.0, d0));
    n.shown[1] = levels::shownNote(adjust(2 + 3 * draws.r, d1));
    n.shown[2] = levels::shownNote((n.shown[0] + n.shown[1]) / 2);
    for (int i = 0; i < 3; ++i) n.text[i] = levels::noteText(n.shown[i]);
    return n;
}

}  // namespace game::dressup
