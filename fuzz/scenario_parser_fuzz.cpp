// Scenario scripts from anyone: reading and running one against an empty runtime never crashes.

#include "app/scenario_runner.h"
#include "backends/headless/scripted_input.h"
#include "engine/log_sink.h"
#include "engine/runtime.h"
#include "engine/store/pref_store.h"
#include "platform/services.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::CaptureLog log;
    static engine::PrefStore prefs; // in memory
    static bool installed = [] {
        platform::Services s;
        s.log = &log;
        s.prefs = &prefs;
        platform::InstallServices(s);
        return true;
    }();
    static engine::Runtime runtime(engine::RuntimeConfig{});
    static headless::ScriptedInput input;
    (void)installed;
    log.Clear();
    prefs.Clear();
    int frames = 0;
    // "frames 2000000000" would run for seconds: past a bound the frames are counted, not run.
    app::ScenarioHost host{runtime,
                           input,
                           log,
                           [&] {
                               if (++frames < 200) runtime.Frame(1.0 / 60);
                           },
                           [] {},
                           [] { return std::vector<std::string>{}; },
                           {},
                           nullptr};
    std::ostringstream err;
    app::RunScenarioText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.scn", "/nonexistent", host, err);
    return 0;
}
