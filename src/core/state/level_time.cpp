/*
 * Splits the seconds by integer division and remainder; negative input shows as 00:00.
 */
#include "core/state/level_time.h"

#include <cstdio>

namespace core {

std::string FormatLevelTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

} // namespace core
