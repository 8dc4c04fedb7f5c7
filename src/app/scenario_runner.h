#pragma once

#include "backends/headless/scripted_input.h"
#include "engine/log_sink.h"
#include "engine/runtime.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace app {

/// What a scenario drives. `frame` runs one frame (input applied, 1/60 s); the prefs hooks reach the
/// preference store; `commands` adds commands of other subsystems ("ads load", "clock set", …).
struct ScenarioHost {
    engine::Runtime& runtime;
    headless::ScriptedInput& input;
    engine::CaptureLog& log;
    std::function<void()> frame;
    std::function<void()> clearPrefs;
    /// Lines "KEY<TAB>int|float|string<TAB>VALUE", sorted by key.
    std::function<std::vector<std::string>()> dumpPrefs;
    /// An extra command gets its words after the command name; it returns "" or what went wrong.
    std::map<std::string, std::function<std::string(const std::vector<std::string>&)>> commands;
    std::ostream* out = nullptr; ///< where `dump prefs` prints
};

enum ScenarioResult { kScenarioPassed = 0, kScenarioFailed = 1, kScenarioSyntaxError = 2 };

/// Runs the scenario file at `path` (see docs/scenarios.md). Failures and syntax errors are written to
/// `err` as "file:line: …".
ScenarioResult RunScenarioFile(const std::string& path, ScenarioHost& host, std::ostream& err);
ScenarioResult RunScenarioText(const std::string& text, const std::string& name, const std::string& baseDir,
                               ScenarioHost& host, std::ostream& err);

/// Finds `path` ("A/B": an object B anywhere below an object A) in `scene`, active or not.
platform::GameObject* FindByPath(const platform::Scene& scene, std::string_view path);

} // namespace app
