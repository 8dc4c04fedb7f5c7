#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// A local calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1; ///< 1..12
    int day = 1;   ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;

    /// Days since 1970-01-01 of the date part (proleptic Gregorian).
    std::int64_t DayNumber() const;
    /// Seconds since 1970-01-01 00:00 of this local time.
    std::int64_t SecondsSinceEpoch() const;
    static DateTime FromSecondsSinceEpoch(std::int64_t seconds);
    DateTime AddDays(int days) const;
    DateTime AddSeconds(std::int64_t seconds) const;
    /// The same day at 00:00:00.
    DateTime Date() const;
    /// "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    /// Parses "YYYY-MM-DD" or "YYYY-MM-DD HH:MM[:SS]" (a 'T' may replace the space); false if malformed.
    static bool Parse(const std::string& text, DateTime& out);
};

/// The local clock; tests and scenarios install a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

Clock& GetClock();

} // namespace platform
