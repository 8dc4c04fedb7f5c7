#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace core {

/// The world-end panel, shown instead of the level-end popup the first time a world's last level is
/// won (or skipped). When shown it names the finished world and records the run's time and coins,
/// so that a world's last level does not lose them; its buttons record the completion and unlock.
class WorldEndScript final : public platform::Component {
    DORVEL_COMPONENT(WorldEndScript)
public:
    platform::Ref<platform::Image> worldEndSubPanel;
    const platform::Sprite* world1Sprite = nullptr;
    const platform::Sprite* world2Sprite = nullptr;
    platform::Ref<platform::Text> worldCompletedText;
    platform::Ref<platform::Text> levelTimeText;
    platform::Ref<platform::Text> levelBestTimeText;
    int isskiplevel = 0;
    int currentLevel = 0;
    int levelCount = 0;
    int currLevel = 0;

    void StartFunc();
    void SetLevelTime();
    void TotalCoin();
    void NextLevelButton();
    void RepeatLevelButton();
    void ExitLevelButton();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;

private:
    void MarkEndOfGame();

    bool isRecorded = false; // the run is recorded once per scene, however often the panel shows
};

} // namespace core
