#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

/// The analytics service (dependency check and collection switch) together with the engine's own
/// analytics (installation user identifier and custom events).
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Checks, and where it can repairs, what the service needs; `done` runs later on the main loop
    /// with the outcome. It must not capture what may be gone by then.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    /// Switches the service's data collection on or off; it stays so in later runs.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool IsAnalyticsCollectionEnabled() const = 0;

    /// This installation's user identifier: made once, at least 10 characters, the same in every run.
    virtual std::string GetUserId() = 0;
    /// Sends the custom event `name` with its parameters (the engine's analytics, whatever the switch).
    virtual void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
};

Analytics& GetAnalytics();

} // namespace platform
