/*
 * Holds the steps of the character's death: finding the player, vibrating, and a coroutine that
 * shows the effect, waits and loads the "Game" scene. The coroutine neither looks up the player
 * nor vibrates, so a caller does both itself.
 */
#include "core/death_sequence.h"

#include "core/audio_manager.h"
#include "core/managers.h"
#include "core/player_script.h"
#include "core/state/pref_keys.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/vibration.h"

namespace core {

namespace {
constexpr int kDeathVibrationMs = 100;

// The effect is whatever object is the player's first child, so the order of the children matters.
void SetDeathEffect(platform::GameObject* player, bool shown) {
    if (!player) return;
    if (platform::GameObject* effect = player->GetChild(0)) effect->SetActive(shown);
}
} // namespace

platform::GameObject* FindPlayerObject() {
    platform::GameObject* found = platform::FindObject("playerrrr");
    PlayerScript* script = found ? found->GetComponent<PlayerScript>() : nullptr;
    // One warning covers both a missing object and one without the script.
    if (!script) {
        platform::LogWarning("hazard", "no active 'playerrrr' with a PlayerScript in the scene");
        return nullptr;
    }
    return &script->gameObject();
}

void VibrateOnDeath() {
    if (platform::GetPrefs().GetInt(keys::Vibration) == 1) platform::GetVibration().Vibrate(kDeathVibrationMs);
}

// Both parameters are taken by value because the coroutine still uses them after the wait, when
// the caller's own variables may be gone.
platform::Task ParticalTimer(platform::Ref<platform::GameObject> player, DeathSequenceOptions options) {
    platform::Prefs& prefs = platform::GetPrefs();
    if (platform::GameObject* p = player.Get()) {
        SetDeathEffect(p, true);
        if (auto* body = p->GetComponent<platform::Rigidbody2D>()) body->SetConstraints(platform::FreezeAll);
    }
    if (options.playGameOverClip)
        if (AudioManager* audio = Managers::Audio(); audio && !audio->gameOver.empty()) {
            int pick = platform::GetRandom().Range(0, static_cast<int>(audio->gameOver.size()));
            // The stored preference doubles as the volume: 1 plays at full volume, and at 0
            // PlayCoinSource returns before playing.
            audio->PlayCoinSource(audio->gameOver[static_cast<size_t>(pick)],
                                  static_cast<float>(prefs.GetInt(keys::Sounds)));
        }
    co_await platform::WaitSeconds{options.waitSec};
    // The player is looked up through the ref again, since it may have been destroyed during the
    // wait.
    SetDeathEffect(player.Get(), false);
    prefs.SetInt(keys::PlayerDeadCounter, prefs.GetInt(keys::PlayerDeadCounter) + 1);
    platform::SceneManager::LoadScene("Game");
    if (platform::GameObject* own = options.removeAfter.Get()) platform::Destroy(own);
}

} // namespace core
