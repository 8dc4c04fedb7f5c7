#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// Adds the world objects' kinds (player, boxes, panels, frames, key, platforms, pads, boosters,
/// coin, underground, walls, markers) to `registry`.
void AddWorldKinds(KindRegistry& registry);

/// The registry level files are read with: the world kinds, and whatever other subsystems add.
KindRegistry& LevelKinds();

} // namespace content
