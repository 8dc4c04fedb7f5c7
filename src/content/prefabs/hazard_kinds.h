#pragma once

#include "content/levels/level_kinds.h"

namespace content {

namespace layers {
inline constexpr int kHazard = 13;  ///< kill areas: spikes, thorns, monsters
inline constexpr int kStopper = 14; ///< spike stoppers and the spike's foot, which meet only each other

/// The stopper layer passes through everything but itself. Call once per scene, as ConfigureCollisions.
void ConfigureHazardCollisions();
} // namespace layers

/// Adds the hazards' kinds (laser, turret, trap spike, thorns, slimer and its slime boxes, monster,
/// octopus) to `registry`.
void AddHazardKinds(KindRegistry& registry);

} // namespace content
