#pragma once
// What the Wedding level decides free of any display: a material's pattern and colour, the
// tape measure's swipes, the pattern pieces' points, a trace's progress and the list's marks.
#include <array>

#include "engine/core/Geometry.hpp"
#include "game/reusables/ItemPrices.hpp"

namespace game::wedding {

inline constexpr int kStation = 4;
inline constexpr int kMaterials = 25;
inline constexpr int kPatterns = 5;
inline constexpr int kBonusThreshold = 20;

// Material item index i (0-24): the pattern of its pieces (1-5) and the state its finished
// pieces show, 2-6 (state 1 is the paper the cut shape starts as).
[[nodiscard]] int patternOf(int item);
[[nodiscard]] int cutState(int item);

// The level's steps: three swipes, the material, then chalk and cut for each piece.
enum Step : int { SwipeRight = 0, SwipeLeft = 1, SwipeDown = 2, Material = 3,
                  ChalkTop = 4, CutTop = 5, ChalkBottom = 6, CutBottom = 7 };

// The tape measure: each advance needs more than 20 points in the step's direction since the
// last one; a tape left to run on its own once it reaches its last swiped state.
inline constexpr double kAdvance = 20;
[[nodiscard]] bool swipeAdvances(int step, eng::Point last, eng::Point now);
// The state at which a swiped tape plays on by itself: 6 across, 15 down.
[[nodiscard]] int tapeRunsOnAt(int step);
// A release before that counts beyond 100 points right or left, or 200 down, of the press.
[[nodiscard]] bool swipeCounts(int step, eng::Point start, eng::Point now);

// Points of a pattern piece (pattern 1-5), top or bottom.
[[nodiscard]] int pointCount(bool top, int pattern);

// One outline's trace: the points must be reached in order, 1, 2, ... n - 1 and point 0 last,
// so a piece of n points takes n segments.
struct Trace {
    int n = 0;
    int counter = 0;
    int target = 0;  // the point the trace waits for
    int last = 0;    // the point the rubber band starts from
    bool closed = false;

    // Point 0 was touched (chalk) or pressed (cut): the trace starts there.
    void begin();
    // A point reached; true when it was the target (a segment is drawn). Any other is ignored.
    bool touch(int point);
    // A release: back to waiting at point 0.
    void reset();
};

// What a material button shows: the padlock, the video sign, neither (owned).
struct ListMarks {
    bool padlock = false;
    bool video = false;
    friend bool operator==(const ListMarks&, const ListMarks&) = default;
};
[[nodiscard]] ListMarks listMarks(bool owned, const ItemEntry& entry, bool videoReady);

}  // namespace game::wedding
