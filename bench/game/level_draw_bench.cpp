// Cost of drawing a level in a window: the frames of a level being played, drawn with the picture of
// its still layers and drawn whole, at two screen sizes. Needs a display (xvfb-run -a); without one
// it skips. The game's own step is left out: the frames' draw lists are recorded first. Frames are
// drawn into an offscreen target of the screen's size and never presented (a present measures the
// display server, not us); reading one pixel back waits for the drawing to be done. The recording starts again every
// kFrames frames, a jump the still picture is made anew for, as after a retry.

#include "backends/sdl/window/window.h"
#include "content/art/sprite_kit.h"
#include "engine/drawing/draw_list.h"
#include "platform/log.h"
#include "platform/services.h"
#include "support/game_session.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int kLevel = 12;
constexpr int kFrames = 240;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
            SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
            SDL_Texture* offscreen =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
            SDL_SetRenderTarget(renderer, offscreen);
            for (const engine::DrawList& list : frames) window.Render(list); // paints sprites and texts
            const SDL_Rect onePixel{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, 4); // the warm-up is done
            size_t i = 0, commands = 0, held = 0;
            const double cpuStart = ProcessCpuSeconds();
            for (auto _ : state) {
                window.Render(frames[i]);
                SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
                benchmark::DoNotOptimize(pixel);
                commands += frames[i].commands.size();
                held += static_cast<size_t>(window.drawer()->staticLayerHeld());
                i = (i + 1) % frames.size();
            }
            const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
            // The renderer's own threads (llvmpipe here, as a phone's GPU there) do most of the work.
            state.counters["cpu_ms_all_threads"] = (ProcessCpuSeconds() - cpuStart) * 1000 / n;
            char label[96];
            std::snprintf(label, sizeof label, "%s, %.0f commands a frame, %.0f from the picture",
                          window.rendererName().c_str(), static_cast<double>(commands) / n,
                          static_cast<double>(held) / n);
            state.SetLabel(label);
            SDL_SetRenderTarget(renderer, nullptr);
            if (offscreen) SDL_DestroyTexture(offscreen);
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
