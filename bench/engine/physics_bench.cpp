// Frame cost of the physics world, headless: one full Runtime::Frame of a scene of bodies.

#include "engine/log_sink.h"
#include "engine/physics/physics_scenes.h"
#include "engine/runtime.h"
#include "platform/random.h"
#include "platform/services.h"
#include "support/memory_prefs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void FrameStep(benchmark::State& state, int bodies) {
    testing_support::MemoryPrefs prefs;
    engine::CaptureLog log;
    platform::Random random{1};
    platform::Services services;
    services.prefs = &prefs;
    services.log = &log;
    services.random = &random;
    platform::InstallServices(services);
    {
        engine::Runtime runtime;
        runtime.RegisterScene("Bodies", [bodies](platform::Scene& s) { physics_scenes::BodyField(s, bodies); });
        runtime.LoadSceneNow("Bodies");
        // Let the stacks settle: the steady state is what a level costs.
        for (int i = 0; i < 120; ++i) runtime.Frame(1.0 / 60);
        for (auto _ : state) runtime.Frame(1.0 / 60);
    }
    platform::InstallServices({});
}

void FrameStep200Bodies(benchmark::State& state) { FrameStep(state, 200); }

} // namespace

BENCHMARK(FrameStep200Bodies)->Name("FrameStep/200_bodies")->Unit(benchmark::kMicrosecond);
