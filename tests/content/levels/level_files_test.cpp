// The game's own level files: they read without a problem, fit every screen from 4:3 to 21:9, and
// each one's recorded input wins it.

#include "backends/headless/solution.h"
#include "content/levels/level_library.h"
#include "content/prefabs/hazard_kinds.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

using testing_support::GameSession;

namespace {

// Recorded on the development machine (x86-64, -ffp-contract=off); renew with the value printed.
constexpr std::uint64_t kLevel03RunHash = 0xeab2dfd60da6de97ull;

int LevelCount() { return static_cast<int>(content::LevelLibrary::Files().size()); }

} // namespace

TEST(LevelFiles, EveryFileReadsWithoutAProblem) {
    content::LevelLibrary::Reset();
    EXPECT_GE(LevelCount(), 6);
    for (const std::string& p : content::LevelLibrary::Problems()) ADD_FAILURE() << p;
    // Worlds follow each other from world 1, and each numbers its levels 1, 2, 3, …
    int world = 1, number = 0;
    for (const content::LevelFile& f : content::LevelLibrary::Files()) {
        EXPECT_TRUE(f.worldValue == world || f.worldValue == world + 1) << f.path << ": world " << f.worldValue;
        if (f.worldValue != world) number = 0;
        world = f.worldValue;
        EXPECT_EQ(f.levelAreavalue, ++number) << f.path;
    }
}

TEST(LevelFiles, EveryLevelFitsScreensFrom4To3To21To9) {
    struct Case {
        int width;
        int height;
    };
    const Case screens[] = {{1024, 768}, {1280, 800}, {1280, 720}, {2160, 1080}, {2520, 1080}};
    for (const Case& sc : screens) {
        for (int i = 0; i < LevelCount(); ++i) {
            SCOPED_TRACE(testing::Message() << sc.width << "x" << sc.height << " level " << i);
            GameSession session({sc.width, sc.height});
            session.Start(i);
            platform::Camera* cam = platform::Camera::main();
            ASSERT_NE(cam, nullptr);
            float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
            platform::GameObject* level = core::Managers::Level()->spawnedLevel.Get();
            ASSERT_NE(level, nullptr);
            for (const auto& child : level->children()) {
                // The deadly bottom and the clouds may run past the edges.
                if (child->CompareTag("Underground") || child->name == "Drifter") continue;
                auto* r = child->GetComponent<platform::SpriteRenderer>();
                if (!r) continue;
                platform::Vector3 p = child->GetPosition();
                platform::Vector3 s = child->GetLossyScale();
                float hw = r->size.x * s.x / 2, hh = r->size.y * s.y / 2;
                EXPECT_LE(std::fabs(p.x) + hw, halfW + 1e-3f) << child->name;
                EXPECT_LE(std::fabs(p.y) + hh, halfH + 1e-3f) << child->name;
            }
        }
    }
}

TEST(LevelFiles, SixteenByNinePlaysNearFullSize) {
    GameSession session({1280, 720});
    session.Start(0);
    float scale = core::Managers::Level()->spawnedLevel->GetLocalScale().x;
    EXPECT_NEAR(scale, 0.936f, 0.01f);
}

// Each hazard is met in at least two levels, so that a player learns it before the next one.
TEST(LevelFiles, EveryHazardKindAppearsInTwoLevels) {
    content::KindRegistry hazards;
    content::AddHazardKinds(hazards);
    for (const content::KindSpec& kind : hazards.kinds()) {
        int levels = 0;
        for (const content::LevelFile& file : content::LevelLibrary::Files())
            for (const content::LevelObject& o : file.objects)
                if (o.kind == kind.kind) {
                    ++levels;
                    break;
                }
        EXPECT_GE(levels, 2) << kind.kind;
    }
}

// Every level the library lists, at every screen size that carries a recording.
struct ReplayCase {
    int level;
    platform::Screen screen;
};

std::vector<ReplayCase> EveryLevelAtEverySize() {
    std::vector<ReplayCase> cases;
    for (int i = 0; i < LevelCount(); ++i)
        for (platform::Screen screen : content::LevelLibrary::SolutionScreens()) cases.push_back({i, screen});
    return cases;
}

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << "level " << c.level << " at " << c.screen.width << "x" << c.screen.height;
}

class LevelReplay : public testing::TestWithParam<ReplayCase> {};

TEST_P(LevelReplay, RecordedInputWinsTheLevel) {
    const ReplayCase c = GetParam();
    const std::string path = content::LevelLibrary::SolutionPath(c.level, c.screen);
    std::vector<headless::SolutionStep> steps;
    std::string error;
    ASSERT_TRUE(headless::LoadSolution(path, steps, error))
        << "level " << c.level << " has no recorded input for " << c.screen.width << "x" << c.screen.height << " ("
        << error << "); record one with build/tools/solve/solve " << c.level << " --size " << c.screen.width << "x"
        << c.screen.height;
    // Fresh install (sounds off) and a player past the tutorial with sounds on: the same run.
    for (bool soundsOn : {false, true}) {
        SCOPED_TRACE(soundsOn ? "sounds on" : "fresh install");
        GameSession session(c.screen);
        if (soundsOn) {
            session.prefs.SetInt("Sounds", 1);
            session.prefs.SetInt("TutorialS", 1);
        }
        session.Start(c.level);
        EXPECT_TRUE(session.Replay(steps)) << path << ": coins " << session.coins() << ", deaths " << session.deaths();
        EXPECT_EQ(session.deaths(), 0);
        EXPECT_FALSE(core::Managers::Game()->isGameActive);
    }
}

INSTANTIATE_TEST_SUITE_P(Library, LevelReplay, testing::ValuesIn(EveryLevelAtEverySize()),
                         [](const testing::TestParamInfo<ReplayCase>& info) {
                             char name[64];
                             std::snprintf(name, sizeof name, "level_%02d_%dx%d", info.param.level,
                                           info.param.screen.width, info.param.screen.height);
                             return std::string(name);
                         });

// The same input gives the same run, bit for bit: the character's path through level 03 is hashed
// frame by frame. A change of physics or rules that moves anything shows here first.
TEST(LevelReplayDeterminism, Level03RunHashesTheSameEveryTime) {
    std::vector<headless::SolutionStep> steps;
    std::string error;
    ASSERT_TRUE(headless::LoadSolution(content::LevelLibrary::SolutionPath(3), steps, error)) << error;
    auto run = [&] {
        GameSession session;
        session.Start(3);
        std::uint64_t hash = 1469598103934665603ull; // FNV-1a
        auto mix = [&](float v) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 4; ++i) hash = (hash ^ ((bits >> (8 * i)) & 0xff)) * 1099511628211ull;
        };
        for (const headless::SolutionStep& s : steps)
            for (int i = 0; i < s.frames && !session.IsWon(); ++i) {
                session.Frame(s.hold);
                if (platform::GameObject* p = platform::SceneManager::GetActiveScene()->Find("playerrrr")) {
                    mix(p->GetPosition().x);
                    mix(p->GetPosition().y);
                }
            }
        return hash;
    };
    std::uint64_t first = run();
    EXPECT_EQ(run(), first);
    EXPECT_EQ(first, kLevel03RunHash) << "the run of level 03 now hashes to 0x" << std::hex << first;
}
