// Cost of playing: one frame of the heaviest level, placing a level copy, reloading "Game".

#include "content/levels/level_library.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "heaviest_level.h"
#include "platform/scene.h"
#include "support/game_session.h"

#include <benchmark/benchmark.h>

namespace {

// Steady play: the character bounces in place on its start box, everything else moves on.
void FrameStep_heaviest_level(benchmark::State& state) {
    testing_support::GameSession session;
    int level = bench::HeaviestLevel();
    session.Start(level);
    for (int i = 0; i < 120; ++i) session.Frame();
    for (auto _ : state) session.Frame();
    state.SetLabel("level_" + std::to_string(level) + ", " +
                   std::to_string(content::LevelLibrary::Files()[static_cast<size_t>(level)].objects.size()) +
                   " objects");
}
BENCHMARK(FrameStep_heaviest_level)->Name("FrameStep/heaviest_level");

// What LevelManager does when the scene wakes: a copy of the template, woken in the running scene.
void LevelPlace_level_05(benchmark::State& state) {
    testing_support::GameSession session;
    session.Start(5);
    const platform::GameObject& level = *core::Managers::Level()->worldallLevels[5];
    for (auto _ : state) {
        platform::GameObject* copy = platform::Instantiate(level);
        benchmark::DoNotOptimize(copy);
        // Removal happens at the end of a frame; copies left to pile up would slow the physics.
        state.PauseTiming();
        platform::Destroy(copy);
        session.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelPlace_level_05)->Name("LevelPlace/level_05");

// A death or a retry: the whole scene goes and is built, woken and placed again.
void GameReload_level_05(benchmark::State& state) {
    testing_support::GameSession session;
    session.Start(5);
    for (auto _ : state) session.runtime->LoadSceneNow("Game");
}
BENCHMARK(GameReload_level_05)->Name("GameReload/level_05");

} // namespace
