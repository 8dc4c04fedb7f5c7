#pragma once

// Small argument readers shared by the headless tools.

#include "platform/input.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tools {

/// "WxH" (e.g. 2400x1080) as a screen; false when the text is not a size.
inline bool ParseSize(const std::string& text, platform::Screen& screen) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 160 || h < 120)
        return false;
    screen = {w, h};
    return true;
}

/// A whole number in [low, high]; false otherwise.
inline bool ParseInt(const std::string& text, long long low, long long high, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end || v < low || v > high) return false;
    out = v;
    return true;
}

inline std::string SizeText(platform::Screen s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

} // namespace tools
