#pragma once

#include "core/state/pref_keys.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/services.h"

#include <string>

namespace menu {

/// Turkish exactly when "Language" holds "Turkish" (case-sensitive); English for anything else,
/// the empty string included. Read each time a screen sets its texts, never cached.
inline bool IsTurkish() { return platform::GetPrefs().GetString(core::keys::Language) == "Turkish"; }

/// Picks one of a text pair by the language rule.
inline const char* Pick(const char* english, const char* turkish) { return IsTurkish() ? turkish : english; }

/// The first-start value of "Language": "Turkish" on a Turkish device, "English" on every other one
/// (also when the program installed no application services).
inline std::string LanguageFromSystem() {
    const platform::App* app = platform::GetServices().app;
    return app && app->SystemLanguage() == "Turkish" ? "Turkish" : "English";
}

} // namespace menu
