/*
 * Recasts the beam on every Update while the laser is on, draws it, and starts the death sequence
 * when it ends on the character. Update decides whether the laser is on, ShootLaser does both
 * casts, and Draw2DRay passes the result to the line renderer. The beam goes on being cast and
 * drawn after a kill, so isdeath stops ShootLaser from starting the sequence again on the next
 * frame.
 */
#include "hazards/laser.h"

#include "core/death_sequence.h"
#include "platform/physics.h"

namespace hazards {

namespace {
constexpr float kLaserDeathWaitSec = 1.4f;
} // namespace

void laser::Awake() {
    isdeath = false;
    mTransform = &gameObject();
}

void laser::Update() {
    // A timed laser that is off hides its line and returns before any cast, so it cannot kill. A
    // continuous one ignores istimeLaser and leaves the line's enabled flag alone.
    if (!isContiounus) {
        platform::LineRenderer* line = mLineDrawer.Get();
        if (!istimeLaser) {
            if (line) line->enabled = false;
            return;
        }
        if (line) line->enabled = true;
    }
    ShootLaser();
}

void laser::ShootLaser() {
    platform::GameObject* self = mTransform.Get();
    platform::GameObject* fire = laserFirePoint.Get();
    if (!self || !fire) return;
    platform::Vector2 beam;
    platform::Vector2 fireDir;
    // If several flags are set the first test wins: down, then left, then right. With none set the
    // beam goes up.
    if (isDown) {
        beam = self->Up() * -1.f;
        fireDir = fire->Up() * -1.f;
    } else if (isLeft) {
        beam = self->Right() * -1.f;
        fireDir = fire->Right() * -1.f;
    } else if (isRight) {
        beam = self->Right();
        fireDir = fire->Right();
    } else {
        beam = self->Up();
        fireDir = fire->Up();
    }
    platform::Vector2 start = fire->GetPosition().xy();
    // The far end is measured from the world's origin, as the beam has always been drawn.
    platform::Vector2 farEnd = fireDir * defDistanceRay;
    // With layer at 8 the gate reaches 8 units from the laser's own position. The second cast is
    // given no length, so the gate is what limits the reach.
    platform::RaycastHit2D gate =
        platform::Physics2D::Raycast(self->GetPosition().xy(), beam, static_cast<float>(layer));
    if (!gate) {
        Draw2DRay(start, farEnd);
        return;
    }
    platform::RaycastHit2D hit = platform::Physics2D::Raycast(start, beam);
    if (!hit) {
        // Nothing beyond the fire point although the gate met something: the full beam, no kill.
        Draw2DRay(start, farEnd);
        return;
    }
    Draw2DRay(start, hit.point);
    // The character is recognised by its object name, so renaming that object would end the kills.
    if (hit.collider->gameObject().name == "playerrrr" && !isdeath) {
        Death();
        isdeath = true;
    }
}

void laser::Draw2DRay(platform::Vector2 startPos, platform::Vector2 endPos) {
    // Without a line renderer only the drawing is skipped; the casts and the kill still happen.
    platform::LineRenderer* line = mLineDrawer.Get();
    if (!line) return;
    line->SetPosition(0, {startPos.x, startPos.y, 0});
    line->SetPosition(1, {endPos.x, endPos.y, 0});
}

void laser::Death() {
    core::VibrateOnDeath();
    StartCoroutine(ParticalTimer());
}

platform::Task laser::ParticalTimer() {
    return core::ParticalTimer(core::FindPlayerObject(), {kLaserDeathWaitSec, true, nullptr});
}

void laser::fields(platform::Fields& f) {
    f.Field("defDistanceRay", defDistanceRay);
    f.Field("laserFirePoint", laserFirePoint);
    f.Field("mLineDrawer", mLineDrawer);
    f.Field("mTransform", mTransform);
    f.Field("istimeLaser", istimeLaser);
    f.Field("layer", layer);
    f.Field("isDown", isDown);
    f.Field("isRight", isRight);
    f.Field("isLeft", isLeft);
    f.Field("isContiounus", isContiounus);
    f.Field("isdeath", isdeath);
    f.Operation("TimeLaser", this, &laser::TimeLaser);
    f.Operation("RsetTimeLaser", this, &laser::RsetTimeLaser);
    f.Operation("Death", this, &laser::Death);
}

} // namespace hazards
