#pragma once

#include "backends/sim/id_source.h"
#include "backends/sim/main_loop_queue.h"
#include "platform/analytics.h"

#include <map>
#include <string>
#include <vector>

namespace sim {

/// A custom event as the stand-in recorded it.
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

/// The stand-in analytics. The user identifier (32 lower-case hexadecimal digits) and the collection
/// switch are kept in `<data>/analytics_state.json`; every custom event is appended to
/// `<data>/analytics.jsonl` as one JSON object a line: {"time":…,"event":…,"parameters":{…}}.
class SimAnalytics final : public platform::Analytics {
public:
    static constexpr const char* kStateFileName = "analytics_state.json";
    static constexpr const char* kEventsFileName = "analytics.jsonl";

    /// `dataDir` "": everything stays in memory.
    SimAnalytics(MainLoopQueue& queue, std::string dataDir, IdSource& ids);

    void CheckAndFixDependenciesAsync(std::function<void(platform::DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    bool IsAnalyticsCollectionEnabled() const override;
    std::string GetUserId() override;
    void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override;

    // Driving
    /// What the next dependency checks report.
    void SetDependencyStatus(platform::DependencyStatus status) { dependencyStatus_ = status; }

    // Looking
    const std::vector<AnalyticsEvent>& events() const { return events_; }

private:
    void LoadState() const;
    void SaveState() const;

    MainLoopQueue& queue_;
    std::string statePath_;
    std::string eventsPath_;
    IdSource& ids_;
    platform::DependencyStatus dependencyStatus_ = platform::DependencyStatus::Available;
    // Read from the file on first use.
    mutable bool isLoaded_ = false;
    mutable std::string userId_;
    mutable bool isCollectionEnabled_ = false;
    std::vector<AnalyticsEvent> events_;
};

} // namespace sim
