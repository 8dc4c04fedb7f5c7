/*
 * Flies a bullet at constant speed until it hits something. Hitting the player sets
 * isBulletTouchedPlayer, which stops the movement in Update, and starts the ParticalTimer
 * coroutine; hitting anything else plays the impact sound and destroys the bullet.
 */
#include "hazards/bullet_script.h"

#include "core/audio_manager.h"
#include "core/death_sequence.h"
#include "core/managers.h"
#include "core/state/pref_keys.h"
#include "platform/drawing.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace hazards {

namespace {
constexpr float kBulletSpeed = 2;
} // namespace

void BulletScript::Start() {
    isBulletTouchedPlayer = false;
    // The art flies towards +x.
    if (auto* r = GetComponent<platform::SpriteRenderer>()) r->flipX = isMovingLeft;
}

void BulletScript::Update() {
    if (isBulletTouchedPlayer) return;
    platform::GameObject& o = gameObject();
    // Scaling by the frame time keeps the speed independent of frame rate: 0.02 s gives a step of
    // 0.04, negative when moving left.
    float step = kBulletSpeed * platform::GetTime().deltaTime() * (isMovingLeft ? -1.f : 1.f);
    // The step follows the object's own right axis, so a rotated bullet flies along its rotation;
    // z is kept.
    platform::Vector2 along = o.Right() * step;
    platform::Vector3 p = o.GetPosition();
    o.SetPosition({p.x + along.x, p.y + along.y, p.z});
}

void BulletScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    float volume = static_cast<float>(platform::GetPrefs().GetInt(core::keys::Sounds));
    core::AudioManager* audio = core::Managers::Audio();
    if (other->CompareTag("Player")) {
        isBulletTouchedPlayer = true;
        // The bullet is not destroyed on this path: the coroutine is started on it and passes its
        // object on.
        StartCoroutine(ParticalTimer(other));
        if (audio && !audio->gameOver.empty()) {
            // The check for an empty list comes first, since there would be no valid index to
            // pick.
            int pick = platform::GetRandom().Range(0, static_cast<int>(audio->gameOver.size()));
            audio->PlayCoinSource(audio->gameOver[static_cast<size_t>(pick)], volume);
        }
        return;
    }
    if (audio) audio->PlayCoinSource(audio->impact, volume);
    platform::Destroy(&gameObject());
}

platform::Task BulletScript::ParticalTimer(platform::Ref<platform::GameObject> player) {
    return core::ParticalTimer(player, {1, false, &gameObject()});
}

void BulletScript::fields(platform::Fields& f) {
    f.Field("isBulletTouchedPlayer", isBulletTouchedPlayer);
    f.Field("isMovingLeft", isMovingLeft);
}

} // namespace hazards
