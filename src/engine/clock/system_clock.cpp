#include "engine/clock/system_clock.h"

#include <ctime>

namespace engine {

platform::DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return platform::DateTime::FromSecondsSinceEpoch(now);
    platform::DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second (60) would make an invalid time of day.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return t;
}

} // namespace engine
