#pragma once
// The catch game's rules, free of any display: the levels' clocks, the draws of pictures,
// the cart's steering and the judge of one step of a fall.
#include <array>
#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace game::catchgame {

inline constexpr int kItems = 10;
inline constexpr int kCategories = 5;
inline constexpr double kCartMin = 390;
inline constexpr double kCartMax = 735;
inline constexpr double kFloorY = 660;
inline constexpr double kPointsPerG = 70;
inline constexpr double kFirstDropMs = 500;

struct Level {
    double durationMs;
    double dropMs;
    double fallS;
};
[[nodiscard]] const Level& level(int index);

// The category list before its shuffle: each category twice in ten drops.
[[nodiscard]] std::array<int, kItems> categories();
// Pictures of category c (1 … 5) are 1 … N + 1, with N 19, 11, 29, 29, 29.
[[nodiscard]] int variants(int category);
[[nodiscard]] int picture(int category, double u);
// The cart's own picture, 1 … 5.
[[nodiscard]] int cartCategory(double u);

// The cart after one frame of a tilt of `ax` g; a reading that is not a number leaves it.
[[nodiscard]] double cartStep(double x, double ax);

// The cart after one frame of following a finger held at `towardX`: it closes in by at most
// kFollowPerFrame, so a press far off glides it there instead of throwing it across.
inline constexpr double kFollowPerFrame = 28;
[[nodiscard]] double cartFollow(double x, double towardX);

// y of a fall from `fromY` at `t` (0 … 1) of its time, quadratic ease-out to the floor line.
[[nodiscard]] double fallY(double fromY, double t);

// One item as the judge sees it: judged only while fully shown.
struct Seen {
    int item;       // its index 0 … 9
    bool judged;    // alpha exactly 1
    eng::Rect hit;  // its hit area, stage space
};
enum class Verdict { Caught, Missed };
struct Call {
    int item;
    Verdict verdict;
    friend bool operator==(const Call&, const Call&) = default;
};
// After one step of a fall: in the given order, the first item on the cart is caught and ends
// the judging; an item on the floor before it is missed and costs a life. With no life left
// nothing more is judged.
[[nodiscard]] std::vector<Call> judge(std::span<const Seen> items, const eng::Rect& cart, const eng::Rect& floor,
                                      int lives);

}  // namespace game::catchgame
