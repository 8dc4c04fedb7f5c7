#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace core {

/// The play scene's effect templates, and the bullet impacts it places and removes.
class SpawnManager final : public platform::Component {
    DORVEL_COMPONENT(SpawnManager)
public:
    platform::Ref<platform::GameObject> leftImpact;
    platform::Ref<platform::GameObject> rightImpact;
    platform::Ref<platform::GameObject> breakableBoxWorldOnePartical;
    platform::Ref<platform::GameObject> breakableBoxWorldTwoPartical;
    platform::Ref<platform::GameObject> breakableBoxWorldThirdPartical;
    platform::Ref<platform::GameObject> framePartical;
    platform::Ref<platform::GameObject> keyParticalEffect;
    platform::Ref<platform::GameObject> spawnImpactLeft;
    platform::Ref<platform::GameObject> spawnImpactRight;

    /// Creates the left impact when `side` (the hit's world x) is below 0, else the right one, at
    /// `collision`; each effect goes 1 s of scaled time after its own creation.
    void SpawnImpactPartical(platform::Vector3 collision, float side);

    void fields(platform::Fields& f) override;

private:
    platform::Task RemoveAfter(platform::Ref<platform::GameObject> effect);
};

/// The impact a bullet makes on a box, falling box, frame or spike base: at the first contact
/// point, on the side given by that point's x.
void SpawnBulletImpact(const platform::Collision2D& collision);

} // namespace core
