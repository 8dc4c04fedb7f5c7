/*
 * Moves the spike part along its own up axis and turns it round at objects tagged ThornStopper.
 * Update does the moving, while the contact handlers flip isMovingUp and start ThornTimer, which
 * clears isThornATrap for the length of the halt. Contact with the character is handled without
 * looking at either flag.
 */
#include "hazards/trap_spike_script.h"

#include "core/death_sequence.h"
#include "core/ground_spike_script.h"
#include "hazards/player_contact.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace hazards {

namespace {
// 2 × 0.25: the part's travel speed in units per second.
constexpr float kSpikeSpeed = 2 * 0.25f;
constexpr float kHaltSec = 3;
} // namespace

void TrapSpikeScript::Update() {
    platform::GameObject& o = gameObject();
    // Tested before the halt flag, so a part resting at a stopper is removed too.
    if (!isTimeSpikeUp) {
        platform::Destroy(&o);
        return;
    }
    if (!isThornATrap) return;
    // A rotated trap moves the way it points. A frame of 0.02 s gives 0.5 × 0.02 = 0.01 units.
    platform::Vector2 step = o.Up() * (kSpikeSpeed * platform::GetTime().deltaTime() * (isMovingUp ? 1.f : -1.f));
    platform::Vector3 p = o.GetPosition();
    o.SetPosition({p.x + step.x, p.y + step.y, p.z});
}

void TrapSpikeScript::OnTriggerEnter2D(platform::Collider2D& other) {
    if (IsPlayerCapsule(other)) {
        core::VibrateOnDeath();
        StartCoroutine(ParticalTimer(&other.gameObject()));
    }
    if (other.gameObject().CompareTag("ThornStopper")) {
        // Turned before the halt, so the part moves away from the stopper when it resumes.
        isMovingUp = !isMovingUp;
        StartCoroutine(ThornTimer());
    }
}

void TrapSpikeScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (!other || !other->CompareTag("ThornStopper")) return;
    // Only a solid stopper restarts the base's own cycle: images hidden, timer at 0, direction up.
    // If the parent or its script is absent, the part still turns and halts.
    if (platform::GameObject* base = gameObject().parent())
        if (auto* ground = base->GetComponent<core::GroundSpikeScript>()) {
            for (auto& image : ground->filledImages)
                if (auto* i = image.Get()) i->SetActive(false);
            ground->timer = 0;
            ground->isMovingUp = true;
        }
    isMovingUp = !isMovingUp;
    StartCoroutine(ThornTimer());
}

platform::Task TrapSpikeScript::ThornTimer() {
    isThornATrap = false;
    co_await platform::WaitSeconds{kHaltSec};
    isThornATrap = true;
}

platform::Task TrapSpikeScript::ParticalTimer(platform::Ref<platform::GameObject> player) {
    return core::ParticalTimer(player, {});
}

void TrapSpikeScript::fields(platform::Fields& f) {
    f.Field("isThornATrap", isThornATrap);
    f.Field("isMovingUp", isMovingUp);
    f.Field("isTimeSpikeUp", isTimeSpikeUp);
}

} // namespace hazards
