/*
 * Plain calculations without state, apart from Trace, which follows one outline from begin()
 * through accepted touches until it is closed. Out-of-range items and patterns are clamped, and
 * unknown steps never count as a swipe.
 */
#include "game/specialized/levels/levelWeddingRules.hpp"

#include <algorithm>

namespace game::wedding {

namespace {

constexpr std::array<int, kPatterns> kTopPoints{8, 5, 8, 9, 9};
constexpr std::array<int, kPatterns> kBottomPoints{6, 6, 7, 9, 7};

int heldItem(int item) { return std::clamp(item, 0, kMaterials - 1); }

}  // namespace

// Five materials share a pattern: item 12 gives 12 / 5 + 1 = 3, while cutState() turns its
// remainder 2 into state 4.
int patternOf(int item) { return heldItem(item) / 5 + 1; }

int cutState(int item) { return heldItem(item) % 5 + 2; }

bool swipeAdvances(int step, eng::Point last, eng::Point now) {
    switch (step) {
        case SwipeRight: return now.x - last.x > kAdvance;
        case SwipeLeft: return last.x - now.x > kAdvance;
        case SwipeDown: return now.y - last.y > kAdvance;
        default: return false;
    }
}

int tapeRunsOnAt(int step) { return step == SwipeDown ? 15 : 6; }

bool swipeCounts(int step, eng::Point start, eng::Point now) {
    switch (step) {
        case SwipeRight: return now.x - start.x > 100;
        case SwipeLeft: return start.x - now.x > 100;
        case SwipeDown: return now.y - start.y > 200;
        default: return false;
    }
}

int pointCount(bool top, int pattern) {
    const auto at = static_cast<std::size_t>(std::clamp(pattern, 1, kPatterns) - 1);
    return top ? kTopPoints[at] : kBottomPoints[at];
}

void Trace::begin() {
    counter = 0;
    last = 0;
    closed = false;
    // With five points the targets run 1, 2, 3, 4, 0, and the fifth touch closes the outline. A
    // single point is its own target.
    target = n > 1 ? 1 : 0;
    counter = 1;
}

bool Trace::touch(int point) {
    if (closed || point != target) return false;
    last = target;
    if (counter < n) {
        ++counter;
        target = counter < n ? counter : 0;
    } else {
        closed = true;
    }
    return true;
}

void Trace::reset() {
    counter = 0;
    target = 0;
    last = 0;
    closed = false;
}

ListMarks listMarks(bool owned, const ItemEntry& entry, bool videoReady) {
    if (owned || entry.owned()) return {};
    // A video item whose video is not ready falls through to the padlock.
    if (entry.kind == ItemEntry::Kind::Video && videoReady) return {false, true};
    return {true, false};
}

}  // namespace game::wedding
