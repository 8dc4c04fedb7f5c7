// A level far larger than any the game ships: the heaviest level's mix of pieces (ground, boxes,
// coins, a turret, lasers, monsters, a slimer…) repeated side by side until the level's tree holds
// 3,200 objects (pieces count with their parts: a turret's spawn points, a laser's emitter), played
// headless with no input. Each iteration is one frame; besides the mean, the
// counters give the median and the 99th percentile of single frames, since the physics' cost comes
// in bursts (a turret's volley, a slimer's shot) that a mean hides.

#include "content/levels/level_library.h"
#include "heaviest_level.h"
#include "support/game_session.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kObjects = 3200;

// The heaviest level's pieces, tiled on a grid of 14.5 × 8.5 unit cells (neighbours overlap at
// their walls), 6 × 11 of them inside the loader's ±50 m; one player, in the first.
nlohmann::json LargeLevel(const nlohmann::json& source, int pieces) {
    nlohmann::json level = source;
    nlohmann::json out = nlohmann::json::array();
    for (int tile = 0; static_cast<int>(out.size()) < pieces && tile < 66; ++tile) {
        float dx = (static_cast<float>(tile % 6) - 2.5f) * 14.5f, dy = (static_cast<float>(tile / 6) - 5) * 8.5f;
        for (nlohmann::json o : source["objects"]) {
            if (static_cast<int>(out.size()) >= pieces) break;
            if (o["kind"] == "player" && tile > 0) continue;
            o["x"] = o["x"].get<float>() + dx;
            o["y"] = o["y"].get<float>() + dy;
            // End points are level units too, except the octopus's (a world point).
            if (o.contains("endX") && o["kind"] != "octopus") {
                o["endX"] = o["endX"].get<float>() + dx;
                o["endY"] = o["endY"].get<float>() + dy;
            }
            out.push_back(o);
        }
    }
    level["objects"] = out;
    return level;
}

int CountTree(const platform::GameObject& o) {
    int n = 1;
    for (const auto& child : o.children()) n += CountTree(*child);
    return n;
}

// The level library pointed at a folder holding only the large level, for the benchmark's length.
class LargeLevelLibrary {
public:
    LargeLevelLibrary() : previous_(content::LevelLibrary::Directory()) {
        dir_ = std::filesystem::temp_directory_path() / ("dorvel_large_level_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // A first cut tells how many objects a piece makes on average; the second hits the count.
        nlohmann::json source;
        std::ifstream(content::LevelLibrary::Files()[static_cast<size_t>(bench::HeaviestLevel())].path) >> source;
        int pieces = 400;
        for (int round = 0; round < 2; ++round) {
            nlohmann::json level = LargeLevel(source, pieces);
            std::ofstream(dir_ / "level_00.json") << level.dump(1);
            content::LevelLibrary::SetDirectory(dir_.string());
            problems_ = content::LevelLibrary::Problems();
            objects_ = CountTree(*content::LevelLibrary::Templates()[0]);
            pieces = pieces * kObjects / std::max(objects_, 1);
        }
    }
    int objects() const { return objects_; }
    // A refused file leaves an empty level, whose frames would pass for fast ones.
    const std::vector<std::string>& problems() const { return problems_; }
    ~LargeLevelLibrary() {
        content::LevelLibrary::SetDirectory(previous_);
        std::filesystem::remove_all(dir_);
    }
    LargeLevelLibrary(const LargeLevelLibrary&) = delete;
    LargeLevelLibrary& operator=(const LargeLevelLibrary&) = delete;

private:
    std::string previous_;
    std::filesystem::path dir_;
    std::vector<std::string> problems_;
    int objects_ = 0;
};

void FrameStep_large_level(benchmark::State& state) {
    testing_support::GameSession session; // first: the files service reads the levels
    LargeLevelLibrary library;
    if (!library.problems().empty()) {
        state.SkipWithError(("the large level was refused: " + library.problems().front()).c_str());
        return;
    }
    session.Start(0);
    for (int i = 0; i < 120; ++i) session.Frame();
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        session.Frame();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    auto at = [&](double q) { return frameMs[static_cast<size_t>(q * static_cast<double>(frameMs.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = frameMs.back();
    state.SetLabel(std::to_string(library.objects()) + " objects in the level, " +
                   std::to_string(content::LevelLibrary::Files()[0].objects.size()) + " pieces");
}
// 1,200 frames: twenty seconds of play, so that every periodic burst shows in the tail.
BENCHMARK(FrameStep_large_level)
    ->Name("FrameStep/large_level_3200_objects")
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

} // namespace
