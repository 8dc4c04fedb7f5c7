#pragma once

#include "platform/component.h"

namespace core {

/// The play scene's panels; it only switches them on and off.
class PopupManager final : public platform::Component {
    DORVEL_COMPONENT(PopupManager)
public:
    platform::Ref<platform::GameObject> levelEndPopup;
    platform::Ref<platform::GameObject> inGameUI;
    platform::Ref<platform::GameObject> pausePopup;
    platform::Ref<platform::GameObject> boostsPopup;
    platform::Ref<platform::GameObject> world1Background;
    platform::Ref<platform::GameObject> world2Background;
    platform::Ref<platform::GameObject> finaleImagePanel;
    platform::Ref<platform::GameObject> worldEndPanel;
    platform::Ref<platform::GameObject> boostOfferPanel;
    platform::Ref<platform::GameObject> offerWatchAdPanel;
    platform::Ref<platform::GameObject> coinStorePanel;

    void fields(platform::Fields& f) override;

protected:
    /// The popups' backdrop follows the world chosen in the menu ("World"), not the level's world.
    void OnEnable() override;
};

} // namespace core
