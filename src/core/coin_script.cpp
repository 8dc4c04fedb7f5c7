/*
 * Carries a coin from the trigger contact to the score and, for the last coin, to the win.
 * OnTriggerEnter2D gives the feedback, hides the coin, raises the shared counter and starts the
 * delayed removal; once the counter reaches coinsInGame, Win swaps the in-game UI for an end panel
 * and stops the game. A manager that is missing only costs the step that needs it.
 */
#include "core/coin_script.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "core/state/pref_keys.h"
#include "core/world_bounds.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/vibration.h"

namespace core {

namespace {
constexpr int kVibrationMs = 100;
constexpr float kCoinVolume = 0.5f;
constexpr float kRemoveAfterSec = 1;
} // namespace

void CoinScript::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& obj = other.gameObject();
    if (obj.CompareTag("Frame") || obj.CompareTag("FallingBox")) {
        canTakeCoin = false;
        return;
    }
    // Only the character's body collider collects.
    if (!obj.CompareTag("Player") || other.shape() != platform::ColliderShape::Capsule) return;
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.GetInt(keys::Vibration) == 1) platform::GetVibration().Vibrate(kVibrationMs);
    if (prefs.GetInt(keys::Sounds) != 0)
        if (AudioManager* audio = Managers::Audio(); audio && !audio->coinCollects.empty()) {
            // The index stays inside the list only if the integer Range leaves out its upper
            // bound: three clips must give 0, 1 or 2.
            int pick = platform::GetRandom().Range(0, static_cast<int>(audio->coinCollects.size()));
            audio->PlayCoinSource(audio->coinCollects[static_cast<size_t>(pick)], kCoinVolume);
        }
    platform::GameObject& self = gameObject();
    if (platform::GameObject* effect = self.GetChild(0)) effect->SetActive(true);
    // The object outlives the pickup by a second, so its collider goes off now to keep another
    // contact from counting the coin again.
    if (auto* circle = GetComponent<platform::CircleCollider2D>()) circle->enabled = false;
    // Only the sprite is hidden; deactivating the whole object would hide the effect child with
    // it.
    if (auto* sprite = GetComponent<platform::SpriteRenderer>()) sprite->enabled = false;
    ScoreManager* score = Managers::Score();
    if (score) ++score->coinCounter;
    StartCoroutine(RemoveAfterPickup());
    // Tested for equality after the increment, so a pickup that takes the counter past coinsInGame
    // does not win again.
    if (score && score->coinCounter == score->coinsInGame) Win();
}

void CoinScript::OnTriggerExit2D(platform::Collider2D& other) {
    platform::GameObject& obj = other.gameObject();
    if (obj.CompareTag("Frame") || obj.CompareTag("FallingBox")) canTakeCoin = true;
}

void CoinScript::Win() {
    PopupManager* popup = Managers::Popup();
    if (popup)
        if (auto* ui = popup->inGameUI.Get()) ui->SetActive(false);
    platform::Prefs& prefs = platform::GetPrefs();
    int level = prefs.GetInt(keys::CurrentLevel);
    const char* worldKey = nullptr;
    if (LevelManager* lm = Managers::Level()) {
        // Each world ends at its own last level, wherever the level list puts it.
        constexpr const char* kWorldKeys[] = {nullptr, keys::World1C, keys::World2C, keys::World3C};
        // The result indexes four entries and must stay within 0..3; 0 gives a null key, which
        // leads to the ordinary level-end panel.
        worldKey = kWorldKeys[WorldBounds::FromTemplates(lm->worldallLevels).WorldEndingAt(level)];
    }
    if (popup) {
        // The key records that this world's end was already reached: the first win shows the world
        // panel, and a replay of the same level gets the level-end one.
        if (worldKey && !prefs.HasKey(worldKey)) {
            if (auto* panel = popup->worldEndPanel.Get()) panel->SetActive(true);
            prefs.SetInt(worldKey, 1);
        } else if (auto* panel = popup->levelEndPopup.Get()) {
            panel->SetActive(true);
        }
    }
    if (GameManager* game = Managers::Game()) game->isGameActive = false;
}

platform::Task CoinScript::RemoveAfterPickup() {
    co_await platform::WaitSeconds{kRemoveAfterSec};
    platform::Destroy(&gameObject());
}

void CoinScript::fields(platform::Fields& f) { f.Field("canTakeCoin", canTakeCoin); }

} // namespace core
