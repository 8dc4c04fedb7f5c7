#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace hud {

/// The pause popup: continue, leave for the menu's world choice or for the level list of the current
/// level's world, and, when a rewarded video is ready as it opens, a 10-coin watch offer.
class PausePopupScript final : public platform::Component {
    DORVEL_COMPONENT(PausePopupScript)
public:
    platform::Ref<platform::Text> exitButtonText;
    platform::Ref<platform::Text> continueButtonText;
    platform::Ref<platform::Text> backToLevelSelectionButtonText;
    platform::Ref<platform::Text> RewardCoinText;
    platform::Ref<platform::Text> RewardCoinCountText;
    platform::Ref<platform::Text> RewardCoinWatchText;
    /// The group holding the rewarded-video offer.
    platform::Ref<platform::GameObject> AdsObject;

    void ContinueButton();
    /// The exit button: the menu opens on its world choice.
    void CloseButton();
    /// The level-selection button: the menu opens on the level list of the level's world.
    void BackToMenuButton();
    void WatchAdsBtn();
    void CloseADsBtn();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
};

} // namespace hud
