#include "content/art/sprite_kit.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Start-up cost if a backend painted every sprite at once; in play only the shown ones are painted.
void PaintAllSprites(benchmark::State& state) {
    const std::vector<platform::Sprite> sprites = content::art::MakeSprites();
    std::vector<platform::Bitmap> bitmaps(sprites.size());
    for (auto _ : state) {
        for (size_t i = 0; i < sprites.size(); ++i) sprites[i].paint(bitmaps[i]);
        benchmark::DoNotOptimize(bitmaps.data());
    }
    state.SetLabel(std::to_string(sprites.size()) + " sprites");
    // What the painted pixels would hold (4 bytes each), all sprites and the backgrounds among them.
    double all = 0, backgrounds = 0;
    for (const platform::Sprite& s : sprites) {
        double bytes = 4.0 * s.widthPx * s.heightPx;
        all += bytes;
        if (s.name.rfind("background_", 0) == 0) backgrounds += bytes;
    }
    state.counters["pixels_MB"] = all / (1024 * 1024);
    state.counters["backgrounds_MB"] = backgrounds / (1024 * 1024);
}
BENCHMARK(PaintAllSprites)->Name("PaintSprites/all")->Unit(benchmark::kMillisecond);

void PaintBackgrounds(benchmark::State& state) {
    std::vector<platform::Sprite> backgrounds;
    for (platform::Sprite& s : content::art::MakeSprites())
        if (s.name.rfind("background_", 0) == 0) backgrounds.push_back(std::move(s));
    std::vector<platform::Bitmap> bitmaps(backgrounds.size());
    for (auto _ : state) {
        for (size_t i = 0; i < backgrounds.size(); ++i) backgrounds[i].paint(bitmaps[i]);
        benchmark::DoNotOptimize(bitmaps.data());
    }
}
BENCHMARK(PaintBackgrounds)->Name("PaintSprites/3_backgrounds")->Unit(benchmark::kMillisecond);

} // namespace
