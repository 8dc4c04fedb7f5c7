/*
 * Turns a bullet's collision into a short-lived effect. A free function takes the first contact
 * point, the component places a copy of the left or right template there, and a coroutine destroys
 * that copy after a wait. The latest copy of each side is kept in a field, but each removal works
 * from its own handle, so overlapping effects do not disturb each other.
 */
#include "core/spawn_manager.h"

#include "core/managers.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace core {

namespace {
constexpr float kImpactLifeSec = 1;
}

void SpawnManager::SpawnImpactPartical(platform::Vector3 collision, float side) {
    platform::GameObject* made = nullptr;
    if (side < 0) {
        if (auto* t = leftImpact.Get()) made = platform::Instantiate(*t, collision, 0);
        // Assigned even when no template is set, so the field then becomes null instead of keeping
        // the previous effect.
        spawnImpactLeft = made;
    } else {
        if (auto* t = rightImpact.Get()) made = platform::Instantiate(*t, collision, 0);
        spawnImpactRight = made;
    }
    if (made) StartCoroutine(RemoveAfter(made));
}

platform::Task SpawnManager::RemoveAfter(platform::Ref<platform::GameObject> effect) {
    co_await platform::WaitSeconds{kImpactLifeSec};
    // The handle is looked up again after the wait, because the effect may already be gone by
    // then.
    if (auto* e = effect.Get()) platform::Destroy(e);
}

void SpawnBulletImpact(const platform::Collision2D& collision) {
    SpawnManager* spawn = Managers::Spawn();
    // The first contact is read below, so a collision without contacts has to leave here.
    if (!spawn || collision.contactCount < 1) return;
    platform::Vector2 p = collision.contacts[0].point;
    spawn->SpawnImpactPartical({p.x, p.y, 0}, p.x);
}

void SpawnManager::fields(platform::Fields& f) {
    f.Field("leftImpact", leftImpact);
    f.Field("rightImpact", rightImpact);
    f.Field("breakableBoxWorldOnePartical", breakableBoxWorldOnePartical);
    f.Field("breakableBoxWorldTwoPartical", breakableBoxWorldTwoPartical);
    f.Field("breakableBoxWorldThirdPartical", breakableBoxWorldThirdPartical);
    f.Field("framePartical", framePartical);
    f.Field("keyParticalEffect", keyParticalEffect);
    f.Field("spawnImpactLeft", spawnImpactLeft);
    f.Field("spawnImpactRight", spawnImpactRight);
}

} // namespace core
