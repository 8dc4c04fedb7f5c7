#pragma once

#include "platform/prefs.h"

#include <string>
#include <string_view>

namespace core {

// "Default on first use": the stored value, or `first` written now and used when the key is absent.

inline int GetIntOrInit(std::string_view key, int first) {
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.HasKey(key)) return prefs.GetInt(key);
    prefs.SetInt(key, first);
    return first;
}

inline float GetFloatOrInit(std::string_view key, float first) {
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.HasKey(key)) return prefs.GetFloat(key);
    prefs.SetFloat(key, first);
    return first;
}

inline std::string GetStringOrInit(std::string_view key, std::string_view first) {
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.HasKey(key)) return prefs.GetString(key);
    prefs.SetString(key, first);
    return std::string(first);
}

} // namespace core
