/*
 * Keeps the static slots through which other components find the managers, and refills them
 * whenever a registry object is created. Every slot is overwritten at that moment, even with an
 * empty result, so nothing from an earlier scene stays behind. Callers have to test what they get
 * for null.
 */
#include "core/managers.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/level_manager.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "core/spawn_manager.h"

namespace core {

platform::Ref<GameManager> Managers::_gameManager;
platform::Ref<AudioManager> Managers::_audioManager;
platform::Ref<LevelManager> Managers::_levelmanager;
platform::Ref<InputManager> Managers::_inputmanager;
platform::Ref<ScoreManager> Managers::_scoremanager;
platform::Ref<PopupManager> Managers::_popupmanager;
platform::Ref<SpawnManager> Managers::_spawnmanager;
// Plain pointers do not turn null by themselves when their object goes, unlike the references
// above, so Awake has to reset them.
AdsManager* Managers::_adsmanager = nullptr;
MainSceneIAPManager* Managers::_IAPmanager = nullptr;

// The accessors ask the reference on each call, so a result is best fetched again rather than kept
// across a scene load.
GameManager* Managers::Game() { return _gameManager.Get(); }
AudioManager* Managers::Audio() { return _audioManager.Get(); }
LevelManager* Managers::Level() { return _levelmanager.Get(); }
InputManager* Managers::Input() { return _inputmanager.Get(); }
ScoreManager* Managers::Score() { return _scoremanager.Get(); }
PopupManager* Managers::Popup() { return _popupmanager.Get(); }
SpawnManager* Managers::Spawn() { return _spawnmanager.Get(); }

void Managers::Awake() {
    // A missing manager leaves its slot empty; there is no error path.
    _gameManager = GetComponent<GameManager>();
    _audioManager = GetComponent<AudioManager>();
    _levelmanager = GetComponent<LevelManager>();
    _inputmanager = GetComponent<InputManager>();
    _scoremanager = GetComponent<ScoreManager>();
    _popupmanager = GetComponent<PopupManager>();
    _spawnmanager = GetComponent<SpawnManager>();
    // The ad and purchase services are taken here once they exist; until then both slots stay null.
    _adsmanager = nullptr;
    _IAPmanager = nullptr;
}

} // namespace core
