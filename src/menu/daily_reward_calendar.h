#pragma once

#include "platform/clock.h"

namespace platform {
class Prefs;
}

namespace menu {

/// How the daily reward tells days apart. "DailyRewardDay" holds only the day of the month, which
/// cannot tell a month's gap from no gap nor the 31st→6th from a streak; so the full date is kept
/// beside it under "DailyRewardDate" ("YYYY-MM-DD") and used whenever it is present and readable.
/// Stores written before that key existed fall back to the day of the month.
class DailyRewardCalendar {
public:
    static constexpr const char* kDateKey = "DailyRewardDate";

    /// True when `today` is another day than the recorded one (a reward becomes due).
    static bool IsNewDay(const platform::Prefs& prefs, const platform::DateTime& today);
    /// True when `today` is the day right after the recorded one (the streak goes on).
    static bool IsNextDay(const platform::Prefs& prefs, const platform::DateTime& today);
    /// Records `today` under both keys.
    static void Record(platform::Prefs& prefs, const platform::DateTime& today);
    /// "YYYY-MM-DD".
    static std::string DateText(const platform::DateTime& day);

private:
    static bool StoredDate(const platform::Prefs& prefs, platform::DateTime& out);
};

} // namespace menu
