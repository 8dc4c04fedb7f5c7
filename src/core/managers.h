#pragma once

#include "platform/component.h"

namespace core {

class AdService;
class PurchaseService;

class GameManager;
class AudioManager;
class LevelManager;
class InputManager;
class ScoreManager;
class PopupManager;
class SpawnManager;

/// The play scene's registry. When its object is created it takes the managers beside it and
/// publishes them process-wide; every other component reaches them through these accessors from its
/// Start on. The slots do not own the managers and read null once the scene that held them is gone.
class Managers final : public platform::Component {
    DORVEL_COMPONENT(Managers)
public:
    static GameManager* Game();
    static AudioManager* Audio();
    static LevelManager* Level();
    static InputManager* Input();
    static ScoreManager* Score();
    static PopupManager* Popup();
    static SpawnManager* Spawn();
    /// The ad service (`AdsManager`) of this scene, through the interface core sees; null without one.
    static AdService* Ads();
    /// The purchase service (`MainSceneIAPManager`) of this scene, through its interface; null without one.
    static PurchaseService* Iap();

protected:
    void Awake() override;

private:
    static platform::Ref<GameManager> _gameManager;
    static platform::Ref<AudioManager> _audioManager;
    static platform::Ref<LevelManager> _levelmanager;
    static platform::Ref<InputManager> _inputmanager;
    static platform::Ref<ScoreManager> _scoremanager;
    static platform::Ref<PopupManager> _popupmanager;
    static platform::Ref<SpawnManager> _spawnmanager;
    // Held as components so that they read null once the scene is gone; found by their interfaces.
    static platform::Ref<platform::Component> _adsmanager;
    static platform::Ref<platform::Component> _IAPmanager;
};

} // namespace core
