/*
 * Does calendar arithmetic by turning a date and time into seconds from 1970-01-01, adding to that
 * count and converting back, which carries across days, months and years. DaysFromCivil and
 * CivilFromDays are the inverse pair underneath. No time zone or daylight saving enters: every day
 * has 86400 seconds.
 */
#include "platform/clock.h"

#include <cstdio>

namespace platform {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Floor division, so that times before 1970 fall on the day they belong to.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // Integer division rounds towards zero, so -1 / 86400 is 0; this step makes it -1, the day
    // before 1970.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar, counted in 400-year eras
// that start on March 1st so that the leap day is the last day of its year.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February belong to the year that began the March before.
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;                                   // [0, 399]
    // With k months since March, (153 * k + 2) / 5 is the number of days before that month: 0, 31,
    // 61, 92 and so on.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    // 719468 moves day 0 from 0000-03-01 to 1970-01-01. That date gives era 4 and doe 135080, and
    // 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460, the leap day that ends the era's
    // fourth year, gives 1459 / 365 = 3; uncorrected it would fall in year 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, since it indexes the table; Parse checks the month before calling.
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Reads exactly `width` decimal digits at text[pos].
bool ReadDigits(const std::string& text, std::size_t pos, int width, int& out) {
    if (pos + width > text.size()) return false;
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

} // namespace

std::int64_t DateTime::DayNumber() const { return DaysFromCivil(year, month, day); }

std::int64_t DateTime::SecondsSinceEpoch() const {
    return DayNumber() * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSecondsSinceEpoch(std::int64_t seconds) {
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // As the day was rounded down, rest is 0 to 86399 even for negative input: -1 gives day -1 at
    // 23:59:59.
    const std::int64_t rest = seconds - days * kSecondsPerDay;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

DateTime DateTime::AddDays(int days) const { return AddSeconds(static_cast<std::int64_t>(days) * kSecondsPerDay); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return FromSecondsSinceEpoch(SecondsSinceEpoch() + seconds);
}

DateTime DateTime::Date() const {
    DateTime t = *this;
    t.hour = t.minute = t.second = 0;
    return t;
}

std::string DateTime::ToString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
    DateTime t;
    // The lengths stand for a date alone, with hours and minutes, and with seconds too. Checking
    // them first keeps the fixed indexes below inside the text.
    if (text.size() != 10 && text.size() != 16 && text.size() != 19) return false;
    if (!ReadDigits(text, 0, 4, t.year) || text[4] != '-' || !ReadDigits(text, 5, 2, t.month) || text[7] != '-' ||
        !ReadDigits(text, 8, 2, t.day))
        return false;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
    if (text.size() > 10) {
        if (text[10] != ' ' && text[10] != 'T') return false;
        if (!ReadDigits(text, 11, 2, t.hour) || text[13] != ':' || !ReadDigits(text, 14, 2, t.minute)) return false;
        if (text.size() == 19 && (text[16] != ':' || !ReadDigits(text, 17, 2, t.second))) return false;
        if (t.hour > 23 || t.minute > 59 || t.second > 59) return false;
    }
    // Written only after every check, so a failed parse leaves out as it was.
    out = t;
    return true;
}

} // namespace platform
