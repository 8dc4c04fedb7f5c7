/*
 * Shows an impact where a bullet hits the frame and offers the frame's removal as a named
 * operation.
 */
#include "core/frame_script.h"

#include "core/spawn_manager.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace core {

// KeyScript destroys frames directly, so a step added here would not run for the key.
void FrameScript::DestroyFrame() { platform::Destroy(&gameObject()); }

void FrameScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (other && other->CompareTag("Bullet")) SpawnBulletImpact(collision);
}

void FrameScript::fields(platform::Fields& f) { f.Operation("DestroyFrame", this, &FrameScript::DestroyFrame); }

} // namespace core
