// What each level of the library is made of, and whether the game as a whole has variety.
//
//   level_stats [LEVEL...] [--no-play] [--alike PERCENT]
//
// Per level: the height tiers of its standing surfaces (tops within 0.6 units of each other are
// one tier), whether its floor has gaps over the underground, its hazard families, a layout
// signature (which cells of a 9 × 5 grid over the level hold surfaces, coins and hazards) and, unless
// --no-play, whether holding right alone from the start wins it at 1280x720 (a level that needs
// no decision). Then the game-wide bars, each met or not, and every pair of levels whose
// signatures agree in at least --alike percent (default 80) of their filled cells.
// It prints; it never fails a build: the game fills up over several branches.

#include "backends/headless/solution.h"
#include "common/args.h"
#include "content/levels/level_library.h"
#include "content/prefabs/world_kinds.h"
#include "support/game_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr float kTierBand = 0.6f;
constexpr float kInnerLeft = -8.35f, kInnerRight = 8.35f; // inside the usual walls
constexpr float kSmallestGap = 0.6f;                      // narrower than the character: no gap
constexpr int kGridColumns = 9, kGridRows = 5;
constexpr float kLeft = -8.65f, kRight = 8.65f, kBottom = -4.5f, kTop = 4.5f;

// The bars the game's levels are held to.
constexpr int kLevelsPerFamily = 8;
constexpr int kLevelsWithTwoFamilies = 30;

// Surfaces the character stands or bounces on, with their default sizes.
struct Surface {
    const char* kind;
    float width, height;
    bool floor; ///< a fixed part of the floor (moving ones carry the character over gaps)
};
const Surface kSurfaces[] = {
    {"ground", 4, 0.5f, true},    {"box", 1, 1, true},
    {"slidingBox", 1, 1, false},  {"breakableBox", 1, 1, false},
    {"panel", 1.2f, 0.3f, false}, {"frame", 1.2f, 1.2f, true},
    {"fallingBox", 1, 1, false},  {"movingGround", 2, 0.4f, false},
    {"bouncePad", 1, 0.4f, true}, {"jumpBooster", 0.6f, 0.6f, false},
    {"turret", 1, 1, true},       {"slimer", 1, 0.875f, false},
    {"trapSpike", 1, 0.5f, true},
};

const std::map<std::string, std::string> kFamilies = {
    {"laser", "laser"},   {"turret", "turret"},   {"trapSpike", "trap spike"}, {"thorns", "thorns"},
    {"slimer", "slimer"}, {"monster", "monster"}, {"octopus", "octopus"},
};
const char* const kFamilyOrder[] = {"laser", "turret", "trap spike", "thorns", "slimer", "monster", "octopus"};

struct Stats {
    int index = 0;
    std::string area, title;
    int tiers = 0;
    bool gaps = false;
    std::set<std::string> families;
    std::set<int> cells;    ///< cell * 4 + class (0 surface, 1 coin, 2 hazard)
    int heldRightWins = -1; ///< -1: not played
};

float Size(const content::LevelObject& o, const char* name, float fallback) {
    return o.params.Has(name) ? o.params.Number(name) : fallback;
}

int Cell(float x, float y) {
    int c = std::clamp(static_cast<int>((x - kLeft) / (kRight - kLeft) * kGridColumns), 0, kGridColumns - 1);
    int r = std::clamp(static_cast<int>((y - kBottom) / (kTop - kBottom) * kGridRows), 0, kGridRows - 1);
    return r * kGridColumns + c;
}

Stats Measure(int index, const content::LevelFile& f) {
    Stats s;
    s.index = index;
    s.area = std::to_string(f.worldValue) + "-" + std::to_string(f.levelAreavalue);
    s.title = f.title;
    std::vector<float> tops;
    struct Span {
        float left, right, top;
    };
    std::vector<Span> floor;
    bool underground = false;
    for (const content::LevelObject& o : f.objects) {
        float x = o.params.Number("x"), y = o.params.Number("y");
        if (o.kind == "underground") underground = true;
        if (auto fam = kFamilies.find(o.kind); fam != kFamilies.end()) {
            s.families.insert(fam->second);
            s.cells.insert(Cell(x, y) * 4 + 2);
        }
        if (o.kind == "coin") s.cells.insert(Cell(x, y) * 4 + 1);
        for (const Surface& sf : kSurfaces) {
            if (o.kind != sf.kind) continue;
            float w = Size(o, "width", sf.width), h = Size(o, "height", sf.height);
            tops.push_back(y + h / 2);
            if (sf.floor) floor.push_back({x - w / 2, x + w / 2, y + h / 2});
            s.cells.insert(Cell(x, y) * 4);
        }
    }
    std::sort(tops.begin(), tops.end());
    for (size_t i = 0; i < tops.size();) {
        ++s.tiers;
        float base = tops[i];
        while (i < tops.size() && tops[i] - base <= kTierBand) ++i;
    }
    // The floor: fixed surfaces in the lowest tier. A gap is a stretch it leaves open above the
    // underground, wide enough for the character to fall through.
    if (underground && !tops.empty() && !floor.empty()) {
        float lowest = tops.front();
        for (const Span& sp : floor) lowest = std::min(lowest, sp.top);
        std::vector<Span> low;
        for (const Span& sp : floor)
            if (sp.top - lowest <= kTierBand) low.push_back(sp);
        std::sort(low.begin(), low.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
        float covered = kInnerLeft;
        for (const Span& sp : low) {
            if (sp.left - covered >= kSmallestGap) s.gaps = true;
            covered = std::max(covered, sp.right);
        }
        if (kInnerRight - covered >= kSmallestGap) s.gaps = true;
    }
    return s;
}

bool HoldingRightWins(int index) {
    testing_support::GameSession session;
    session.Start(index);
    return session.Replay({{60 * 30, headless::Hold::Right}});
}

double Alike(const Stats& a, const Stats& b) {
    if (a.cells.empty() && b.cells.empty()) return 1;
    size_t both = 0;
    for (int c : a.cells) both += b.cells.count(c);
    size_t either = a.cells.size() + b.cells.size() - both;
    return either ? static_cast<double>(both) / static_cast<double>(either) : 1;
}

std::string Signature(const Stats& s) {
    // One character per cell, top row first: # surface, o coin, ! hazard, * several, . empty.
    std::string out;
    for (int r = kGridRows - 1; r >= 0; --r) {
        for (int c = 0; c < kGridColumns; ++c) {
            int cell = r * kGridColumns + c, n = 0;
            char ch = '.';
            const char marks[] = {'#', 'o', '!'};
            for (int k = 0; k < 3; ++k)
                if (s.cells.count(cell * 4 + k)) {
                    ch = marks[k];
                    ++n;
                }
            out += n > 1 ? '*' : ch;
        }
        if (r) out += '/';
    }
    return out;
}

const char* Met(bool ok) { return ok ? "met" : "NOT met"; }

} // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    bool play = true;
    double alikeShare = 0.8;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        long long v = 0;
        if (a == "--no-play") {
            play = false;
        } else if (a == "--alike" && i + 1 < argc && tools::ParseInt(argv[i + 1], 1, 100, v)) {
            alikeShare = static_cast<double>(v) / 100;
            ++i;
        } else if (tools::ParseInt(a, 0, 9999, v)) {
            levels.push_back(static_cast<int>(v));
        } else {
            std::fprintf(stderr, "usage: level_stats [LEVEL...] [--no-play] [--alike PERCENT]\n");
            return 2;
        }
    }
    const std::vector<content::LevelFile>& files = content::LevelLibrary::Files();
    for (const std::string& p : content::LevelLibrary::Problems()) std::fprintf(stderr, "[level] %s\n", p.c_str());
    if (levels.empty())
        for (int i = 0; i < static_cast<int>(files.size()); ++i) levels.push_back(i);

    std::vector<Stats> all;
    for (int index : levels) {
        if (index >= static_cast<int>(files.size())) {
            std::fprintf(stderr, "level_stats: there is no level %d (the library holds %zu)\n", index, files.size());
            return 2;
        }
        Stats s = Measure(index, files[static_cast<size_t>(index)]);
        if (play) s.heldRightWins = HoldingRightWins(index) ? 1 : 0;
        all.push_back(s);
    }

    std::printf("| level | area | title | tiers | gaps | hazard families | held right wins | layout |\n"
                "|---|---|---|---|---|---|---|---|\n");
    std::map<std::string, int> perFamily;
    int twoFamilies = 0, threeTiers = 0, withGaps = 0, heldRight = 0;
    for (const Stats& s : all) {
        std::string fams;
        for (const char* f : kFamilyOrder)
            if (s.families.count(f)) fams += (fams.empty() ? "" : ", ") + std::string(f);
        for (const std::string& f : s.families) ++perFamily[f];
        twoFamilies += s.families.size() >= 2;
        threeTiers += s.tiers >= 3;
        withGaps += s.gaps;
        heldRight += s.heldRightWins == 1;
        std::printf("| %02d | %s | %s | %d | %s | %s | %s | `%s` |\n", s.index, s.area.c_str(), s.title.c_str(),
                    s.tiers, s.gaps ? "yes" : "no", fams.empty() ? "—" : fams.c_str(),
                    s.heldRightWins < 0 ? "?"
                    : s.heldRightWins   ? "YES"
                                        : "no",
                    Signature(s).c_str());
    }

    const int n = static_cast<int>(all.size());
    std::printf("\nbars over the %d levels given:\n", n);
    for (const char* f : kFamilyOrder)
        std::printf("  %-10s in %2d levels (at least %d: %s)\n", f, perFamily[f], kLevelsPerFamily,
                    Met(perFamily[f] >= kLevelsPerFamily));
    std::printf("  %d levels with two or more hazard families (at least %d: %s)\n", twoFamilies, kLevelsWithTwoFamilies,
                Met(twoFamilies >= kLevelsWithTwoFamilies));
    std::printf("  %d levels with three or more height tiers (more than half: %s)\n", threeTiers,
                Met(2 * threeTiers > n));
    std::printf("  %d levels with gaps over the underground (at least a third: %s)\n", withGaps,
                Met(3 * withGaps >= n));
    if (play) std::printf("  %d levels won by holding right (none: %s)\n", heldRight, Met(heldRight == 0));
    int alike = 0;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            double share = Alike(all[i], all[j]);
            if (share < alikeShare) continue;
            ++alike;
            std::printf("  alike: %02d and %02d share %.0f %% of their layout\n", all[i].index, all[j].index,
                        100 * share);
        }
    std::printf("  %d pairs of alike levels (none: %s)\n", alike, Met(alike == 0));
    return 0;
}
