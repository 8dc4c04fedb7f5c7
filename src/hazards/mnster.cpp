/*
 * Patrols by handing PatrolStep one goal at a time and choosing the other end on arrival. Contact
 * with the character starts the death sequence separately and does not stop the movement.
 */
#include "hazards/mnster.h"

#include "core/death_sequence.h"
#include "hazards/patrol.h"
#include "hazards/player_contact.h"
#include "platform/time.h"

namespace hazards {

platform::Vector2 Mnster::FarEnd() const {
    platform::GameObject* end = EndPosObj.Get();
    // Without a marker both ends are the start, so the monster stays where it is.
    return end ? end->GetPosition().xy() : startPos;
}

void Mnster::Start() {
    startPos = gameObject().GetPosition().xy();
    goalPos = LockAxis(FarEnd(), gameObject(), isHorizontal);
}

void Mnster::Update() {
    platform::GameObject& o = gameObject();
    if (!PatrolStep(o, goalPos, speed * platform::GetTime().deltaTime())) return;
    // The goal just reached tells which end comes next. From (0, 2) with the marker at (5, 7), a
    // horizontal patrol heads for (5, 2), then (0, 2), then (5, 2) again.
    platform::Vector2 next = SamePoint(goalPos, startPos) ? FarEnd() : startPos;
    goalPos = LockAxis(next, o, isHorizontal);
}

void Mnster::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!IsPlayerCapsule(other)) return;
    core::VibrateOnDeath();
    StartCoroutine(ParticalTimer(&other.gameObject()));
}

platform::Task Mnster::ParticalTimer(platform::Ref<platform::GameObject> player) {
    return core::ParticalTimer(player, {});
}

void Mnster::fields(platform::Fields& f) {
    f.Field("speed", speed);
    f.Field("startPos", startPos);
    f.Field("goalPos", goalPos);
    f.Field("isHorizontal", isHorizontal);
    f.Field("EndPosObj", EndPosObj);
}

} // namespace hazards
