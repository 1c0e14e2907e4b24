#include "game/specialized/DressupGameRules.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "game/reusables/suffleArrayClass.hpp"

namespace game::lobby {

int roundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

int wishFromDraw(std::span<const int> unlocked, double u, std::optional<int> forcedPos) {
    const int n = static_cast<int>(unlocked.size());
    if (n == 0) return 1;
    const int r = roundHalfUp(u * 99);
    int p = 0;
    if (forcedPos) {
        p = *forcedPos;
    } else {
        switch (n) {
            case 1: p = 0; break;
            case 2: p = r < 50 ? 0 : 1; break;
            case 3: p = r < 40 ? 0 : r < 80 ? 1 : 2; break;
            case 4: p = r < 35 ? 0 : r < 70 ? 1 : r < 85 ? 2 : 3; break;
            default: p = r < 35 ? 0 : r < 70 ? 1 : r < 80 ? 2 : r < 90 ? 3 : 4; break;
        }
    }
    return unlocked[static_cast<std::size_t>(std::clamp(p, 0, n - 1))];
}

int drawWish(std::span<const int> unlocked, eng::Random& random, std::optional<int> forcedPos) {
    // The draw is taken also when it cannot matter, so the sequence of draws never depends on
    // how many stations are open.
    return wishFromDraw(unlocked, random.next(), forcedPos);
}

double arrivalDelayMs(bool quick, eng::Random& random) {
    if (quick) return 1000;
    return 10000 + roundHalfUp(random.next() * 5) * 1000.0;
}

int chooseLook(std::array<int, 5>& order, std::span<const int> shown, eng::Random& random) {
    const auto randomLook = [&random] { return roundHalfUp(random.next() * 4) + 1; };
    const std::size_t k = shown.size();
    if (k >= 5) {
        suffleArray(order, random);
        return randomLook();
    }
    int look = order[k];
    while (std::find(shown.begin(), shown.end(), look) != shown.end()) look = randomLook();
    return look;
}

eng::Rect panBounds(double w, double h) {
    // A view smaller than the screen cannot cover it; it then stays put at the screen's middle.
    const double minX = kStageW - w / 2, maxX = w / 2;
    const double minY = kStageH - h / 2, maxY = h / 2;
    const double x0 = std::min(minX, maxX), y0 = std::min(minY, maxY);
    return {x0, y0, std::max(0.0, maxX - minX), std::max(0.0, maxY - minY)};
}

eng::Point clampToPan(eng::Point p, double w, double h) {
    const eng::Rect b = panBounds(w, h);
    return {std::clamp(p.x, b.x, b.x + b.w), std::clamp(p.y, b.y, b.y + b.h)};
}

bool isTap(double pressMs, double releaseMs, bool tutorial) {
    return tutorial || releaseMs - pressMs < kTapMs;
}

eng::Point stationHallPoint(int station) {
    static constexpr std::array<eng::Point, 5> kPoints{{
        {372, -555}, {-38, -330}, {-468, -550}, {647, -70}, {182, 80}}};
    return kPoints[static_cast<std::size_t>(std::clamp(station, 0, 4))];
}

eng::Point viewKeeping(eng::Point hall, double scale) {
    return {kStageW / 2 - scale * hall.x, kStageH / 2 - scale * hall.y};
}

}  // namespace game::lobby
