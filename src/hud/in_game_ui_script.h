#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace hud {

/// The display during play: world and level labels, the pause, boosts and retry buttons, and the
/// deaths-in-a-row watch that holds play and offers boosts at the third death.
class InGameUIScript final : public platform::Component {
    DORVEL_COMPONENT(InGameUIScript)
public:
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> worldText;

    void PauseButton();
    void BoostButton();
    void RepeatButton();
    void FinalImagePanelFunc();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override { IsDeadInARow(); }
    void OnApplicationPause(bool paused) override;

private:
    void IsDeadInARow();
    void Click();
    /// The pause button's effect without its click.
    void OpenPause();
};

} // namespace hud
