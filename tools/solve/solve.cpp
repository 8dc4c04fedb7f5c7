// Searches a winning input for a level at one screen size, headless, and writes it as
// content/levels/level_NN.solution (1280x720) or level_NN.WxH.solution.
//
//   solve LEVEL [--size WxH] [--out FILE] [--max-seconds S] [--beam N] [--segment FRAMES] [--seed N]
//               [--robust RUNS] [--shift FRAMES] [--winners N] [--extra-depth SEGMENTS] [--polish PASSES]
//
// Beam search over held inputs: every candidate is a list of segments (left, right or none, held
// for --segment frames), replayed from the level's start in a fresh runtime at that size, so what
// it finds is exactly what a replay does. A candidate is scored by coins taken, keys taken and how
// close the character ends to the nearest coin left; a death drops it.
//
// A win found by a machine can hang on one exact frame. With --robust RUNS (the default), the
// search goes on after the first win to collect up to --winners winners (for at most --extra-depth
// more segments), replays each RUNS times with every change of input moved by up to --shift frames,
// and keeps the one that wins most often; then --polish passes move each change of input a few
// frames either way while that wins more often. --robust 0 keeps the first win. The winner is
// checked by one more exact replay before it is written.

#include "backends/headless/solution.h"
#include "common/args.h"
#include "content/levels/level_library.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "support/game_session.h"
#include "support/jittered_replay.h"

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
    platform::Screen size{1280, 720};
    float maxSeconds = 40;
    int beam = 16;
    int segment = 12;
    std::uint64_t seed = 7;
    int robust = 60;
    int shift = 3;
    int winners = 12;
    int extraDepth = 6;
    int polish = 2;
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

Outcome Evaluate(int level, platform::Screen size, const std::vector<Hold>& holds, int segment) {
    testing_support::GameSession session(size);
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

bool WinsExactly(const Options& opt, const std::vector<SolutionStep>& steps) {
    testing_support::GameSession session(opt.size);
    session.Start(opt.level);
    return session.Replay(steps);
}

// Moves one change of input at a time a few frames earlier or later and keeps the move when more
// jittered replays win (the same jitter for every trial, so that the trials compare fairly) and the
// exact replay still wins: each change drifts towards the middle of the frames where it works.
std::vector<SolutionStep> Polish(const Options& opt, std::vector<SolutionStep> steps, int& wins) {
    const testing_support::Jitter jitter{opt.shift, opt.seed};
    for (int pass = 0; pass < opt.polish; ++pass) {
        bool improved = false;
        for (size_t b = 0; b + 1 < steps.size(); ++b)
            for (int d : {-4, 4}) {
                if (steps[b].frames + d <= 0 || steps[b + 1].frames - d <= 0) continue;
                std::vector<SolutionStep> trial = steps;
                trial[b].frames += d;
                trial[b + 1].frames -= d;
                if (!WinsExactly(opt, trial)) continue;
                int w = testing_support::JitteredWins(opt.level, trial, opt.size, jitter, opt.robust);
                if (w <= wins) continue;
                steps = std::move(trial);
                wins = w;
                improved = true;
            }
        std::fprintf(stderr, "polish pass %d: %d of %d jittered replays win\n", pass + 1, wins, opt.robust);
        if (!improved || wins == opt.robust) break;
    }
    return steps;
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
        auto number = [&](const char* what, long long low, long long high) {
            long long v = 0;
            const char* text = next(what);
            if (!tools::ParseInt(text, low, high, v)) {
                std::fprintf(stderr, "solve: %s takes a whole number from %lld to %lld, got '%s'\n", what, low, high,
                             text);
                std::exit(2);
            }
            return static_cast<int>(v);
        };
        if (a == "--out")
            o.out = next("--out");
        else if (a == "--size") {
            const char* text = next("--size");
            if (!tools::ParseSize(text, o.size)) {
                std::fprintf(stderr, "solve: --size takes WIDTHxHEIGHT, e.g. 2400x1080, got '%s'\n", text);
                std::exit(2);
            }
        } else if (a == "--robust")
            o.robust = number("--robust", 0, 10000);
        else if (a == "--shift")
            o.shift = number("--shift", 0, 60);
        else if (a == "--winners")
            o.winners = number("--winners", 1, 1000);
        else if (a == "--extra-depth")
            o.extraDepth = number("--extra-depth", 0, 1000);
        else if (a == "--polish")
            o.polish = number("--polish", 0, 100);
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
        std::fprintf(stderr, "usage: solve LEVEL [--size WxH] [--out FILE] [--max-seconds S] [--beam N] "
                             "[--segment FRAMES] [--seed N] [--robust RUNS] [--shift FRAMES] [--winners N] "
                             "[--extra-depth SEGMENTS] [--polish PASSES]\n");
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
    if (opt.out.empty()) opt.out = content::LevelLibrary::SolutionPath(opt.level, opt.size);
    const std::string sizeText = tools::SizeText(opt.size);

    struct Candidate {
        std::vector<Hold> holds;
        double score = 0;
        long bucket = 0;
    };
    platform::Random noise(opt.seed);
    std::vector<Candidate> beam{{{}, 0}};
    const int maxSegments = static_cast<int>(opt.maxSeconds * 60 / static_cast<float>(opt.segment));
    std::vector<std::vector<Hold>> winners;
    const size_t wanted = opt.robust > 0 ? static_cast<size_t>(opt.winners) : 1;
    int firstWinDepth = -1;
    int evaluations = 0;
    for (int depth = 0; depth < maxSegments; ++depth) {
        std::vector<Candidate> next;
        for (const Candidate& c : beam)
            for (Hold h : {Hold::Left, Hold::Right, Hold::None}) {
                if (winners.size() >= wanted) break;
                Candidate child{c.holds, 0};
                child.holds.push_back(h);
                Outcome o = Evaluate(opt.level, opt.size, child.holds, opt.segment);
                ++evaluations;
                if (o.won) {
                    winners.push_back(child.holds);
                    continue;
                }
                if (o.dead) continue;
                // A little noise keeps equal candidates from crowding the beam.
                child.score = o.score + noise.Range(0.f, 1.f);
                child.bucket = o.bucket;
                next.push_back(std::move(child));
            }
        if (!winners.empty() && firstWinDepth < 0) firstWinDepth = depth;
        if (winners.size() >= wanted || next.empty() || (firstWinDepth >= 0 && depth - firstWinDepth >= opt.extraDepth))
            break;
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
    if (winners.empty()) {
        std::fprintf(stderr, "solve: no winning input for level %d at %s within %.0f s (%d runs)\n", opt.level,
                     sizeText.c_str(), opt.maxSeconds, evaluations);
        return 1;
    }

    // The winner that forgives a late or early finger best; the shorter one among equals.
    std::vector<SolutionStep> steps;
    int bestWins = -1, bestFrames = 0;
    const testing_support::Jitter jitter{opt.shift, opt.seed};
    for (const std::vector<Hold>& w : winners) {
        std::vector<SolutionStep> candidate = ToSteps(w, opt.segment);
        int frames = static_cast<int>(w.size()) * opt.segment;
        int wins =
            opt.robust > 0 ? testing_support::JitteredWins(opt.level, candidate, opt.size, jitter, opt.robust) : 0;
        if (opt.robust > 0)
            std::fprintf(stderr, "winner of %d frames: %d of %d jittered replays win\n", frames, wins, opt.robust);
        if (wins > bestWins || (wins == bestWins && frames < bestFrames)) {
            bestWins = wins;
            bestFrames = frames;
            steps = std::move(candidate);
        }
    }

    if (opt.robust > 0 && opt.polish > 0) steps = Polish(opt, std::move(steps), bestWins);

    testing_support::GameSession check(opt.size);
    check.Start(opt.level);
    int wonAt = 0;
    for (const SolutionStep& s : steps)
        for (int i = 0; i < s.frames && !check.IsWon(); ++i) {
            check.Frame(s.hold);
            ++wonAt;
        }
    if (!check.IsWon() || check.deaths() > 0) {
        std::fprintf(stderr, "solve: the input found does not win when replayed\n");
        return 1;
    }
    std::ofstream file(opt.out);
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d", opt.level);
    file << "# " << name << " at " << sizeText << ": winning input found by tools/solve (beam " << opt.beam
         << ", segments of " << opt.segment << " frames";
    if (opt.robust > 0)
        file << "; " << bestWins << " of " << opt.robust << " replays win with changes moved by up to " << opt.shift
             << " frames";
    file << ")\n"
         << "# Frames of 1/60 s at " << sizeText
         << "; left/right = touch 0 at a quarter / three quarters of the width.\n"
         << headless::FormatSolution(steps);
    std::fprintf(stderr, "solve: level %d at %s won in %d frames after %d runs", opt.level, sizeText.c_str(), wonAt,
                 evaluations);
    if (opt.robust > 0) std::fprintf(stderr, ", %d of %d jittered replays win", bestWins, opt.robust);
    std::fprintf(stderr, "; written to %s\n", opt.out.c_str());
    return file ? 0 : 1;
}
