#pragma once
#include <cstdint>
#include <limits>

namespace game {

// Every place where a real becomes an int goes through here. The game's arithmetic expects a
// store into an int to drop the fraction toward zero; a plain cast of NaN or of a value past
// the int range is undefined, so those saturate instead (NaN has no side to saturate to: 0).
[[nodiscard]] constexpr int toInt(double v) noexcept {
    if (v != v) return 0;
    if (v >= 2147483648.0) return std::numeric_limits<int>::max();
    if (v <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

[[nodiscard]] constexpr int toInt(int v) noexcept { return v; }

// The same saturation for whole numbers wider than an int (a hand-edited record may hold them).
[[nodiscard]] constexpr int toInt(std::int64_t v) noexcept {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

[[nodiscard]] constexpr int toInt(std::uint64_t v) noexcept {
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace game
