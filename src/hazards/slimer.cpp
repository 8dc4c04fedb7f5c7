/*
 * Launches copies of the shot template and removes the slimer itself, both through named
 * operations. A shot gets a single push at launch and is not steered afterwards;
 * spawnedLefttBullet refers to the newest one.
 */
#include "hazards/slimer.h"

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace hazards {

namespace {
// A plain force over one physics step: the shot leaves at 100 × 0.02 / mass units per second.
constexpr float kPushForce = 100;
} // namespace

void slimer::AttackTime() {
    platform::GameObject* tmpl = SlimerBullet.Get();
    platform::GameObject* at = SlimerPosition.Get();
    // Checked before anything is spawned, so a missing reference costs this shot and logs a
    // warning, and spawnedLefttBullet keeps its earlier value.
    if (!tmpl || !at) {
        platform::LogWarning("slimer", "'" + gameObject().name + "' has no shot template or launch point");
        return;
    }
    platform::GameObject* shot = platform::Instantiate(*tmpl, at->GetPosition(), 0);
    spawnedLefttBullet = shot;
    // A launch point whose right axis is (1, 0) gives a push of (100, 0), or (-100, 0) when
    // rightDirection is false.
    platform::Vector2 push = at->Right() * (rightDirection ? kPushForce : -kPushForce);
    if (auto* body = shot->GetComponent<platform::Rigidbody2D>()) body->AddForce(push, platform::ForceMode2D::Force);
}

void slimer::DestroyOwn() { platform::Destroy(&gameObject()); }

void slimer::fields(platform::Fields& f) {
    f.Field("SlimerBullet", SlimerBullet);
    f.Field("SlimerPosition", SlimerPosition);
    f.Field("spawnedLefttBullet", spawnedLefttBullet);
    f.Field("rightDirection", rightDirection);
    f.Operation("AttackTime", this, &slimer::AttackTime);
    f.Operation("DestroyOwn", this, &slimer::DestroyOwn);
}

} // namespace hazards
