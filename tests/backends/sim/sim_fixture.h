#pragma once

#include "support/runtime_fixture.h"

#include "backends/headless/frame_time.h"
#include "backends/sim/sim_services.h"
#include "engine/clock/fixed_clock.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace sim_testing {

/// A live runtime with one empty scene, a fresh data folder, a fixed local clock and the stand-ins
/// installed. `Frame` pumps the stand-ins and runs one 1/60 s frame, as the program does.
class SimFixture : public testing_support::RuntimeFixture {
protected:
    SimFixture() {
        static std::atomic<int> counter{0};
        dataDir = (std::filesystem::path(::testing::TempDir()) /
                   ("dorvel-sim-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                      .string();
        std::filesystem::remove_all(dataDir);
        clock.Set({2026, 12, 23, 9, 30, 0});
        LoadScene("Menu", [](platform::Scene& s) { s.CreateObject("Main Camera"); });
        Reopen();
    }
    ~SimFixture() override {
        runtime.reset();
        sim.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    /// Makes the stand-ins anew over the same data folder, as the next start of the game would.
    void Reopen(std::uint64_t seed = 7) {
        sim::SimOptions options;
        options.dataDir = dataDir;
        options.config = config;
        options.idSeed = seed;
        sim = std::make_unique<sim::SimServices>(options);
        platform::Services s = platform::GetServices();
        s.clock = &clock;
        sim->Install(s);
        platform::InstallServices(s);
    }
    /// One frame of the program: stand-ins first, then the runtime.
    void Frame() {
        sim->Pump(headless::kFrameSec);
        runtime->Frame(headless::kFrameSec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// The button named `name` in the current scene, or null.
    platform::Button* FindButton(const std::string& name) {
        platform::GameObject* o = scene().Find(name);
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
    bool LogMentions(const std::string& text) const { return log.ContainsText(text); }

    std::string dataDir;
    sim::ServiceConfig config;
    engine::FixedClock clock;
    std::unique_ptr<sim::SimServices> sim;
};

} // namespace sim_testing
