/*
 * Times the preference store with 300 mixed keys: a flush after one changed key, the encoding
 * alone, and opening a saved file. LikeAFinishedGame makes the values and Fill passes them to a
 * store by type. The two benchmarks that use the disk work in a TempDir of their own, which is
 * removed when they end.
 */
#include "engine/store/pref_format.h"
#include "engine/store/pref_store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

// About what a finished game holds: per-level times and flags, settings, counters.
engine::PrefMap LikeAFinishedGame(int keys) {
    engine::PrefMap values;
    for (int i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        // The kinds take turns, so 300 keys give 100 of each: i = 0 stores the int 60, i = 1 the
        // float 0.251, i = 2 a string with a tab and non-ASCII letters.
        switch (i % 3) {
        case 0: values["LevelTime" + n] = 60 + i; break;
        case 1: values["Volume" + n] = 0.25f + static_cast<float>(i) / 1000; break;
        default: values["Text" + n] = "Türkçe değer\t" + n; break;
        }
    }
    return values;
}

// Tries int, then float, and takes the rest as strings; a value of another type would make
// std::get throw.
void Fill(engine::PrefStore& store, const engine::PrefMap& values) {
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the six X in place, so it needs a mutable string.
        std::string pattern = (fs::temp_directory_path() / "dorvel-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal in ec, where the other would throw out
        // of a destructor.
        fs::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }

private:
    fs::path path_;
};

constexpr int kKeys = 300;

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// One flush as at the end of a frame that changed one key: encode, write, sync, backup, rename.
void StoreFlush(benchmark::State& state) {
    // Declared before the store, so the store is destroyed before its folder is removed.
    TempDir dir;
    engine::PrefStore store;
    store.Open(dir.str());
    Fill(store, LikeAFinishedGame(kKeys));
    // Writes the 300 keys ahead of the loop, so the first timed flush does not follow the bulk
    // fill.
    store.Flush();
    int coins = 0;
    for (auto _ : state) {
        // Counting up gives the key a new value each time, so there is a real change to flush.
        store.SetInt("TotalCoin", ++coins);
        if (!store.FlushIfDirty()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(StoreFlush)
    ->Name("StoreFlush/300_keys")

    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->Unit(benchmark::kMicrosecond);

// The part of a flush that does not touch the disk.
void StoreEncode(benchmark::State& state) {
    const engine::PrefMap values = LikeAFinishedGame(kKeys);
    for (auto _ : state) benchmark::DoNotOptimize(engine::EncodePrefs(values));
}
BENCHMARK(StoreEncode)
    ->Name("StoreEncode/300_keys")

    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->Unit(benchmark::kMicrosecond);

// Start-up: read, check and parse the file.
void StoreOpen(benchmark::State& state) {
    TempDir dir;
    {
        // The inner scope destroys the writing store before the timed loop opens the same folder.
        engine::PrefStore store;
        store.Open(dir.str());
        Fill(store, LikeAFinishedGame(kKeys));
        store.Flush();
    }
    for (auto _ : state) {
        // A new store per iteration starts with nothing loaded, so each Open has to fetch the
        // saved values.
        engine::PrefStore store;
        store.Open(dir.str());
        benchmark::DoNotOptimize(store.size());
    }
}
BENCHMARK(StoreOpen)
    ->Name("StoreOpen/300_keys")

    ->Repetitions(5)
    ->ComputeStatistics("min", Min)
    ->Unit(benchmark::kMicrosecond);

} // namespace
