// How forgiving each level's recorded input is of a person's timing, headless.
//
//   fairness [LEVEL...] [--runs 100] [--shift 3] [--jobs 3] [--size WxH] [--seed N] [--why]
//
// For every level given (none: every level of the library) it replays the level's recorded input
// for that size --runs times, each time with every change of input moved by its own random 0 to
// --shift frames earlier or later (and the last input held a second longer, as a person would),
// and prints the share of those runs that still win; then the
// median and the minimum over the levels, against the bars the game's levels are held to. The runs
// are spread over --jobs processes (the runtime is one per process); the result depends only on the
// seed, not on how the runs were spread. --why adds, per level, where the lost runs ended (died or
// out of input, at which frame and place), which shows the moment a level asks too much.

#include "common/args.h"
#include "content/levels/level_library.h"
#include "support/jittered_replay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kMedianBar = 60;
constexpr double kMinimumBar = 25;

struct Options {
    std::vector<int> levels;
    int runs = 100;
    int shift = 3;
    int jobs = 3;
    platform::Screen size{1280, 720};
    std::uint64_t seed = 1;
    bool why = false;
};

struct Task {
    int level;
    int run;
};

bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long long v = 0;
        auto value = [&](long long low, long long high) {
            if (i + 1 >= argc) return error = a + " needs a value", false;
            std::string text = argv[++i];
            if (!tools::ParseInt(text, low, high, v))
                return error = a + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                               ", got '" + text + "'",
                       false;
            return true;
        };
        if (a == "--runs") {
            if (!value(1, 100000)) return false;
            o.runs = static_cast<int>(v);
        } else if (a == "--shift") {
            if (!value(0, 60)) return false;
            o.shift = static_cast<int>(v);
        } else if (a == "--jobs") {
            if (!value(1, 64)) return false;
            o.jobs = static_cast<int>(v);
        } else if (a == "--seed") {
            if (!value(0, 1ll << 62)) return false;
            o.seed = static_cast<std::uint64_t>(v);
        } else if (a == "--size") {
            if (i + 1 >= argc) return error = "--size needs a value", false;
            std::string text = argv[++i];
            if (!tools::ParseSize(text, o.size)) return error = "--size takes WIDTHxHEIGHT, got '" + text + "'", false;
        } else if (a == "--why") {
            o.why = true;
        } else if (tools::ParseInt(a, 0, 9999, v)) {
            o.levels.push_back(static_cast<int>(v));
        } else {
            return error = "unknown argument '" + a + "'", false;
        }
    }
    return true;
}

// Runs every jobs-th task from `first` and writes one record per task to `out`.
void Worker(const std::vector<Task>& tasks, const std::vector<std::vector<headless::SolutionStep>>& solutions,
            const Options& o, size_t first, int out) {
    const testing_support::Jitter jitter{o.shift, o.seed};
    for (size_t t = first; t < tasks.size(); t += static_cast<size_t>(o.jobs)) {
        const Task& task = tasks[t];
        testing_support::JitteredRun run = testing_support::PlayJitteredRun(
            task.level, solutions[static_cast<size_t>(task.level)], o.size, jitter, task.run);
        if (write(out, &run, sizeof run) != static_cast<ssize_t>(sizeof run)) _exit(3);
    }
    _exit(0);
}

bool ReadAll(int fd, void* into, size_t size) {
    auto* p = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) {
        std::fprintf(stderr,
                     "fairness: %s\nusage: fairness [LEVEL...] [--runs N] [--shift FRAMES] [--jobs N] "
                     "[--size WxH] [--seed N]\n",
                     error.c_str());
        return 2;
    }
    const std::vector<content::LevelFile>& files = content::LevelLibrary::Files();
    for (const std::string& p : content::LevelLibrary::Problems()) std::fprintf(stderr, "[level] %s\n", p.c_str());
    if (o.levels.empty())
        for (int i = 0; i < static_cast<int>(files.size()); ++i) o.levels.push_back(i);
    for (int level : o.levels)
        if (level >= static_cast<int>(files.size())) {
            std::fprintf(stderr, "fairness: there is no level %d (the library holds %zu)\n", level, files.size());
            return 2;
        }

    // Levels without a recording for this size count as never won, and say which file is missing.
    std::vector<std::vector<headless::SolutionStep>> solutions(files.size());
    std::vector<std::string> missing(files.size());
    std::vector<Task> tasks;
    for (int level : o.levels) {
        std::string loadError;
        if (!headless::LoadSolution(content::LevelLibrary::SolutionPath(level, o.size),
                                    solutions[static_cast<size_t>(level)], loadError)) {
            missing[static_cast<size_t>(level)] = loadError;
            continue;
        }
        for (int run = 0; run < o.runs; ++run) tasks.push_back({level, run});
    }

    std::vector<testing_support::JitteredRun> results(tasks.size());
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int j = 0; j < o.jobs; ++j) {
        int fd[2];
        if (pipe(fd) != 0) {
            std::perror("fairness: pipe");
            return 1;
        }
        pid_t pid = fork();
        if (pid < 0) {
            std::perror("fairness: fork");
            return 1;
        }
        if (pid == 0) {
            close(fd[0]);
            Worker(tasks, solutions, o, static_cast<size_t>(j), fd[1]);
        }
        close(fd[1]);
        pipes.push_back(fd[0]);
        children.push_back(pid);
    }
    bool failed = false;
    for (int j = 0; j < o.jobs; ++j) {
        for (size_t t = static_cast<size_t>(j); t < tasks.size(); t += static_cast<size_t>(o.jobs))
            if (!ReadAll(pipes[static_cast<size_t>(j)], &results[t], sizeof results[t])) failed = true;
        close(pipes[static_cast<size_t>(j)]);
        int status = 0;
        waitpid(children[static_cast<size_t>(j)], &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    }
    if (failed) {
        std::fprintf(stderr, "fairness: a worker process failed\n");
        return 1;
    }

    std::vector<int> wins(files.size(), 0);
    for (size_t t = 0; t < tasks.size(); ++t) wins[static_cast<size_t>(tasks[t].level)] += results[t].won;
    std::printf("fairness at %s: %d runs per level, changes of input moved by up to %d frames, seed %llu\n\n",
                tools::SizeText(o.size).c_str(), o.runs, o.shift, static_cast<unsigned long long>(o.seed));
    std::printf("| level | area | title | win %% |\n|---|---|---|---|\n");
    std::vector<double> shares;
    for (int level : o.levels) {
        const content::LevelFile& f = files[static_cast<size_t>(level)];
        double share = 100.0 * wins[static_cast<size_t>(level)] / o.runs;
        if (!missing[static_cast<size_t>(level)].empty()) share = 0;
        shares.push_back(share);
        std::printf("| %02d | %d-%d | %s | ", level, f.worldValue, f.levelAreavalue, f.title.c_str());
        if (missing[static_cast<size_t>(level)].empty())
            std::printf("%.0f |\n", share);
        else
            std::printf("0 (no recording: %s) |\n", missing[static_cast<size_t>(level)].c_str());
    }
    if (o.why)
        for (int level : o.levels) {
            std::printf("\nlevel %02d, lost runs:\n", level);
            for (size_t t = 0; t < tasks.size(); ++t) {
                const testing_support::JitteredRun& r = results[t];
                if (tasks[t].level != level || r.won) continue;
                std::printf("  run %3d: %s at frame %d, x %.2f y %.2f\n", tasks[t].run,
                            r.died ? "died" : "out of input", r.frames, r.at.x, r.at.y);
            }
        }
    double median = Median(shares);
    double minimum = shares.empty() ? 0 : *std::min_element(shares.begin(), shares.end());
    std::printf("\nmedian %.0f %% (bar: at least %.0f %%: %s), minimum %.0f %% (bar: at least %.0f %%: %s)\n", median,
                kMedianBar, median >= kMedianBar ? "met" : "NOT met", minimum, kMinimumBar,
                minimum >= kMinimumBar ? "met" : "NOT met");
    return 0;
}
