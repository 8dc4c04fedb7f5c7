#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "laser": a group tagged "laser" holding the emitter "laserGun" (the `laser`, its line and fire
/// point); continuous, or timed by an animation that switches it on and off.
KindSpec LaserKind();

} // namespace content
