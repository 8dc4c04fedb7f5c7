/*
 * Compares a given day with the recorded reward day and records a new one. Both comparisons go by
 * the full date when StoredDate can read it, and otherwise by the bare day of the month.
 */
#include "menu/daily_reward_calendar.h"

#include "core/state/pref_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"

#include <cstdio>

namespace menu {

std::string DailyRewardCalendar::DateText(const platform::DateTime& day) {
    char buffer[16];
    // A four-digit year needs 11 bytes with the closing zero; snprintf cuts anything longer than
    // the buffer.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.year, day.month, day.day);
    return buffer;
}

bool DailyRewardCalendar::StoredDate(const platform::Prefs& prefs, platform::DateTime& out) {
    if (!prefs.HasKey(kDateKey)) return false;
    const std::string text = prefs.GetString(kDateKey);
    if (platform::DateTime::Parse(text, out)) return true;
    platform::LogWarning("menu", std::string("\"") + kDateKey + "\" holds \"" + text +
                                     "\", not a date YYYY-MM-DD; judging the day by \"DailyRewardDay\"");
    return false;
}

bool DailyRewardCalendar::IsNewDay(const platform::Prefs& prefs, const platform::DateTime& today) {
    platform::DateTime last;
    // Tests for a different day, not a later one.
    if (StoredDate(prefs, last)) return last.DayNumber() != today.DayNumber();
    return today.day != prefs.GetInt(core::keys::DailyRewardDay);
}

bool DailyRewardCalendar::IsNextDay(const platform::Prefs& prefs, const platform::DateTime& today) {
    platform::DateTime last;
    // Day numbers run on across months: 1 February follows 31 January with a difference of 1,
    // where days of the month would give 1 - 31 = -30.
    if (StoredDate(prefs, last)) return today.DayNumber() - last.DayNumber() == 1;
    // Widened: the stored day may be any integer when the store was tampered with.
    return static_cast<long long>(today.day) - prefs.GetInt(core::keys::DailyRewardDay) == 1;
}

void DailyRewardCalendar::Record(platform::Prefs& prefs, const platform::DateTime& today) {
    prefs.SetInt(core::keys::DailyRewardDay, today.day);
    prefs.SetString(kDateKey, DateText(today));
}

} // namespace menu
