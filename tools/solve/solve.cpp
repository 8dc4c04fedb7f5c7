// Searches a winning input for a level, headless, and writes it as content/levels/level_NN.solution.
//
//   solve LEVEL [--out FILE] [--max-seconds S] [--beam N] [--segment FRAMES] [--seed N]
//
// Beam search over held inputs: every candidate is a list of segments (left, right or none, held
// for --segment frames), replayed from the level's start in a fresh runtime, so what it finds is
// exactly what a replay does. A candidate is scored by coins taken, keys taken and how close the
// character ends to the nearest coin left; a death drops it. The winner is checked by one more
// replay before it is written.

#include "backends/headless/solution.h"
#include "content/levels/level_library.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "support/game_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using headless::Hold;
using headless::SolutionStep;

struct Options {
    int level = -1;
    std::string out;
    float maxSeconds = 40;
    int beam = 16;
    int segment = 12;
    std::uint64_t seed = 7;
};

struct Outcome {
    bool won = false;
    bool dead = false;
    int wonAtFrame = 0;
    double score = 0;
    long bucket = 0; ///< where the character ended and what is left: one candidate per bucket survives
};

std::vector<SolutionStep> ToSteps(const std::vector<Hold>& holds, int segment) {
    std::vector<SolutionStep> steps;
    for (Hold h : holds) {
        if (!steps.empty() && steps.back().hold == h)
            steps.back().frames += segment;
        else
            steps.push_back({segment, h});
    }
    return steps;
}

double NearestCoin(const platform::Scene& scene, platform::Vector3 from, int& coinsLeft, int& keysLeft) {
    double best = 1e9;
    coinsLeft = 0;
    keysLeft = 0;
    std::vector<const platform::GameObject*> stack;
    for (const auto& r : scene.roots()) stack.push_back(r.get());
    while (!stack.empty()) {
        const platform::GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->children()) stack.push_back(c.get());
        bool coin = o->CompareTag("Coin"), key = o->CompareTag("Key");
        if (!coin && !key) continue;
        auto* trigger = o->GetComponent<platform::Collider2D>();
        if (!trigger || !trigger->enabled) continue;
        coinsLeft += coin;
        keysLeft += key;
        platform::Vector3 p = o->GetPosition();
        // Keys first: frames keep their coins out of reach until the key is taken.
        double d = std::hypot(p.x - from.x, p.y - from.y) * (key ? 0.5 : 1);
        best = std::min(best, d);
    }
    return best;
}

Outcome Evaluate(int level, const std::vector<Hold>& holds, int segment) {
    testing_support::GameSession session;
    session.Start(level);
    Outcome out;
    int frame = 0;
    for (Hold h : holds)
        for (int i = 0; i < segment; ++i) {
            session.Frame(h);
            ++frame;
            if (session.IsWon()) {
                out.won = true;
                out.wonAtFrame = frame;
                out.score = 1e9 - frame;
                return out;
            }
            if (session.deaths() > 0) {
                out.dead = true;
                out.score = -1e9;
                return out;
            }
        }
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    platform::GameObject* player = scene ? scene->Find("playerrrr") : nullptr;
    if (!player) {
        out.dead = true;
        out.score = -1e9;
        return out;
    }
    int coinsLeft = 0, keysLeft = 0;
    double near = NearestCoin(*scene, player->GetPosition(), coinsLeft, keysLeft);
    out.score = -1000.0 * coinsLeft - 500.0 * keysLeft - 10 * near;
    platform::Vector3 at = player->GetPosition();
    out.bucket = (std::lround(at.x / 0.4) * 64 + std::lround(at.y / 0.8)) * 256 + coinsLeft * 16 + keysLeft;
    return out;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "solve: %s needs a value\n", what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out")
            o.out = next("--out");
        else if (a == "--max-seconds")
            o.maxSeconds = std::strtof(next("--max-seconds"), nullptr);
        else if (a == "--beam")
            o.beam = std::atoi(next("--beam"));
        else if (a == "--segment")
            o.segment = std::atoi(next("--segment"));
        else if (a == "--seed")
            o.seed = std::strtoull(next("--seed"), nullptr, 10);
        else if (o.level < 0 && !a.empty() && a[0] != '-')
            o.level = std::atoi(a.c_str());
        else
            return false;
    }
    return o.level >= 0 && o.beam > 0 && o.segment > 0;
}

} // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseOptions(argc, argv, opt)) {
        std::fprintf(stderr, "usage: solve LEVEL [--out FILE] [--max-seconds S] [--beam N] [--segment FRAMES] "
                             "[--seed N]\n");
        return 2;
    }
    if (!content::LevelLibrary::Problems().empty()) {
        for (const std::string& p : content::LevelLibrary::Problems()) std::fprintf(stderr, "[level] %s\n", p.c_str());
        return 1;
    }
    if (opt.level >= static_cast<int>(content::LevelLibrary::Files().size())) {
        std::fprintf(stderr, "solve: there is no level %d\n", opt.level);
        return 2;
    }
    if (opt.out.empty()) opt.out = content::LevelLibrary::SolutionPath(opt.level);

    struct Candidate {
        std::vector<Hold> holds;
        double score = 0;
        long bucket = 0;
    };
    platform::Random noise(opt.seed);
    std::vector<Candidate> beam{{{}, 0}};
    const int maxSegments = static_cast<int>(opt.maxSeconds * 60 / static_cast<float>(opt.segment));
    std::vector<Hold> best;
    int evaluations = 0;
    for (int depth = 0; depth < maxSegments && best.empty(); ++depth) {
        std::vector<Candidate> next;
        for (const Candidate& c : beam)
            for (Hold h : {Hold::Left, Hold::Right, Hold::None}) {
                Candidate child{c.holds, 0};
                child.holds.push_back(h);
                Outcome o = Evaluate(opt.level, child.holds, opt.segment);
                ++evaluations;
                if (o.won) {
                    best = child.holds;
                    break;
                }
                if (o.dead) continue;
                // A little noise keeps equal candidates from crowding the beam.
                child.score = o.score + noise.Range(0.f, 1.f);
                child.bucket = o.bucket;
                next.push_back(std::move(child));
            }
        if (!best.empty() || next.empty()) break;
        std::sort(next.begin(), next.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        // Waiting somewhere else is worth keeping: the best of each place, not ten of the same.
        std::vector<long> seen;
        std::vector<Candidate> diverse;
        for (Candidate& c : next) {
            if (std::find(seen.begin(), seen.end(), c.bucket) != seen.end()) continue;
            seen.push_back(c.bucket);
            diverse.push_back(std::move(c));
        }
        next = std::move(diverse);
        if (static_cast<int>(next.size()) > opt.beam) next.resize(static_cast<size_t>(opt.beam));
        beam = std::move(next);
        std::fprintf(stderr, "depth %d (%.1f s): best score %.1f\n", depth + 1, (depth + 1) * opt.segment / 60.0,
                     beam.front().score);
    }
    if (best.empty()) {
        std::fprintf(stderr, "solve: no winning input for level %d within %.0f s (%d runs)\n", opt.level,
                     opt.maxSeconds, evaluations);
        return 1;
    }

    std::vector<SolutionStep> steps = ToSteps(best, opt.segment);
    testing_support::GameSession check;
    check.Start(opt.level);
    if (!check.Replay(steps)) {
        std::fprintf(stderr, "solve: the input found does not win when replayed\n");
        return 1;
    }
    std::ofstream file(opt.out);
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d", opt.level);
    file << "# " << name << ": winning input found by tools/solve (beam " << opt.beam << ", segments of " << opt.segment
         << " frames)\n"
         << "# Frames of 1/60 s at 1280x720; left/right = touch 0 at a quarter / three quarters of the width.\n"
         << headless::FormatSolution(steps);
    std::fprintf(stderr, "solve: level %d won in %zu frames after %d runs; written to %s\n", opt.level,
                 best.size() * static_cast<size_t>(opt.segment), evaluations, opt.out.c_str());
    return file ? 0 : 1;
}
