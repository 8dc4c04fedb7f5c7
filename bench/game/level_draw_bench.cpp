// Cost of drawing a level in a window: the frames of a level being played, drawn with the picture of
// its still layers and drawn whole, at two screen sizes. Needs a display (xvfb-run -a); without one
// it skips. The game's own step is left out: the frames' draw lists are recorded first.

#include "backends/sdl/window/window.h"
#include "content/art/sprite_kit.h"
#include "engine/drawing/draw_list.h"
#include "platform/log.h"
#include "platform/services.h"
#include "support/game_session.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLevel = 12;
constexpr int kFrames = 120;

class QuietLog final : public platform::Log {
public:
    void Write(platform::LogLevel, std::string_view, std::string_view) override {}
};

// kFrames frames of the level after its first two seconds, the character bouncing by itself.
std::vector<engine::DrawList> RecordLevel(int width, int height) {
    content::art::RegisterSprites();
    testing_support::GameSession session({width, height});
    session.Start(kLevel);
    for (int i = 0; i < 120; ++i) session.Frame();
    std::vector<engine::DrawList> frames(kFrames);
    for (engine::DrawList& list : frames) {
        session.Frame();
        engine::BuildDrawList(*session.runtime->activeScene(), list);
    }
    return frames;
}

void DrawLevel(benchmark::State& state, bool isLayered) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const std::vector<engine::DrawList> frames = RecordLevel(width, height);
    QuietLog quiet;
    platform::Services saved = platform::GetServices();
    platform::Services services = saved;
    services.log = &quiet;
    platform::InstallServices(services);
    {
        sdl::Window window;
        sdl::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        if (!window.Open(options)) {
            state.SkipWithError("no display (run under xvfb-run -a)");
        } else {
            window.SetStaticLayerEnabled(isLayered);
            for (const engine::DrawList& list : frames) window.Render(list); // paints sprites and texts
            size_t i = 0;
            for (auto _ : state) {
                window.Render(frames[i]);
                window.Present();
                i = (i + 1) % frames.size();
            }
            state.SetLabel(window.rendererName() + ", " + std::to_string(frames[0].commands.size()) + " commands, " +
                           std::to_string(window.drawer()->staticLayerHeld()) + " held");
            state.counters["fps"] =
                benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        }
    }
    platform::InstallServices(saved);
}

void DrawLevel_still_layers(benchmark::State& state) { DrawLevel(state, true); }
void DrawLevel_whole(benchmark::State& state) { DrawLevel(state, false); }

BENCHMARK(DrawLevel_still_layers)
    ->Name("DrawLevel/level_12/still_layers")
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DrawLevel_whole)
    ->Name("DrawLevel/level_12/whole")
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
