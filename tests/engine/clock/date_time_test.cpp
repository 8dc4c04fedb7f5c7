/*
 * Checks date arithmetic, the text form of dates and the two clocks. A DateTime is turned into
 * days or seconds counted from 1970-01-01 and back, and most arithmetic is tried in both
 * directions so that one half is held against the other. Expected values come from fixed tables
 * and from the C library. Parsing is tested both for what it accepts and for leaving its output
 * alone when it refuses.
 */
#include "platform/clock.h"

#include "engine/clock/fixed_clock.h"
#include "engine/clock/system_clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using platform::DateTime;

// Parts of the time that are left out are 0, so At(2027, 1, 1) is midnight.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime{y, mo, d, h, mi, s}; }

TEST(DateTime, DayNumbersFollowTheGregorianCalendar) {
    struct Case {
        DateTime date;
        std::int64_t day;
    };
    // Day 0 is 1970-01-01, so 1970-03-01 is 31 + 28 = 59, and earlier dates are negative. The
    // table covers century years too: 2000 has a February 29, while 1900 and 2100 do not.
    const Case cases[] = {
        {At(1970, 1, 1), 0},     {At(1969, 12, 31), -1},   {At(1970, 3, 1), 59},      {At(2000, 2, 29), 11016},
        {At(2000, 3, 1), 11017}, {At(2024, 2, 29), 19782}, {At(2024, 3, 1), 19783},   {At(2026, 12, 31), 20818},
        {At(2027, 1, 1), 20819}, {At(1900, 3, 1), -25508}, {At(1600, 1, 1), -135140}, {At(2100, 3, 1), 47541},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString());
        EXPECT_EQ(c.date.DayNumber(), c.day);
        // For negative days the division must round down: -86400 seconds is midnight of
        // 1969-12-31.
        EXPECT_EQ(DateTime::FromSecondsSinceEpoch(c.day * 86400), c.date);
    }
}

TEST(DateTime, SecondsMatchTheCLibrary) {
    // timegm is the C library's own UTC calendar, independent of ours.
    const DateTime times[] = {At(1970, 1, 1),           At(1999, 12, 31, 23, 59, 59), At(2000, 2, 29, 12, 30, 15),
                              At(2026, 12, 23, 11, 20), At(2038, 1, 19, 3, 14, 8),    At(1960, 6, 15, 8, 0, 1)};
    // The list includes 2038-01-19 03:14:08, one second more than a signed 32-bit count can hold,
    // and a time before 1970 that is not midnight.
    for (const DateTime& t : times) {
        SCOPED_TRACE(t.ToString());
        std::tm tm{};
        // The C structure counts years from 1900 and months from 0.
        tm.tm_year = t.year - 1900;
        tm.tm_mon = t.month - 1;
        tm.tm_mday = t.day;
        tm.tm_hour = t.hour;
        tm.tm_min = t.minute;
        tm.tm_sec = t.second;
        EXPECT_EQ(t.SecondsSinceEpoch(), static_cast<std::int64_t>(timegm(&tm)));
        EXPECT_EQ(DateTime::FromSecondsSinceEpoch(t.SecondsSinceEpoch()), t);
    }
}

TEST(DateTime, AddingCrossesDaysMonthsAndYears) {
    struct Case {
        const char* what;
        DateTime from;
        std::int64_t seconds;
        DateTime to;
    };
    const Case cases[] = {
        {"23:59 + 1 minute", At(2026, 6, 15, 23, 59), 60, At(2026, 6, 16, 0, 0)},
        {"last second of the year", At(2026, 12, 31, 23, 59, 59), 1, At(2027, 1, 1)},
        {"end of a 30-day month", At(2026, 4, 30, 12), 86400, At(2026, 5, 1, 12)},
        {"Feb 28 in a leap year", At(2024, 2, 28), 86400, At(2024, 2, 29)},
        {"Feb 28 in a common year", At(2026, 2, 28), 86400, At(2026, 3, 1)},
        {"Feb 28 in 1900 (no leap day)", At(1900, 2, 28), 86400, At(1900, 3, 1)},
        {"Feb 28 in 2000 (leap day)", At(2000, 2, 28), 86400, At(2000, 2, 29)},
        {"back over midnight", At(2026, 1, 1, 0, 0, 5), -10, At(2025, 12, 31, 23, 59, 55)},
        {"a leap year's length", At(2024, 1, 1), 366LL * 86400, At(2025, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to);
        // Running each case backwards also tests negative steps: one day before 2026-03-01 must be
        // February 28.
        EXPECT_EQ(c.to.AddSeconds(-c.seconds), c.from);
    }
}

TEST(DateTime, AddDaysKeepsTheTimeOfDay) {
    struct Case {
        DateTime from;
        int days;
        DateTime to;
    };
    // One day before March 1 is February 29 in 2024 but February 28 in 2026. From 2026-01-15, 365
    // days lead to the same date a year later, because no leap day lies between.
    const Case cases[] = {
        {At(2024, 3, 1, 9, 30), -1, At(2024, 2, 29, 9, 30)},
        {At(2026, 3, 1, 9, 30), -1, At(2026, 2, 28, 9, 30)},
        {At(2026, 1, 31, 23, 59, 59), 1, At(2026, 2, 1, 23, 59, 59)},
        {At(2026, 12, 31), 1, At(2027, 1, 1)},
        {At(2027, 1, 1), -1, At(2026, 12, 31)},
        {At(2026, 1, 15), 365, At(2027, 1, 15)},
        {At(2026, 5, 10), 0, At(2026, 5, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " + " + std::to_string(c.days));
        EXPECT_EQ(c.from.AddDays(c.days), c.to);
    }
}

TEST(DateTime, DateDropsTheTimeOfDay) {
    EXPECT_EQ(At(2026, 12, 23, 23, 59, 59).Date(), At(2026, 12, 23));
    // Both times fall on the same day number, since the time of day does not count towards it.
    EXPECT_EQ(At(2026, 12, 23, 23, 59, 59).Date().DayNumber(), At(2026, 12, 23).DayNumber());
}

TEST(DateTime, ToStringPadsEveryField) {
    EXPECT_EQ(At(2026, 1, 2, 3, 4, 5).ToString(), "2026-01-02 03:04:05");
    // A default DateTime is the start of the count, a valid date, and not one with month and day
    // 0.
    EXPECT_EQ(DateTime{}.ToString(), "1970-01-01 00:00:00");
}

TEST(DateTime, ParseAcceptsTheThreeForms) {
    struct Case {
        const char* text;
        DateTime value;
    };
    const Case cases[] = {
        {"2026-12-23", At(2026, 12, 23)},
        {"2026-12-23 07:05", At(2026, 12, 23, 7, 5)},
        {"2026-12-23T07:05", At(2026, 12, 23, 7, 5)},
        {"2026-12-23 23:59:59", At(2026, 12, 23, 23, 59, 59)},
        {"2024-02-29T00:00:01", At(2024, 2, 29, 0, 0, 1)},
        {"2000-02-29", At(2000, 2, 29)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects this value, so a Parse that reported success without writing anything
        // would be noticed.
        DateTime out = At(1, 1, 1);
        ASSERT_TRUE(DateTime::Parse(c.text, out));
        EXPECT_EQ(out, c.value);
        DateTime again;
        // ToString writes the longest form, with seconds, so the shorter inputs are also checked
        // through that form.
        ASSERT_TRUE(DateTime::Parse(out.ToString(), again));
        EXPECT_EQ(again, out);
    }
}

TEST(DateTime, ParseRejectsMalformedInput) {
    // The list mixes wrong shapes, such as missing digits, stray spaces or a trailing zone letter,
    // with well-formed text whose values are out of range. The signs in "+026" and "-1" matter
    // because common number parsers accept them. A second of 60 is refused, so leap seconds cannot
    // be written.
    const char* const bad[] = {
        "",
        "2026",
        "2026-12",
        "2026-1-5",
        "26-12-23",
        "2026/12/23",
        "2026-12-23 ",
        " 2026-12-23",
        "2026-12-23x",
        "2026-12-23 7:05",
        "2026-12-23 07:5",
        "2026-12-23 07",
        "2026-12-23 07:05:",
        "2026-12-23 07:05:5",
        "2026-12-23_07:05",
        "2026-12-23 07:05:00Z",
        "2026-13-01",
        "2026-00-10",
        "2026-12-00",
        "2026-12-32",
        "2026-04-31",
        "2026-02-29",
        "1900-02-29",
        "2026-12-23 24:00",
        "2026-12-23 12:60",
        "2026-12-23 12:30:60",
        "2026-1a-23",
        "+026-12-23",
        "2026-12-23 -1:00",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // All six fields differ from one another and from the defaults, so even a partial write
        // before the refusal would show.
        DateTime out = At(2001, 2, 3, 4, 5, 6);
        EXPECT_FALSE(DateTime::Parse(text, out));
        EXPECT_EQ(out, At(2001, 2, 3, 4, 5, 6));
    }
}

TEST(FixedClock, ShowsTheSetTimeAndMovesOnlyWhenTold) {
    engine::FixedClock clock(At(2026, 12, 31, 23, 59));
    EXPECT_EQ(clock.Now(), At(2026, 12, 31, 23, 59));
    // Read twice on purpose: asking for the time must not move it.
    EXPECT_EQ(clock.Now(), At(2026, 12, 31, 23, 59));
    clock.Advance(60);
    EXPECT_EQ(clock.Now(), At(2027, 1, 1));
    // A negative step goes back, here from midnight of New Year to midnight of the day before.
    clock.Advance(-86400);
    EXPECT_EQ(clock.Now(), At(2026, 12, 31));
    clock.Set(At(2024, 2, 29, 8));
    EXPECT_EQ(clock.Now(), At(2024, 2, 29, 8));
}

TEST(SystemClock, GivesAValidLocalTime) {
    const DateTime now = engine::SystemClock().Now();
    DateTime parsed;
    // The current time has no fixed expected value. Since Parse refuses fields that are out of
    // range, a successful round trip shows that each field is valid.
    ASSERT_TRUE(DateTime::Parse(now.ToString(), parsed)) << now.ToString();
    EXPECT_EQ(parsed, now);
    // A lower bound that would catch a clock stuck at the 1970 default; it relies on the machine's
    // clock being set.
    EXPECT_GE(now.year, 2024);
}

} // namespace
