/*
 * Acts as the registry through which menu code reaches the scene's services. Awake looks up the
 * components on its own game object and stores them in static references, and the accessors hand
 * these out as plain pointers. Before Awake has run, or when a component is absent, an accessor
 * gives null, so callers have to be ready for that.
 */
#include "menu/main_scene_manager.h"

#include "core/menu_screens.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_level_manager.h"
#include "menu/main_scene_settings_manager.h"
#include "menu/main_scene_text_manager.h"
#include "menu/main_scene_ui_manager.h"

#include <cstring>

namespace menu {

platform::Ref<MainSceneSettingsManager> MainSceneManager::_mainSceneSettingsManager;
platform::Ref<MainSceneUIManager> MainSceneManager::_mainSceneUIManager;
platform::Ref<MainSceneLevelManager> MainSceneManager::_mainSceneLevelManager;
platform::Ref<MainSceneAudioManager> MainSceneManager::_mainAudioSettingsManager;
platform::Ref<MainSceneTextManager> MainSceneManager::_mainTextManager;
// The ad and purchase services are kept by base type, so this code needs no header of theirs; the
// menu calls their operations by name.
platform::Ref<platform::Component> MainSceneManager::_mainAdManager;
platform::Ref<platform::Component> MainSceneManager::_mainIAPManager;

namespace {

// Gives the first component whose type name matches exactly, or null when there is none.
platform::Component* FindByTypeName(const platform::GameObject& owner, const char* typeName) {
    for (const auto& c : owner.components())
        if (std::strcmp(c->TypeName(), typeName) == 0) return c.get();
    return nullptr;
}

} // namespace

void MainSceneManager::Awake() {
    _mainSceneSettingsManager = GetComponent<MainSceneSettingsManager>();
    _mainSceneUIManager = GetComponent<MainSceneUIManager>();
    _mainSceneLevelManager = GetComponent<MainSceneLevelManager>();
    _mainAudioSettingsManager = GetComponent<MainSceneAudioManager>();
    _mainTextManager = GetComponent<MainSceneTextManager>();
    _mainAdManager = FindByTypeName(gameObject(), "MainSceneAdManager");
    _mainIAPManager = FindByTypeName(gameObject(), "MainSceneIAPManager");
    // Publishing comes after the lookups, since it passes on the UI and text services just found.
    core::MenuScreens::Publish(_mainSceneUIManager.Get(), _mainTextManager.Get());
}

MainSceneSettingsManager* MainSceneManager::Settings() { return _mainSceneSettingsManager.Get(); }
MainSceneUIManager* MainSceneManager::UI() { return _mainSceneUIManager.Get(); }
MainSceneLevelManager* MainSceneManager::Level() { return _mainSceneLevelManager.Get(); }
MainSceneAudioManager* MainSceneManager::Audio() { return _mainAudioSettingsManager.Get(); }
MainSceneTextManager* MainSceneManager::Text() { return _mainTextManager.Get(); }
platform::Component* MainSceneManager::Ad() { return _mainAdManager.Get(); }
platform::Component* MainSceneManager::IAP() { return _mainIAPManager.Get(); }

} // namespace menu
