/*
 * Decides, without any display, which shoe fits a theme, how the selection panel moves between its
 * states, when the parts are complete and how the notes come out. Panel only records choices and
 * answers what should follow; the caller redraws or starts play. The note functions share one
 * test, accepted, so the choice to draw for note 0 and its computation agree.
 */
#include "game/specialized/levels/levelShoesRules.hpp"

#include <algorithm>

#include "game/specialized/levels/stationLevelRules.hpp"

namespace game::shoes {

int drawTheme(double r) { return std::clamp(levels::drawWhole(r, 9), 0, kThemes - 1); }

const std::vector<std::pair<int, int>>& acceptedPairs(int theme) {
    // (type + 1, form + 1): 1 sneakers, 2 boots, 3 heels.
    static const std::array<std::vector<std::pair<int, int>>, kThemes> kTable{{
        {{1, 4}, {1, 5}},
        {{3, 4}, {3, 5}, {2, 6}},
        {{3, 1}, {3, 5}, {2, 3}},
        {{3, 4}, {3, 6}},
        {{3, 2}, {3, 3}},
        {{1, 1}, {1, 3}},
        {{1, 2}, {1, 6}, {3, 6}, {2, 1}},
        {{1, 1}, {3, 3}, {3, 4}, {2, 4}, {2, 5}},
        {{3, 2}, {3, 2}},
        {{3, 1}, {3, 5}, {2, 2}, {2, 3}},
    }};
    // An index out of range falls to the nearest theme, so the reference is always valid.
    return kTable[static_cast<std::size_t>(std::clamp(theme, 0, kThemes - 1))];
}

bool accepted(int theme, int type, int form) {
    const auto& pairs = acceptedPairs(theme);
    // The table counts from 1: type 0 with form 3 is looked up as {1, 4}, which theme 0 accepts.
    return std::find(pairs.begin(), pairs.end(), std::pair{type + 1, form + 1}) != pairs.end();
}

std::string listSymbol(int type, int part) {
    static constexpr std::array<const char*, kTypes> kStem{"level_shoes_adidas", "level_shoes_boots",
                                                           "level_shoes_heels"};
    std::string name = kStem[static_cast<std::size_t>(std::clamp(type, 0, kTypes - 1))];
    // Type 1, part 2 gives "level_shoes_boots3".
    name += static_cast<char>('1' + std::clamp(part, 0, kParts - 1));
    return name;
}

void Panel::chooseType(int t) {
    type = t;
    state = 2;
    backShown = true;
}

Panel::Next Panel::chooseForm(int f) {
    form = f;
    // Neither goBack nor reopen resets this flag, so only the first form in a Panel's life starts
    // play at once.
    if (!formChosenBefore_) {
        formChosenBefore_ = true;
        return Next::Play;
    }
    doneShown = true;
    return Next::AwaitDone;
}

void Panel::goBack() {
    state = 1;
    backShown = false;
    doneShown = false;
}

// State, type and form stay, so the panel returns with the old form still marked.
void Panel::reopen() { doneShown = false; }

void Parts::put(int part) {
    if (part >= 0 && part < kParts) set[static_cast<std::size_t>(part)] = true;
}

bool Parts::complete() const { return std::all_of(set.begin(), set.end(), [](bool b) { return b; }); }

bool noteZeroDraws(int theme, int type, int form) { return !accepted(theme, type, form); }

Notes computeNotes(int theme, int type, int form, double r0, double r1) {
    Notes n;
    if (accepted(theme, type, form)) {
        n.value[0] = 5;
        n.text[0] = std::string(1, '5');  // the number as written, no decimal
        n.note0Number = true;
    } else {
        // With r0 from 0 to 1 this spans 1 to 4, so a rejected pair stays below the 5 of a match;
        // r0 = 0.5 gives 2.5 before shownNote.
        n.value[0] = levels::shownNote(1 + 3 * r0);
        n.text[0] = levels::noteText(n.value[0]);
    }
    n.value[1] = levels::shownNote(2 + 3 * r1);
    n.text[1] = levels::noteText(n.value[1]);
    // Averages the two notes as shown, not the raw draws, so the third agrees with what the player
    // sees.
    n.value[2] = levels::shownNote((n.value[0] + n.value[1]) / 2);
    n.text[2] = levels::noteText(n.value[2]);
    return n;
}

}  // namespace game::shoes
