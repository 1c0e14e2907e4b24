#include "engine/time/Clock.hpp"

#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMsPerDay = 86'400'000;

}  // namespace

std::int64_t Clock::saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? kMax : kMin;
}

void Clock::advance(double ms) {
    if (!(ms > 0)) return;  // also NaN
    const double total = carryMs_ + ms;
    // 2^63 as a double; anything at or past it is "as late as the clock goes".
    constexpr double kLimit = 9223372036854775808.0;
    if (total >= kLimit) {
        gameMs_ = kMax;
        realMs_ = kMax;
        carryMs_ = 0;
        return;
    }
    const double whole = std::floor(total);
    carryMs_ = total - whole;
    const auto step = static_cast<std::int64_t>(whole);
    gameMs_ = saturatingAdd(gameMs_, step);
    realMs_ = saturatingAdd(realMs_, step);
}

int Clock::utcDayOfMonth() const {
    // Civil date from a day count (proleptic Gregorian), on 64-bit integers so that no time the
    // clock can hold overflows it; std::chrono's year stops at 32767.
    std::int64_t days = realMs_ / kMsPerDay;
    if (realMs_ % kMsPerDay < 0) --days;
    const std::int64_t z = days + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;                                  // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                 // [0, 11]
    return static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
}

}  // namespace eng
