/*
 * Derives a fixed-length identifier from the analytics user identifier and stores it in the
 * preferences, where its presence stops later runs from replacing it.
 */
#include "services/import_id_script.h"

#include "core/state/pref_keys.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"

namespace services {

// Cuts first, then pads: "abc" becomes "abc0000000", and an empty identifier becomes ten zeros.
std::string ImportIdScript::TenCharacters(const std::string& userId) {
    std::string id = userId.substr(0, kIdLength);
    // The service promises ten characters; padding keeps the shown id ten long, the same every run.
    id.resize(kIdLength, '0');
    return id;
}

void ImportIdScript::Awake() {
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.HasKey(core::keys::AnalyticsID)) return;
    // Nothing is stored on this path, so the key stays absent and a later Awake tries again.
    if (!platform::GetServices().analytics) {
        platform::LogInfo("analytics", "no analytics service; AnalyticsID not made yet");
        return;
    }
    const std::string userId = platform::GetAnalytics().GetUserId();
    if (userId.size() < kIdLength)
        platform::LogWarning("analytics", "the user identifier has " + std::to_string(userId.size()) +
                                              " characters, fewer than 10; AnalyticsID padded with '0'");
    prefs.SetString(core::keys::AnalyticsID, TenCharacters(userId));
    platform::LogInfo("analytics", "UserID: " + userId);
}

} // namespace services
