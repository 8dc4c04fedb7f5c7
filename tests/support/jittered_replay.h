#pragma once

// How well a recorded input forgives a person's timing: the share of replays that still win when
// every change of input comes up to `shift` frames early or late. Shared by tools/solve (to pick
// among winners) and tools/fairness (to measure the levels).

#include "backends/headless/solution.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "support/game_session.h"

#include <cstdint>
#include <vector>

namespace testing_support {

struct Jitter {
    int shift = 3;
    std::uint64_t seed = 1;
};

/// The random source of jittered run `run` of level `level`: the same for the same seed, whatever
/// else runs, so results do not depend on how the runs are spread over processes.
inline platform::Random JitterRandom(const Jitter& jitter, int level, int run) {
    std::uint64_t mixed = jitter.seed * 0x9E3779B97F4A7C15ull +
                          static_cast<std::uint64_t>(level) * 0xBF58476D1CE4E5B9ull +
                          static_cast<std::uint64_t>(run) * 0x94D049BB133111EBull;
    return platform::Random(mixed);
}

/// What became of one jittered replay: won, or where the character was when it died or the input ran out.
struct JitteredRun {
    bool won = false;
    bool died = false;
    int frames = 0;
    platform::Vector3 at;
};

/// Replays `steps` on `level` at `screen`, jittered as run `run`.
inline JitteredRun PlayJitteredRun(int level, const std::vector<headless::SolutionStep>& steps, platform::Screen screen,
                                   const Jitter& jitter, int run) {
    platform::Random random = JitterRandom(jitter, level, run);
    std::vector<headless::SolutionStep> jittered = headless::JitterSolution(steps, jitter.shift, random);
    GameSession session(screen);
    session.Start(level);
    JitteredRun out;
    auto where = [&] {
        if (platform::Scene* scene = platform::SceneManager::GetActiveScene())
            if (platform::GameObject* player = scene->Find("playerrrr")) out.at = player->GetPosition();
    };
    for (const headless::SolutionStep& s : jittered)
        for (int i = 0; i < s.frames; ++i) {
            where(); // before the frame: a fall reloads the level within it
            session.Frame(s.hold);
            ++out.frames;
            if (session.IsWon()) return out.won = true, out;
            if (session.deaths() > 0) return out.died = true, out;
        }
    session.Frame(headless::Hold::None);
    out.won = session.IsWon();
    where();
    return out;
}

/// Replays `steps` on `level` at `screen`, jittered as run `run`; true when it wins.
inline bool JitteredRunWins(int level, const std::vector<headless::SolutionStep>& steps, platform::Screen screen,
                            const Jitter& jitter, int run) {
    return PlayJitteredRun(level, steps, screen, jitter, run).won;
}

/// How many of `runs` jittered replays win.
inline int JitteredWins(int level, const std::vector<headless::SolutionStep>& steps, platform::Screen screen,
                        const Jitter& jitter, int runs) {
    int wins = 0;
    for (int run = 0; run < runs; ++run) wins += JitteredRunWins(level, steps, screen, jitter, run);
    return wins;
}

} // namespace testing_support
