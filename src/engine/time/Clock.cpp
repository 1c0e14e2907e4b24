/*
 * Works out the UTC day of the month; flooring puts -1 ms on 31 December 1969.
 */
#include "engine/time/Clock.hpp"

#include <chrono>

namespace eng {

int Clock::utcDayOfMonth() const {
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(realMs_)));
    return static_cast<int>(static_cast<unsigned>(year_month_day(day).day()));
}

}  // namespace eng
