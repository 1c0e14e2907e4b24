#pragma once
// The station constructions' countdown, apart from the hall: the counter form, one tick, the
// bar's texts and mask, and the set-up from real time when the game starts again. A remaining
// time is (minutes, seconds) with the seconds running from 60 down to 1; (m, 60) is exactly
// m minutes and (0, 0) finished.
#include <optional>
#include <string>

namespace game::construction {

inline constexpr int kMinutes = 10;        // D: every construction takes ten minutes
inline constexpr double kMaskStart = -180;  // the mask's x at the start; 0 when finished

struct Countdown {
    int min = 0;
    int sec = 0;
    friend bool operator==(const Countdown&, const Countdown&) = default;
};

// The full length, (D, 60).
[[nodiscard]] constexpr Countdown fresh(int minutes = kMinutes) { return {minutes, 60}; }
// `seconds` left (above 0) in counter form.
[[nodiscard]] Countdown counterForm(int seconds);

struct Tick {
    Countdown left;
    bool finished = false;
};
// One second less. A stored pair out of its range (a hand-edited record) is first held in it,
// so every construction ends within D minutes of ticks.
[[nodiscard]] Tick tick(Countdown c, int minutes = kMinutes);

[[nodiscard]] std::string minutesText(int min);
[[nodiscard]] std::string secondsText(int sec);
// Where the mask stands for this time; nothing while the seconds read 60 (the mask stays).
[[nodiscard]] std::optional<double> maskX(Countdown c, int minutes = kMinutes);

// A running construction when the game starts: `startMs` and `nowMs` in ms of the real clock.
struct Resumed {
    bool over = false;
    Countdown left;
    // The start lay in the future (a clock set back): it is to be stored as now.
    bool startMovedToNow = false;
};
[[nodiscard]] Resumed fromRealTime(double startMs, double nowMs, int minutes = kMinutes);

}  // namespace game::construction
