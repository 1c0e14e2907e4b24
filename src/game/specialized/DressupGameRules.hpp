#pragma once
// The lobby's rules that need no display: draws, delays, the drag bounds, the tap rule and the
// fixed views of the hall. Kept apart so they can be checked as tables.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Geometry.hpp"

namespace eng {
class Random;
}

namespace game {
struct StationRewards;
}

namespace game::lobby {

inline constexpr double kStageW = 1024;
inline constexpr double kStageH = 600;
inline constexpr double kTapMs = 150;
inline constexpr double kZoomScale = 1.6;
inline constexpr double kZoomSeconds = 0.5;
inline constexpr eng::Point kHomeView{1250, 450};
inline constexpr double kWrongStationMs = 3000;

// round(x) as the game rounds: halves go up.
[[nodiscard]] int roundHalfUp(double x);

// The station number (index + 1) wished for, from the unlocked station numbers in index order
// and one uniform draw. `forcedPos` (the tutorial) picks the position whatever the draw says,
// but the draw is taken all the same. No unlocked station at all reads as Dressup.
[[nodiscard]] int wishFromDraw(std::span<const int> unlocked, double u,
                               std::optional<int> forcedPos = std::nullopt);
[[nodiscard]] int drawWish(std::span<const int> unlocked, eng::Random& random,
                           std::optional<int> forcedPos = std::nullopt);

// The next arrival's delay: 1000 ms without a draw when `quick`, else 10-15 s.
[[nodiscard]] double arrivalDelayMs(bool quick, eng::Random& random);

// The look of an arriving customer. `shown` holds the looks on the seats that show a waiting
// customer. Below five it takes the next look of `order`, re-drawn while it collides; at five
// the order is shuffled and a look drawn at random.
[[nodiscard]] int chooseLook(std::array<int, 5>& order, std::span<const int> shown,
                             eng::Random& random);

// Where the view's origin may go so that a W × H view always covers the screen.
[[nodiscard]] eng::Rect panBounds(double w, double h);
[[nodiscard]] eng::Point clampToPan(eng::Point p, double w, double h);

// A release counts as a tap only within 150 ms of the press; every release does in the tutorial.
[[nodiscard]] bool isTap(double pressMs, double releaseMs, bool tutorial);

// The hall point that each station's view puts at the screen centre.
[[nodiscard]] eng::Point stationHallPoint(int station);
// The view position that keeps `hall` at the screen centre at `scale`.
[[nodiscard]] eng::Point viewKeeping(eng::Point hall, double scale);

// A served customer's mood, numbered as the mood icon's states.
enum class Mood { Happy = 1, Meh = 2, Sad = 3 };

// The mean grade of a graded station: below 3 sad, below 3.5 meh.
[[nodiscard]] Mood moodFromGrade(double mean);
// The ungraded stations' mood from one uniform draw: r = round(u * 100), below 16 sad, below 41
// meh.
[[nodiscard]] Mood moodFromDraw(double u);
// A grade as a level writes it, a number or its text ("4.7"); nothing when it is neither.
[[nodiscard]] std::optional<double> gradeOf(const nlohmann::json& v);
// The coins of a reward at a station of level 1-5 (held within that range), from the station's
// rewards; without them, from those every station pays today.
[[nodiscard]] int rewardCoins(const StationRewards& rewards, int stationLevel, Mood mood);
[[nodiscard]] int rewardXp(const StationRewards& rewards, Mood mood);
[[nodiscard]] int rewardCoins(int stationLevel, Mood mood);
[[nodiscard]] int rewardXp(Mood mood);
// Whether a task type counts customers served at `station` ("Dressup Customer(s)", ...).
[[nodiscard]] bool taskCountsStation(std::string_view tipTask, int station);

inline constexpr int kXpPerLevel = 100;

}  // namespace game::lobby
