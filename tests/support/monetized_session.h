#pragma once

// The play scene "Game" as the program runs it: the headless session of tests/support with the
// stand-in outside services (ads, billing, analytics) installed and pumped before every frame, and
// the ad settings of the shipped configuration.

#include "backends/headless/frame_time.h"
#include "backends/sim/sim_services.h"
#include "content/levels/level_library.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "menu/store/main_scene_iap_manager.h"
#include "monetization/ad_settings.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

inline sim::SimOptions DefaultSimOptions() {
    sim::SimOptions options;
    options.idSeed = 7;
    options.config.adFill = sim::AdFill::Manual; // tests answer every load themselves
    options.config.billingInitDelaySec = -1;     // and start the store when they want it
    return options;
}

class MonetizedSession {
public:
    explicit MonetizedSession(const sim::SimOptions& options = DefaultSimOptions()) {
        sim = std::make_unique<sim::SimServices>(options); // after the session installed its log
        store::MainSceneIAPManager::ResetForTests();
        platform::Services s = platform::GetServices();
        sim->Install(s);
        platform::InstallServices(s);
        const sim::ServiceConfig& c = sim->config();
        monetization::InstallAdSettings({c.rewardedAdUnit, c.interstitialAdUnit, c.bannerAdUnit, c.testDevices});
    }
    ~MonetizedSession() {
        // The controller lives in this test's stand-in billing; the next test starts a new process state.
        store::MainSceneIAPManager::ResetForTests();
        game.runtime.reset();
    }

    /// Loads "Game" on level `index` and runs its first frame.
    void Start(int index) {
        game.Start(index);
        Frame();
    }
    /// Loads "Game" on level `index` without running a frame: a recorded input starts with the first.
    void Load(int index) { game.Start(index); }
    void Frame(headless::Hold hold = headless::Hold::None) {
        sim->Pump(headless::kFrameSec);
        game.Frame(hold);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Replay(int level) {
        std::vector<headless::SolutionStep> steps;
        std::string error;
        if (!headless::LoadSolution(content::LevelLibrary::SolutionPath(level), steps, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        for (const headless::SolutionStep& s : steps)
            for (int i = 0; i < s.frames; ++i) {
                Frame(s.hold);
                if (game.IsWon()) return true;
            }
        Frame();
        return game.IsWon();
    }
    /// Every rewarded and interstitial load under way gets its ad now; the events arrive next frame.
    void LoadAds() {
        sim->ads.LoadNow();
        Frame();
    }

    /// "A/B": an object B anywhere below an object A, inactive ones included (unlike the scene's own
    /// lookup), so that tests can look at hidden panels.
    platform::GameObject* Find(const std::string& path) const {
        platform::Scene* s = platform::SceneManager::GetActiveScene();
        if (!s) return nullptr;
        std::vector<std::string> parts;
        for (std::size_t start = 0;;) {
            std::size_t slash = path.find('/', start);
            parts.push_back(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        std::function<platform::GameObject*(const platform::GameObject&, std::size_t)> below =
            [&](const platform::GameObject& o, std::size_t part) -> platform::GameObject* {
            for (const auto& child : o.children()) {
                if (child->name == parts[part]) {
                    if (part + 1 == parts.size()) return child.get();
                    if (platform::GameObject* hit = below(*child, part + 1)) return hit;
                }
                if (platform::GameObject* hit = below(*child, part)) return hit;
            }
            return nullptr;
        };
        for (const auto& root : s->roots()) {
            if (root->name == parts[0]) {
                if (parts.size() == 1) return root.get();
                if (platform::GameObject* hit = below(*root, 1)) return hit;
            }
            if (platform::GameObject* hit = below(*root, 0)) return hit;
        }
        return nullptr;
    }
    bool Shown(const std::string& path) const {
        platform::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        platform::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : "<no label " + path + ">";
    }
    /// Presses the button at `path` as a player would; fails the test when it cannot be pressed.
    void Press(const std::string& path) {
        platform::GameObject* o = Find(path);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        ASSERT_TRUE(b->interactable) << path << " is not interactable";
        ASSERT_TRUE(b->Press()) << path;
    }
    /// Opens a panel as its opener does: play held, display hidden.
    void Open(platform::Ref<platform::GameObject> core::PopupManager::*panel) {
        core::PopupManager* popup = core::Managers::Popup();
        ASSERT_NE(popup, nullptr);
        core::Managers::Game()->isGameActive = false;
        popup->inGameUI->SetActive(false);
        (popup->*panel)->SetActive(true);
        Frame();
    }
    bool HasLog(const std::string& text) const { return game.log.ContainsText(text); }
    int Pref(const std::string& key) const { return game.prefs.GetInt(key); }

    GameSession game;
    std::unique_ptr<sim::SimServices> sim;
};

} // namespace testing_support
