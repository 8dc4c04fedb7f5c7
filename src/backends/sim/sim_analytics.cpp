/*
 * Keeps a user identifier and a collection switch in a state file, and records events in memory
 * and as lines of a second file. The state is read on first use, so methods that need it go
 * through LoadState or GetUserId first.
 */
#include "backends/sim/sim_analytics.h"

#include "backends/sim/data_file.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services.h"
#include "json/json_read.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace sim {

namespace {
constexpr const char* kTag = "sim-analytics";
constexpr std::size_t kUserIdLength = 32;
} // namespace

SimAnalytics::SimAnalytics(MainLoopQueue& queue, std::string dataDir, IdSource& ids)
    : queue_(queue), statePath_(DataPath(dataDir, kStateFileName)), eventsPath_(DataPath(dataDir, kEventsFileName)),
      ids_(ids) {}

void SimAnalytics::LoadState() const {
    // Set before reading, so a missing or damaged file is tried only once.
    if (isLoaded_) return;
    isLoaded_ = true;
    std::optional<std::string> text = ReadDataFile(statePath_);
    if (!text) return;
    std::string problem;
    try {
        nlohmann::json j;
        // A parse problem is thrown to share the handler below with the exceptions of `at`, such
        // as a missing "userId".
        if (!jsonread::Parse(*text, j, problem)) throw std::runtime_error(problem);
        const auto& id = j.at("userId");
        if (!id.is_string() || id.get<std::string>().size() < 10)
            problem = "\"userId\" must be a string of at least 10 characters";
        else
            userId_ = id.get<std::string>();
        // Optional: a missing or non-boolean value leaves the current setting and is no problem.
        if (j.contains("collectionEnabled") && j["collectionEnabled"].is_boolean())
            isCollectionEnabled_ = j["collectionEnabled"].get<bool>();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        platform::LogWarning(kTag, statePath_ + ": " + problem + "; set aside, a new user identifier is made");
        SetAside(statePath_);
        // The empty identifier makes the next GetUserId create and save a new one.
        userId_.clear();
    }
}

void SimAnalytics::SaveState() const {
    // Without a path the state lives in memory only.
    if (statePath_.empty()) return;
    nlohmann::json j = {{"userId", userId_}, {"collectionEnabled", isCollectionEnabled_}};
    WriteDataFile(statePath_, j.dump(2) + "\n", kTag);
}

// The status is copied at the call, so a later change does not reach an answer already posted.
void SimAnalytics::CheckAndFixDependenciesAsync(std::function<void(platform::DependencyStatus)> done) {
    queue_.Post([done = std::move(done), status = dependencyStatus_] {
        if (done) done(status);
    });
}

void SimAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    // It also loads the file before the switch is set; a later load would overwrite the new value.
    GetUserId(); // the state file always carries the identifier
    isCollectionEnabled_ = enabled;
    SaveState();
}

bool SimAnalytics::IsAnalyticsCollectionEnabled() const {
    LoadState();
    return isCollectionEnabled_;
}

std::string SimAnalytics::GetUserId() {
    LoadState();
    if (userId_.empty()) {
        // 32 characters pass the minimum of 10 that LoadState demands at the next start.
        userId_ = ids_.LowerHex(kUserIdLength);
        SaveState();
    }
    return userId_;
}

void SimAnalytics::LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
    events_.push_back({std::string(name), parameters});
    nlohmann::json line;
    // Without a clock the line is written with no "time".
    if (const platform::Clock* clock = platform::GetServices().clock) line["time"] = clock->Now().ToString();
    line["event"] = std::string(name);
    line["parameters"] = parameters;
    AppendDataLine(eventsPath_, line.dump(), kTag);
}

} // namespace sim
