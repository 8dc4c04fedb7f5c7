/*
 * Rewrites the body's velocity each frame from the object's current right direction, so a
 * collision only has to flip isMovingLeft for the next frame to turn it.
 */
#include "core/background_scale_script.h"

#include "platform/physics.h"

namespace core {

void BackgroundScaleScript::Start() { rb = GetComponent<platform::Rigidbody2D>(); }

void BackgroundScaleScript::Update() {
    platform::Rigidbody2D* body = rb.Get();
    if (!body || speed == 0) return;
    // A speed of 4 gives a velocity of length 0.25.
    platform::Vector2 v = gameObject().Right() / speed;
    body->SetVelocity(isMovingLeft ? -v : v);
}

void BackgroundScaleScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (other && other->CompareTag("Finish")) isMovingLeft = !isMovingLeft;
}

void BackgroundScaleScript::fields(platform::Fields& f) {
    f.Field("rb", rb);
    f.Field("speed", speed);
    f.Field("isMovingLeft", isMovingLeft);
}

} // namespace core
