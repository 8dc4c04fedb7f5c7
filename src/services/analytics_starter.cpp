/*
 * Turns collection on from a callback, so the call returns before collection is necessarily
 * enabled.
 */
#include "services/analytics_starter.h"

#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/services.h"

namespace services {

void EnableAnalyticsWhenChecked() {
    // The accessor stops the program on an empty slot, so the slot is tested first.
    if (!platform::GetServices().analytics) {
        platform::LogInfo("analytics", "no analytics service; collection left as it was");
        return;
    }
    platform::GetAnalytics().CheckAndFixDependenciesAsync(
        [](platform::DependencyStatus) { platform::GetAnalytics().SetAnalyticsCollectionEnabled(true); });
}

void AnalyticsStarter::Start() { EnableAnalyticsWhenChecked(); }

} // namespace services
