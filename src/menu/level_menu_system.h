#pragma once

#include "core/world_bounds.h"

#include "menu/world_button_sc.h"
#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

#include <string>
#include <vector>

namespace menu {

/// The level screen: the world choice, one level panel per world with a fixed button per level
/// (locked, unlocked, crowned and timed from the store), and the way into "Game".
class LevelMenuSystem final : public platform::Component {
    DORVEL_COMPONENT(LevelMenuSystem)
public:
    int LevelCount = 0;
    /// Button i starts level i; children "Lock", "King" and "LevelBestTimeText".
    std::vector<platform::Ref<platform::Button>> Buttons;
    std::vector<int> King; ///< per button, the stored skipped flag; rebuilt at scene start
    std::string temp;
    platform::Ref<platform::GameObject> YellowForestBackGround;
    platform::Ref<platform::GameObject> IcyLandBackGround;
    platform::Ref<platform::GameObject> CandyLandBackGround;
    platform::Ref<platform::Image> FirstLandFrame;
    platform::Ref<platform::Image> SecondLandFrame;
    platform::Ref<platform::Image> ThirdLandFrame;
    const platform::Sprite* WorldFrames = nullptr;
    std::vector<platform::Ref<platform::GameObject>> Backgrounds{3};
    /// 0 the world choice, 1..3 the level panels of worlds 1..3.
    std::vector<platform::Ref<platform::GameObject>> ArenaSelection{4};
    platform::Ref<platform::GameObject> LoadingPanel;
    platform::Ref<platform::ProgressBar> LoadingSync;
    /// The world buttons of the world choice, one per level panel (index world − 1); they store the
    /// world and title the panel when it opens.
    std::vector<platform::Ref<WorldBUttonSC>> worldButtons{3};

    /// Where each world's levels lie in the level list (set by the scene from the level files).
    core::WorldBounds worlds;
    static constexpr float kLoadingDelaySec = 1;

    /// Stores the level to play and loads "Game" behind the loading overlay. An index without a
    /// button (outside the game's level list) is refused with one log line.
    void SelectLevel(int btn);
    void GetSecondArenaCount();
    void GetThirdArenaCount();
    void BackMenu();
    /// Developer shortcut: a large balance and 25 levels done. No control of a shipped scene calls it.
    void GetCoinsTry();
    /// Opens the level panel of `world` (1..3) from the world choice.
    void OpenArena(int world);
    /// Back from a level panel to the main menu's world choice.
    void CloseArena();

    /// Whole seconds as "MM:SS", each part at least two digits (6000 s: "100:00").
    static std::string TimeText(int seconds);

    void fields(platform::Fields& f) override;

protected:
    void Start() override;

private:
    void ShowArena(int index);
    platform::Task LoadGame();
    platform::Task FillLoadingBar();
};

} // namespace menu
