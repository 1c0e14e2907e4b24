/*
 * Does the countdown arithmetic without keeping any state: fromRealTime turns elapsed clock time
 * into a counter, tick steps it down, and the text and mask functions turn it into display values.
 */
#include "game/specialized/constructionRules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game::construction {

namespace {

std::string twoDigits(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

}  // namespace

Countdown counterForm(int seconds) {
    if (seconds <= 0) return {0, 0};
    const int m = seconds / 60;
    const int s = seconds % 60;
    return s == 0 ? Countdown{m, 60} : Countdown{m, s};
}

Tick tick(Countdown c, int minutes) {
    c.min = std::clamp(c.min, 0, minutes);
    c.sec = std::clamp(c.sec, 1, 60);
    c.sec -= 1;
    if (c.sec == 0) {
        if (c.min > 0) return {{c.min, 60}, false};
        return {{0, 0}, true};
    }
    // (10, 60) becomes (9, 59): the minute is given up only when its first second has gone.
    if (c.sec == 59) c.min -= 1;
    return {c, false};
}

std::string minutesText(int min) {
    return min >= 1 ? twoDigits(min) : "00";
}

std::string secondsText(int sec) {
    return sec <= 0 || sec >= 60 ? "00" : twoDigits(sec);
}

std::optional<double> maskX(Countdown c, int minutes) {
    // (9, 60) is 540 seconds, but the sum below would make it 600 and throw the mask back.
    if (c.sec >= 60 || minutes <= 0) return std::nullopt;
    return kMaskStart / (minutes * 60.0) * (c.min * 60.0 + c.sec);
}

Resumed fromRealTime(double startMs, double nowMs, int minutes) {
    Resumed out;
    if (!std::isfinite(startMs)) startMs = 0;
    if (!std::isfinite(nowMs)) nowMs = 0;
    // A start later than now (the clock was set back) would hold the construction for as long
    // as the clock was moved; it counts from now instead.
    out.startMovedToNow = startMs > nowMs;
    const double e = out.startMovedToNow ? 0 : std::floor((nowMs - startMs) / 1000.0);
    const double total = minutes * 60.0;
    // Returning here keeps the remainder above zero for counterForm: 90.5 s into ten minutes gives
    // e = 90, so 510 are left, (8, 30).
    if (e >= total) {
        out.over = true;
        return out;
    }
    out.left = counterForm(static_cast<int>(total - e));
    return out;
}

}  // namespace game::construction
