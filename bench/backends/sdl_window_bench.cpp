/*
 * Times drawing through sdl::Window: repeated frames of one synthetic screen, with the software
 * option off and on, and the way from nothing to a first frame, by bare SDL and by the window.
 * BusyScreen builds its draw list before the timed loop, so the building is not measured. A
 * benchmark that cannot start video or open its window reports an error and ends without a time.
 */
#include "backends/sdl/window/window.h"
#include "engine/drawing/draw_list.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "platform/services.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::DrawCommand;
using engine::DrawKind;
using platform::Color;

constexpr int kW = 1280, kH = 720;

// A busy play screen: world sprites over a few sheets, a HUD and panels of sliced images and fills,
// and their labels.
struct BusyScreen {
    // The commands in list hold raw pointers to these sprites, so the screen must outlive the last
    // Render of its list.
    std::vector<std::unique_ptr<platform::Sprite>> sprites;
    engine::DrawList list;

    BusyScreen(int spriteCount, int uiCount, int textCount) {
        for (int i = 0; i < 6; ++i) {
            auto s = std::make_unique<platform::Sprite>();
            s->name = "sprite" + std::to_string(i);
            s->widthPx = s->heightPx = 64;
            s->border[0] = s->border[1] = s->border[2] = s->border[3] = i == 5 ? 16 : 0;
            // i is captured by value because the painter runs after this loop has ended. With x
            // and y below 64 the products reach at most 252 and 189, so each fits in one byte of
            // the pixel.
            s->paint = [i](platform::Bitmap& b) {
                for (int y = 0; y < b.height; ++y)
                    for (int x = 0; x < b.width; ++x)
                        b.pixels[static_cast<size_t>(y * b.width + x)] =
                            0xFF000000u | static_cast<std::uint32_t>((x * 4) << (8 * (i % 3))) | (y * 3u);
            };
            sprites.push_back(std::move(s));
        }
        list.clearColor = Color::Rgb(40, 44, 52);
        list.screenWidth = kW;
        list.screenHeight = kH;
        for (int i = 0; i < spriteCount; ++i) {
            DrawCommand c;
            // i % 5 leaves out sprite 5, the one with a border, which the panels below use.
            c.sprite = sprites[static_cast<size_t>(i % 5)].get();
            // 97 and 53 share no factor with 1280 and 720, so the centres scatter: i = 14 lands at
            // 1358 % 1280 = 78 and 742 % 720 = 22.
            c.center = {static_cast<float>((i * 97) % kW), static_cast<float>((i * 53) % kH)};
            c.size = {48 + static_cast<float>(i % 4) * 8, 48};
            c.rotationDeg = static_cast<float>((i * 13) % 360);
            c.flipX = i % 2;
            list.commands.push_back(c);
        }
        for (int i = 0; i < uiCount; ++i) {
            DrawCommand c;
            // The margins keep a 180 by 60 panel on screen: x runs from 100 to at most 1179, so
            // its edges stay between 10 and 1269.
            c.center = {100 + static_cast<float>((i * 211) % (kW - 200)),
                        60 + static_cast<float>((i * 89) % (kH - 120))};
            c.size = {180, 60};
            // Of four panels in a row one is a fill without a sprite, two are sliced and one is a
            // 0.6 radial fill; 40 panels give 10, 20 and 10.
            if (i % 4 == 0) {
                c.color = Color{0, 0, 0, 0.5f};
            } else {
                c.sprite = sprites[5].get();
                c.sliced = i % 4 != 3;
                c.radialFill = i % 4 == 3 ? 0.6f : 1;
            }
            list.commands.push_back(c);
        }
        for (int i = 0; i < textCount; ++i) {
            DrawCommand c;
            c.kind = DrawKind::Text;
            // The numbered label is new for each i and the other two repeat, so 30 texts hold 12
            // different strings.
            c.text = i % 3 == 0 ? "Seviye " + std::to_string(i) : i % 3 == 1 ? "Şeker Ülkesi" : "Coins: 1234";
            c.fontPx = 24 + (i % 3) * 12;
            c.rect = {static_cast<float>((i * 151) % (kW - 300)), static_cast<float>((i * 67) % (kH - 60)), 300, 60};
            c.outline = i % 2 ? Color::Black() : Color::Clear();
            list.commands.push_back(c);
        }
    }
};

// The window's start-up lines would repeat for every run; they are not what is measured.
class QuietLog final : public platform::Log {
public:
    // Copies the whole set and replaces just the log, so the other services stay as they were.
    // Declare it before the window, so that the window is destroyed while this log is still
    // installed.
    QuietLog() : saved_(platform::GetServices()) {
        platform::Services s = saved_;
        s.log = this;
        platform::InstallServices(s);
    }
    ~QuietLog() override { platform::InstallServices(saved_); }
    void Write(platform::LogLevel, std::string_view, std::string_view) override {}

private:
    platform::Services saved_;
};

std::unique_ptr<sdl::Window> OpenOrSkip(benchmark::State& state, bool software) {
    auto window = std::make_unique<sdl::Window>();
    sdl::WindowOptions options;
    options.software = software;
    // With vsync on, Present would wait for the display and the result would show its refresh
    // rate.
    options.vsync = false;
    if (!window->Open(options)) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        return nullptr;
    }
    state.SetLabel(window->rendererName());
    return window;
}

void RenderBusyScreen(benchmark::State& state, bool software) {
    QuietLog quiet;
    auto window = OpenOrSkip(state, software);
    if (!window) return;
    BusyScreen screen(300, 40, 30);
    window->Render(screen.list); // paints the sprites and fills the text cache
    window->Present();
    for (auto _ : state) {
        window->Render(screen.list);
        window->Present();
    }
}

void Render_Accelerated(benchmark::State& state) { RenderBusyScreen(state, false); }
void Render_Software(benchmark::State& state) { RenderBusyScreen(state, true); }
BENCHMARK(Render_Accelerated)->Name("Render/300_sprites_40_ui_30_texts")->Unit(benchmark::kMillisecond);
BENCHMARK(Render_Software)->Name("Render/300_sprites_40_ui_30_texts/software")->Unit(benchmark::kMillisecond);

// What SDL alone costs to show a first frame, the floor under the game's own start-up.
void BareSdlFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError("no display (run under xvfb-run -a)");
            return;
        }
        SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH, 0);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (r) {
            SDL_SetRenderDrawColor(r, 40, 44, 52, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
            SDL_DestroyRenderer(r);
        }
        if (w) SDL_DestroyWindow(w);
        // Shutting SDL down here makes the next iteration pay for SDL_Init again.
        SDL_Quit();
    }
}
BENCHMARK(BareSdlFirstFrame)
    ->Name("Startup/bare_sdl_window_first_frame")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The same with our window: fonts opened and a frame with texts drawn.
void WindowFirstFrame(benchmark::State& state) {
    QuietLog quiet;
    // Three texts take i = 0, 1 and 2: one of each label, at 24, 36 and 48 px.
    BusyScreen screen(0, 0, 3);
    for (auto _ : state) {
        // Made inside the loop, so opening and destroying the window both count in the time.
        sdl::Window window;
        sdl::WindowOptions options;
        options.vsync = false;
        if (!window.Open(options)) {
            state.SkipWithError("no display (run under xvfb-run -a)");
            return;
        }
        window.Render(screen.list);
        window.Present();
    }
}
BENCHMARK(WindowFirstFrame)
    ->Name("Startup/dorvel_window_first_frame_3_texts")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
