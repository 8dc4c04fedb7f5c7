// The menu's banner sits over the bottom of every menu screen. Nothing the player can press may lie
// under its strip, on any screen from 4:3 to 21:9.

#include "backends/headless/headless_app.h"
#include "backends/sim/sim_services.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/menu_store.h"
#include "core/back_key_script.h"
#include "core/world_bounds.h"
#include "engine/clock/fixed_clock.h"
#include "engine/runtime.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "monetization/ad_settings.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "support/test_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The menu as the program runs it, for a returning player, with the stand-in ad network filling
// every request at once so that the banner is up after the first frames.
class MenuOnScreen {
public:
    // Members are constructed in declaration order, so services, clock, app exist before this body
    // runs. The fixed clock and the app go into the service set before sim->Install() receives it,
    // and InstallServices() comes after both. Preferences are written before LoadSceneNow(), so
    // the menu is built from them.
    MenuOnScreen(Screen screen, bool isFirstStart) : clock({2026, 3, 12, 9, 30, 0}), app("English") {
        sim::SimOptions options;
        options.config.adLoadDelaySec = 0;
        options.config.adFill = sim::AdFill::Always;
        sim = std::make_unique<sim::SimServices>(options);
        Services s = GetServices();
        s.clock = &clock;
        s.app = &app;
        sim->Install(s);
        InstallServices(s);
        const sim::ServiceConfig& c = sim->config();
        // The ad unit ids come from the simulation's own config, so that the game asks for the
        // very units the ad network knows.
        monetization::InstallAdSettings({c.rewardedAdUnit, c.interstitialAdUnit, c.bannerAdUnit, c.testDevices});
        engine::RuntimeConfig config;
        config.screen = screen;
        runtime = std::make_unique<engine::Runtime>(config);
        // For a first start both keys stay unset, and the menu opens on the tutorial.
        if (!isFirstStart)
            for (const char* key : {"Tutorial", "TutorialS"}) services.prefs.SetInt(key, 1);
        services.prefs.SetInt("IsDailyRewardClaimable", 0);
        services.prefs.SetInt("LevelCount", 78);
        content::MenuSceneConfig menu;
        // The bounds are running totals: 28 - 0 = 28 levels in the first world, then 53 - 28 = 25
        // and 78 - 53 = 25. The LevelCount set above equals the last bound.
        menu.worlds = [] { return core::WorldBounds{{0, 28, 53, 78}}; }; // the whole game: full level grids
        // The config is captured by value because the scene keeps this builder past the
        // constructor, where menu is a local. The store is bound to objects that BuildMenuScene()
        // must have made first.
        runtime->RegisterScene("Menu", [menu](Scene& scene) {
            content::BuildMenuScene(scene, menu);
            content::BindMenuStore(scene);
        });
        runtime->LoadSceneNow("Menu");
        Frames(5);
    }
    // The runtime goes first, while the services, clock, app and simulation it was built on still
    // exist.
    ~MenuOnScreen() { runtime.reset(); }

    void Frames(int n) {
        // The simulation is pumped before the runtime by the same 1/60 second, so an ad answer
        // that falls due is there for the frame that follows.
        for (int i = 0; i < n; ++i) {
            sim->Pump(1.0 / 60);
            runtime->Frame(1.0 / 60);
        }
    }
    Scene& scene() { return *runtime->activeScene(); }
    // Null when either the panel or the name below it is missing; Show() turns that null into a
    // test failure.
    GameObject* Find(const char* panel, const char* name) {
        GameObject* p = scene().Find(panel);
        return p ? p->FindDescendant(name) : nullptr;
    }

    testing_support::TestServices services;
    engine::FixedClock clock;
    headless::HeadlessApp app;
    std::unique_ptr<sim::SimServices> sim;
    std::unique_ptr<engine::Runtime> runtime;
};

// A failed ASSERT leaves only this helper, not the test: the missing panel is reported and the
// other checks still run.
void Show(GameObject* o, bool shown) {
    ASSERT_NE(o, nullptr);
    o->SetActive(shown);
}

// An inactive object ends the walk for its whole subtree. A button does not: its children are
// searched as well.
void CollectShownButtons(GameObject& o, std::vector<Button*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* b = o.GetComponent<Button>(); b && core::IsShownAndPressable(*b)) out.push_back(b);
    for (const auto& child : o.children()) CollectShownButtons(*child, out);
}

// Strict comparisons let edges touch. With a banner from y 0 to 100, a button starting at y 100
// fails 100 < 0 + 100 and does not overlap; one starting at 99 does.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST(MenuBannerLayout, NoButtonOfAnyScreenLiesUnderTheBanner) {
    struct Size {
        int width, height;
    };
    // 4:3, 16:10, 16:9, a 20:9 phone, 21:9; small and large.
    const Size sizes[] = {{1024, 768}, {800, 600}, {1280, 800}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2520, 1080}};
    // Inside this test the name hides platform::Screen, which is why the display size is handed to
    // MenuOnScreen as a braced pair.
    struct Screen {
        const char* name;
        // Takes the menu from the state it has after its first frames to the one under test; an
        // empty function tests that first state itself.
        std::function<void(MenuOnScreen&, menu::MainSceneUIManager&)> open;
        bool isFirstStart = false;
    };
    const Screen screens[] = {
        {"tutorial, first page", [](MenuOnScreen&, menu::MainSceneUIManager&) {}, true},
        {"tutorial, second page",
         [](MenuOnScreen&, menu::MainSceneUIManager& ui) {
             Show(ui.tutorialOnePanel.Get(), false);
             Show(ui.tutorialTwoPanel.Get(), true);
         },
         true},
        {"tutorial, practice",
         [](MenuOnScreen&, menu::MainSceneUIManager& ui) {
             Show(ui.tutorialPanel.Get(), false);
             Show(ui.tutorialGamePanel.Get(), true);
         },
         true},
        {"main menu", [](MenuOnScreen&, menu::MainSceneUIManager&) {}},
        {"quit confirmation", [](MenuOnScreen&, menu::MainSceneUIManager& ui) { Show(ui.exitGame.Get(), true); }},
        {"settings",
         [](MenuOnScreen&, menu::MainSceneUIManager& ui) {
             // The main menu is hidden where a panel takes its place. The quit confirmation, the
             // level grids and the certificate open without hiding it, so buttons still active
             // below them are checked too.
             Show(ui.mainMenu.Get(), false);
             Show(ui.settingsMenu.Get(), true);
         }},
        {"store, first page",
         [](MenuOnScreen&, menu::MainSceneUIManager& ui) {
             Show(ui.mainMenu.Get(), false);
             Show(ui.store.Get(), true);
         }},
        {"store, second page",
         [](MenuOnScreen& m, menu::MainSceneUIManager& ui) {
             Show(ui.mainMenu.Get(), false);
             Show(ui.store.Get(), true);
             Show(m.Find("store", "storeFirstPanel"), false);
             Show(m.Find("store", "storeSecondPanel"), true);
         }},
        {"daily reward",
         [](MenuOnScreen&, menu::MainSceneUIManager& ui) {
             Show(ui.mainMenu.Get(), false);
             Show(ui.dailyRewardPopup.Get(), true);
         }},
        {"per-world list",
         [](MenuOnScreen&, menu::MainSceneUIManager& ui) {
             Show(ui.mainMenu.Get(), false);
             Show(ui.levelSelection.Get(), true);
         }},
        {"forest levels",
         [](MenuOnScreen& m, menu::MainSceneUIManager&) { Show(m.Find("MainmenuCnvs", "ArenaSelection1"), true); }},
        {"ice levels",
         [](MenuOnScreen& m, menu::MainSceneUIManager&) { Show(m.Find("MainmenuCnvs", "ArenaSelection2"), true); }},
        {"candy levels",
         [](MenuOnScreen& m, menu::MainSceneUIManager&) { Show(m.Find("MainmenuCnvs", "ArenaSelection3"), true); }},
        {"certificate", [](MenuOnScreen&, menu::MainSceneUIManager& ui) { Show(ui.endGame.Get(), true); }},
    };
    for (const Size& size : sizes) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + screen.name);
            // Each pair of size and screen gets a menu of its own, so panels opened for one case
            // cannot leak into the next. The UI manager and the strip belong to that menu and are
            // looked up again each time.
            MenuOnScreen m({size.width, size.height}, screen.isFirstStart);
            menu::MainSceneUIManager* ui = menu::MainSceneManager::UI();
            ASSERT_NE(ui, nullptr);
            GameObject* strip = m.scene().Find("SimBannerStrip");
            ASSERT_NE(strip, nullptr) << "the banner is shown on the menu";
            screen.open(m, *ui);
            // Lets the newly shown panels go through two frames before their rectangles are read.
            m.Frames(2);
            const Rect banner = strip->GetComponent<RectTransform>()->screenRect();
            std::vector<Button*> buttons;
            // The root that directly holds the strip is left out, so that the banner's own objects
            // are not reported as lying under it.
            for (const auto& root : m.scene().roots())
                if (root.get() != strip->parent()) CollectShownButtons(*root, buttons);
            // Without a button the loop below would pass having compared nothing.
            EXPECT_FALSE(buttons.empty());
            for (Button* b : buttons) {
                const Rect r = b->gameObject().GetComponent<RectTransform>()->screenRect();
                EXPECT_FALSE(Overlap(r, banner)) << b->gameObject().name << " at (" << r.x << ", " << r.y << ") "
                                                 << r.width << "x" << r.height << " under the banner at (" << banner.x
                                                 << ", " << banner.y << ") " << banner.width << "x" << banner.height;
            }
        }
    }
}
