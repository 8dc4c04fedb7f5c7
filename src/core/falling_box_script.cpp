/*
 * Switches a box's weight on and off through its body's gravity scale. Awake looks the body up,
 * Fall gives it weight, and a collision with anything but the character or a bullet takes the
 * weight away again and clears isFalled.
 */
#include "core/falling_box_script.h"

#include "core/spawn_manager.h"
#include "platform/physics.h"

namespace core {

namespace {
constexpr float kFallGravityScale = 2;
}

void FallingBoxScript::Awake() {
    isFalled = true;
    rb = GetComponent<platform::Rigidbody2D>();
}

void FallingBoxScript::Fall() {
    if (auto* body = rb.Get()) body->gravityScale = kFallGravityScale;
}

void FallingBoxScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (!other || other->CompareTag("Player")) return;
    // A bullet bursts here but leaves gravity and the flag alone, so a shot does not end a fall.
    if (other->CompareTag("Bullet")) {
        SpawnBulletImpact(collision);
        return;
    }
    if (auto* body = rb.Get()) body->gravityScale = 0;
    isFalled = false;
}

void FallingBoxScript::fields(platform::Fields& f) {
    f.Field("isFalled", isFalled);
    f.Field("rb", rb);
    f.Operation("Fall", this, &FallingBoxScript::Fall);
}

} // namespace core
