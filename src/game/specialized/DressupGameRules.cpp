/*
 * Turns uniform draws, press times, view sizes and grades into the lobby's decisions on wishes,
 * arrivals, panning, moods and rewards. Nothing is stored here: the random source is passed in,
 * and chooseLook may also reorder its caller's array. Wishes and moods have a form that takes the
 * draw as a plain number, so the same input gives the same result. A Mood then serves as the index
 * into the reward tables.
 */
#include "game/specialized/DressupGameRules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Random.hpp"
#include "game/reusables/suffleArrayClass.hpp"
#include "game/specialized/stationTable.hpp"

namespace game::lobby {

// Differs from std::round on negative halves: -2.5 gives -2 here, not -3.
int roundHalfUp(double x) { return static_cast<int>(std::floor(x + 0.5)); }

int wishFromDraw(std::span<const int> unlocked, double u, std::optional<int> forcedPos) {
    const int n = static_cast<int>(unlocked.size());
    if (n == 0) return 1;
    // For u from 0 to 1, r runs from 0 to 99. With three stations open, u = 0.8 gives 79.2, so r =
    // 79 and the second one is picked.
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
    // A forced position past the end falls back to the last unlocked station; n is at least 1
    // here, so the range is valid.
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
    // Fewer than five looks are shown here, so the index is in range and at least one of the looks
    // 1 to 5 is free to end the redraws.
    int look = order[k];
    while (std::find(shown.begin(), shown.end(), look) != shown.end()) look = randomLook();
    return look;
}

// The origin is the view's middle: a width of 2500 lets x run from -226 to 1250.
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

eng::Point stationHallPoint(int station) { return stationRow(station).hallPoint; }

eng::Point viewKeeping(eng::Point hall, double scale) {
    return {kStageW / 2 - scale * hall.x, kStageH / 2 - scale * hall.y};
}

Mood moodFromGrade(double mean) {
    if (mean < 3) return Mood::Sad;
    if (mean < 3.5) return Mood::Meh;
    return Mood::Happy;
}

Mood moodFromDraw(double u) {
    // Rounding shifts the limits by half a step: sad needs u below 0.155, meh below 0.405.
    const int r = roundHalfUp(u * 100);
    if (r < 16) return Mood::Sad;
    if (r < 41) return Mood::Meh;
    return Mood::Happy;
}

std::optional<double> gradeOf(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const auto& text = v.get_ref<const std::string&>();
    double out = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must parse, so "4.7x" and empty text give nothing; from_chars also accepts
    // "inf" and "nan", which the last test rejects.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

int rewardCoins(const StationRewards& rewards, int stationLevel, Mood mood) {
    const auto row = static_cast<std::size_t>(std::clamp(stationLevel, 1, 5) - 1);
    return rewards.coins[row][static_cast<std::size_t>(std::clamp(static_cast<int>(mood), 1, 3) - 1)];
}

int rewardXp(const StationRewards& rewards, Mood mood) {
    return rewards.xp[static_cast<std::size_t>(std::clamp(static_cast<int>(mood), 1, 3) - 1)];
}

int rewardCoins(int stationLevel, Mood mood) { return rewardCoins(*stationRow(0).rewards, stationLevel, mood); }

int rewardXp(Mood mood) { return rewardXp(*stationRow(0).rewards, mood); }

bool taskCountsStation(std::string_view tipTask, int station) {
    // Must come before the stationRow lookup below.
    if (station < 0 || station >= kStationCount) return false;
    const std::string one = std::string(stationRow(station).kind) + " Customer";
    return tipTask == one || tipTask == one + "s";
}

}  // namespace game::lobby
