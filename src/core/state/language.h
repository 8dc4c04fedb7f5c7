#pragma once

#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace core {

/// Turkish exactly when "Language" holds "Turkish"; English for any other value, "" included.
/// Read each time a panel sets its texts.
inline bool IsTurkish() { return platform::GetPrefs().GetString(keys::Language) == "Turkish"; }

/// One of a text pair by the language rule.
inline const char* PickText(const char* english, const char* turkish) { return IsTurkish() ? turkish : english; }

} // namespace core
