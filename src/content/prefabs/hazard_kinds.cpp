/*
 * Registers the hazard kinds and sets which layers the stopper layer meets. The two functions are
 * independent: one fills the given registry, the other changes the physics settings.
 */
#include "content/prefabs/hazard_kinds.h"

#include "content/prefabs/laser_prefab.h"
#include "content/prefabs/monster_prefab.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/slimer_prefab.h"
#include "content/prefabs/thorns_prefab.h"
#include "content/prefabs/trap_spike_prefab.h"
#include "content/prefabs/turret_prefab.h"
#include "platform/physics.h"

namespace content {

namespace layers {
void ConfigureHazardCollisions() {
    // The last argument is false just when other is kStopper, so that pair is switched on even if
    // it was ignored before.
    for (int other = 0; other < 32; ++other)
        platform::Physics2D::IgnoreLayerCollision(kStopper, other, other != kStopper);
}
} // namespace layers

void AddHazardKinds(KindRegistry& registry) {
    for (KindSpec (*make)() : {LaserKind, TurretKind, TrapSpikeKind, ThornsKind, SlimerKind, SlimeBoxKind,
                               SlimeBoxPreKind, MonsterKind, OctopusKind})
        registry.Add(make());
}

} // namespace content
