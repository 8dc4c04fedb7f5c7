/*
 * Answers the character's touch with vibration and sound as the settings allow, then replaces each
 * frame directly under the placed level with a short-lived effect and destroys the key. The level
 * comes from LevelManager and the effect's template from SpawnManager; if either is missing, its
 * part is skipped and the key still goes.
 */
#include "core/key_script.h"

#include "core/audio_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/spawn_manager.h"
#include "core/state/pref_keys.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/vibration.h"

namespace core {

namespace {
constexpr int kVibrationMs = 100;
constexpr float kKeyVolume = 0.25f;
constexpr float kFrameEffectLifeSec = 1;
} // namespace

void KeyScript::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.GetInt(keys::Vibration) == 1) platform::GetVibration().Vibrate(kVibrationMs);
    // Any value but 0 lets the sound play, at a fixed volume, while vibration needs exactly 1.
    if (prefs.GetInt(keys::Sounds) != 0)
        if (AudioManager* audio = Managers::Audio()) audio->PlayCoinSource(audio->key, kKeyVolume);
    LevelManager* level = Managers::Level();
    SpawnManager* spawn = Managers::Spawn();
    if (platform::GameObject* placed = level ? level->spawnedLevel.Get() : nullptr) {
        // Only direct children of the placed level; a frame nested deeper stays.
        for (const auto& child : placed->children()) {
            if (!child->CompareTag("Frame")) continue;
            platform::GameObject* effect = nullptr;
            if (platform::GameObject* t = spawn ? spawn->framePartical.Get() : nullptr)
                effect = platform::Instantiate(*t, child->GetPosition(), 0);
            // Overwritten for each frame, and null when there is no effect template.
            spawnPartical = effect;
            platform::Destroy(child.get());
            // The delay is given to Destroy rather than to a coroutine here, because the key
            // itself is destroyed below.
            if (effect) platform::Destroy(effect, kFrameEffectLifeSec);
        }
    }
    platform::Destroy(&gameObject());
}

void KeyScript::fields(platform::Fields& f) {
    f.Field("spawnPartical", spawnPartical);
    f.Field("spawnParticalKey", spawnParticalKey);
}

} // namespace core
