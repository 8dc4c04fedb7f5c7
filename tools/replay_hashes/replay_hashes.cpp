// Replays every level's recorded input at every screen size that has one and prints, a line each,
// a digest of the run: every body's position and rotation after every frame, then the outcome.
//
//   replay_hashes [LEVEL...] > after.txt      # then: diff before.txt after.txt
//
// Run it before and after a change to the runtime or the physics: any line that differs names a
// run the change moved, even one that still wins.

#include "backends/headless/solution.h"
#include "content/levels/level_library.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "support/game_session.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Digest {
    std::uint64_t value = 1469598103934665603ull; // FNV-1a
    void Mix(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) value = (value ^ ((bits >> (8 * i)) & 0xff)) * 1099511628211ull;
    }
};

// Every object with a body, depth first: where the physics put it.
void MixBodies(const platform::GameObject& o, Digest& d) {
    if (!o.activeInHierarchy()) return;
    if (o.GetComponent<platform::Rigidbody2D>()) {
        platform::Vector3 p = o.GetPosition();
        d.Mix(p.x);
        d.Mix(p.y);
        d.Mix(o.GetRotationDeg());
    }
    for (const auto& child : o.children()) MixBodies(*child, d);
}

void Run(int level, platform::Screen screen) {
    std::vector<headless::SolutionStep> steps;
    std::string error;
    if (!headless::LoadSolution(content::LevelLibrary::SolutionPath(level, screen), steps, error)) {
        std::printf("level_%02d %dx%d no recording (%s)\n", level, screen.width, screen.height, error.c_str());
        return;
    }
    testing_support::GameSession session(screen);
    session.Start(level);
    Digest d;
    int frames = 0;
    bool won = false;
    for (const headless::SolutionStep& s : steps) {
        for (int i = 0; i < s.frames && !won; ++i) {
            session.Frame(s.hold);
            ++frames;
            for (const auto& root : platform::SceneManager::GetActiveScene()->roots()) MixBodies(*root, d);
            won = session.IsWon();
        }
    }
    std::printf("level_%02d %dx%d %016llx frames %d %s deaths %d\n", level, screen.width, screen.height,
                static_cast<unsigned long long>(d.value), frames, won ? "won" : "not won", session.deaths());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty())
        for (int i = 0; i < static_cast<int>(content::LevelLibrary::Files().size()); ++i) levels.push_back(i);
    for (int level : levels)
        for (platform::Screen screen : content::LevelLibrary::SolutionScreens()) Run(level, screen);
    return 0;
}
