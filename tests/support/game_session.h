#pragma once

// A headless run of the play scene "Game" on one level: in-memory preferences, a captured log, a
// seeded random source, 1/60 s frames and scripted input (a finger held on the left or right half,
// as the recorded solutions say). Shared by the level tests, the benchmarks and tools/solve.

#include "backends/headless/frame_time.h"
#include "backends/headless/scripted_input.h"
#include "backends/headless/solution.h"
#include "content/scenes/game_scene.h"
#include "core/game_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "engine/log_sink.h"
#include "engine/runtime.h"
#include "platform/random.h"
#include "platform/services.h"
#include "support/memory_prefs.h"
#include "support/test_services.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace testing_support {

class GameSession {
public:
    explicit GameSession(platform::Screen screen = {1280, 720}, std::uint64_t seed = 1) : services(seed) {
        engine::RuntimeConfig config;
        config.screen = screen;
        runtime = std::make_unique<engine::Runtime>(config);
        content::RegisterGameScene();
    }
    ~GameSession() { runtime.reset(); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Loads "Game" on level `index`, as the level screen does before it loads the scene.
    void Start(int index) {
        prefs.SetInt("CurrentLevel", index);
        prefs.SetInt("LevelNow", index);
        prefs.SetInt("PlayerDeadCounter", 0);
        runtime->LoadSceneNow("Game");
    }
    void Frame(headless::Hold hold = headless::Hold::None) {
        input.SetHold(hold);
        input.Apply(runtime->input(), runtime->screen());
        runtime->Frame(headless::kFrameSec);
    }
    /// Feeds the steps and stops early at a win or a death; true when the level was won.
    bool Replay(const std::vector<headless::SolutionStep>& steps) {
        for (const headless::SolutionStep& s : steps)
            for (int i = 0; i < s.frames; ++i) {
                Frame(s.hold);
                if (IsWon()) return true;
                if (deaths() > 0) return false;
            }
        Frame(headless::Hold::None);
        return IsWon();
    }

    /// The level-end popup (or the world-end panel) shows and play is held.
    bool IsWon() const {
        core::PopupManager* popup = core::Managers::Popup();
        core::GameManager* game = core::Managers::Game();
        if (!popup || !game || game->isGameActive) return false;
        auto shown = [](const platform::Ref<platform::GameObject>& p) { return p && p->activeSelf(); };
        return shown(popup->levelEndPopup) || shown(popup->worldEndPanel);
    }
    int deaths() const { return prefs.GetInt("PlayerDeadCounter"); }
    int coins() const {
        core::ScoreManager* score = core::Managers::Score();
        return score ? score->coinCounter : 0;
    }

    TestServices services; // first: installed before the runtime starts, removed after it ends
    MemoryPrefs& prefs = services.prefs;
    engine::CaptureLog& log = services.log;
    platform::Random& random = services.random;
    headless::ScriptedInput input;
    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace testing_support
