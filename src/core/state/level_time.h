#pragma once

#include <string>

namespace core {

/// Whole seconds as minutes ":" seconds, each at least two digits (75 → "01:15", 6000 → "100:00").
std::string FormatLevelTime(int seconds);
/// What a skipped level shows instead of a time.
inline constexpr const char* kSkippedTimeText = "--.--";
/// True when a stored best time `stored` is to be replaced by `run`: none yet (0) or strictly slower.
inline bool IsNewBestTime(int stored, int run) { return stored == 0 || stored > run; }

} // namespace core
