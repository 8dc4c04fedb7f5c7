/*
 * Moves the object back and forth between its position at Start and endPos, one capped step per
 * frame, and starts the death sequence when the character's capsule enters its trigger.
 */
#include "hazards/octobus_script.h"

#include "core/death_sequence.h"
#include "hazards/patrol.h"
#include "hazards/player_contact.h"
#include "platform/time.h"

namespace hazards {

platform::Vector2 OctobusScript::FarEnd() const { return endPos; }

void OctobusScript::Start() {
    startPos = gameObject().GetPosition().xy();
    // The lock drops the coordinate across the patrol: from (3, 0) with endPos (9, 4), a vertical
    // patrol aims at (3, 4).
    goalPos = LockAxis(FarEnd(), gameObject(), isHorizontal);
}

void OctobusScript::Update() {
    platform::GameObject& o = gameObject();
    // Until the goal is reached the step is all that happens; a new goal is chosen only on the
    // arrival frame.
    if (!PatrolStep(o, goalPos, speed * platform::GetTime().deltaTime())) return;
    platform::Vector2 next = SamePoint(goalPos, startPos) ? FarEnd() : startPos;
    goalPos = LockAxis(next, o, isHorizontal);
}

void OctobusScript::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!IsPlayerCapsule(other)) return;
    core::VibrateOnDeath();
    StartCoroutine(ParticalTimer(&other.gameObject()));
}

platform::Task OctobusScript::ParticalTimer(platform::Ref<platform::GameObject> player) {
    return core::ParticalTimer(player, {});
}

void OctobusScript::fields(platform::Fields& f) {
    f.Field("speed", speed);
    f.Field("startPos", startPos);
    f.Field("endPos", endPos);
    f.Field("goalPos", goalPos);
    f.Field("isHorizontal", isHorizontal);
}

} // namespace hazards
