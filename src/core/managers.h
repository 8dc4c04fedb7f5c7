#pragma once

#include "platform/component.h"

class AdsManager;
class MainSceneIAPManager;

namespace core {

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
    /// The ad service of this scene; stays null until the ad service exists.
    static AdsManager* Ads() { return _adsmanager; }
    /// The purchase service of this scene; stays null until the purchase service exists.
    static MainSceneIAPManager* Iap() { return _IAPmanager; }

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
    static AdsManager* _adsmanager;
    static MainSceneIAPManager* _IAPmanager;
};

} // namespace core
