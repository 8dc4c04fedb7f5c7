/*
 * Times the making of sound samples, for the whole kit in one pass and for each clip alone. The
 * benchmarks are registered by code during static initialisation, because their names and number
 * come from the kit.
 */
#include "content/sound/sound_kit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every clip made once per iteration: what the game would pay if it made all its sounds at start-up.
void GenerateSoundKit(benchmark::State& state) {
    const std::vector<content::SoundKitClip> kit = content::MakeSoundKit();
    std::vector<float> samples;
    size_t total = 0;
    for (auto _ : state) {
        // Reset per iteration, so the counter shows the samples of one pass and not a sum over the
        // run.
        total = 0;
        for (const content::SoundKitClip& c : kit) {
            c.clip.generate(samples);
            total += samples.size();
            benchmark::DoNotOptimize(samples.data());
        }
    }
    state.counters["samples"] = static_cast<double>(total);
    // An item is a clip: 10 iterations over 20 clips count as 200.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kit.size()));
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

const bool kRegistered = [] {
    const auto kit = content::MakeSoundKit();
    benchmark::RegisterBenchmark(("GenerateSoundKit/" + std::to_string(kit.size()) + "_clips").c_str(),
                                 GenerateSoundKit)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ComputeStatistics("min", Min)
        ->ReportAggregatesOnly(true);
    for (const content::SoundKitClip& c : kit) {
        // The clip is copied into the lambda, since kit is gone by the time the benchmark runs.
        benchmark::RegisterBenchmark(("GenerateClip/" + c.clip.name).c_str(), [clip = c.clip](benchmark::State& state) {
            std::vector<float> samples;
            for (auto _ : state) {
                clip.generate(samples);
                benchmark::DoNotOptimize(samples.data());
            }
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
