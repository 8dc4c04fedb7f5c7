#pragma once

#include "platform/component.h"

namespace monetization {
class MainSceneAdManager;
class MainSceneIAPManager;
} // namespace monetization

namespace menu {

class MainSceneAudioManager;
class MainSceneLevelManager;
class MainSceneSettingsManager;
class MainSceneTextManager;
class MainSceneUIManager;

/// The menu's registry, on the "Managers" object. When created it publishes the service components
/// beside it in process-wide slots; every other menu component reaches them through the accessors.
/// The slots do not own the services and are overwritten by the next "Menu" scene.
class MainSceneManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneManager)
public:
    /// Each returns null when the last "Menu" scene had no such service or it is gone.
    static MainSceneSettingsManager* Settings();
    static MainSceneUIManager* UI();
    static MainSceneLevelManager* Level();
    static MainSceneAudioManager* Audio();
    static MainSceneTextManager* Text();
    /// The ad service (monetization::MainSceneAdManager) and the purchase service
    /// (monetization::MainSceneIAPManager), found by type name so that the menu builds without the
    /// monetization subsystem; call their operations with CallServiceOperation.
    static platform::Component* Ad();
    static platform::Component* IAP();

protected:
    void Awake() override;

private:
    static platform::Ref<MainSceneSettingsManager> _mainSceneSettingsManager;
    static platform::Ref<MainSceneUIManager> _mainSceneUIManager;
    static platform::Ref<MainSceneLevelManager> _mainSceneLevelManager;
    static platform::Ref<MainSceneAudioManager> _mainAudioSettingsManager;
    static platform::Ref<MainSceneTextManager> _mainTextManager;
    static platform::Ref<platform::Component> _mainAdManager;
    static platform::Ref<platform::Component> _mainIAPManager;
};

} // namespace menu
