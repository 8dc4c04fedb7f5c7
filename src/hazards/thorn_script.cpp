/*
 * Starts the death sequence when the character's capsule enters while canDealDamage is true; a
 * FallingBox clears that flag.
 */
#include "hazards/thorn_script.h"

#include "core/death_sequence.h"
#include "hazards/player_contact.h"

namespace hazards {

void ThornScript::OnTriggerEnter2D(platform::Collider2D& other) {
    if (IsPlayerCapsule(other) && canDealDamage) {
        core::VibrateOnDeath();
        StartCoroutine(ParticalTimer(&other.gameObject()));
    }
    // Leaving the trigger is not handled, so the thorns stay disarmed even if the box moves away
    // again.
    if (other.gameObject().CompareTag("FallingBox")) canDealDamage = false;
}

platform::Task ThornScript::ParticalTimer(platform::Ref<platform::GameObject> player) {
    return core::ParticalTimer(player, {});
}

void ThornScript::fields(platform::Fields& f) { f.Field("canDealDamage", canDealDamage); }

} // namespace hazards
