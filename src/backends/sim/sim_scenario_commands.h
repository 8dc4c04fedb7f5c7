#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sim {

class SimServices;

using ScenarioCommands = std::map<std::string, std::function<std::string(const std::vector<std::string>&)>>;

/// Adds the scenario commands that drive the stand-ins: "ads", "billing", "review", "signin",
/// "messaging", "analytics" and "notifications" (see docs/scenarios.md). Each command gets the words
/// after its name and returns "" or what went wrong. `services` must outlive the commands.
void RegisterSimScenarioCommands(ScenarioCommands& commands, SimServices& services);

} // namespace sim
