// Cost of the physics world, headless: one full Runtime::Frame of a scene of bodies, and one ray
// cast in it (each query brings the world up to date with the transforms first).

#include "backends/headless/frame_time.h"
#include "engine/log_sink.h"
#include "engine/physics/physics_scenes.h"
#include "engine/runtime.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/services.h"
#include "support/test_services.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// A runtime on the body field, settled, for the duration of one benchmark.
void WithSettledField(int bodies, const std::function<void(engine::Runtime&)>& measure) {
    testing_support::TestServices services;
    {
        engine::Runtime runtime;
        runtime.RegisterScene("Bodies", [bodies](platform::Scene& s) { physics_scenes::BodyField(s, bodies); });
        runtime.LoadSceneNow("Bodies");
        // Let the stacks settle: the steady state is what a level costs.
        for (int i = 0; i < 120; ++i) runtime.Frame(headless::kFrameSec);
        measure(runtime);
    }
}

void FrameStep200Bodies(benchmark::State& state) {
    WithSettledField(200, [&](engine::Runtime& runtime) {
        for (auto _ : state) runtime.Frame(headless::kFrameSec);
    });
}

void Raycast200Bodies(benchmark::State& state) {
    WithSettledField(200, [&](engine::Runtime&) {
        for (auto _ : state) {
            platform::RaycastHit2D hit = platform::Physics2D::Raycast({-20, 0.25f}, {1, 0});
            benchmark::DoNotOptimize(hit);
        }
    });
}

} // namespace

BENCHMARK(FrameStep200Bodies)->Name("FrameStep/200_bodies")->Unit(benchmark::kMicrosecond);
BENCHMARK(Raycast200Bodies)->Name("Raycast/200_bodies")->Unit(benchmark::kMicrosecond);
