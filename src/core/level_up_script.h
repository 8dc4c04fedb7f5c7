#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace core {

/// The level-end popup. The first time it shows in a scene it records the run: its time and the
/// best time, the coins, the completion flag, the unlock and the end-of-game marker.
class LevelUpScript final : public platform::Component {
    DORVEL_COMPONENT(LevelUpScript)
public:
    platform::Ref<platform::Text> currentTimeText;
    platform::Ref<platform::Text> bestTimeText;
    int isskiplevel = 0;
    int currentLevel = 0;
    int levelCount = 0;
    int currLevel = 0;
    int second = 0;
    bool isTime = false;

    /// Shows an interstitial from index 4 on, then the next level (or the menu after the last one).
    void NextLevelButton();
    void RepeatLevelButton();
    void ExitLevelButton();

    void ResetAllTime();
    void SetLevelTime();
    void TotalCoin();
    void CompleteGame();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
};

} // namespace core
