/*
 * Slides the box by writing its position each frame, with the direction held in the sign of speed,
 * which a "TurnPoint" contact flips.
 */
#include "core/box_script.h"

#include "core/spawn_manager.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace core {

void BoxScript::Update() {
    // With speed 1.5 and a frame of 0.02 s the step is 0.06 units.
    float step = 2 * platform::GetTime().deltaTime() * speed;
    platform::GameObject& o = gameObject();
    // Along the object's own axes; horizontal wins when both flags are set.
    if (isMovingHorizontal)
        o.SetPosition(o.GetPosition() + platform::Vector3(o.Right() * step));
    else if (isMovingVertical)
        o.SetPosition(o.GetPosition() + platform::Vector3(o.Up() * step));
}

void BoxScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    // Each contact negates the speed, so two markers touched at once would cancel out and the box
    // would keep its direction.
    if (other->CompareTag("TurnPoint")) speed = -speed;
    if (other->CompareTag("Bullet")) SpawnBulletImpact(collision);
}

void BoxScript::fields(platform::Fields& f) {
    f.Field("speed", speed);
    f.Field("isMovingHorizontal", isMovingHorizontal);
    f.Field("isMovingVertical", isMovingVertical);
}

} // namespace core
