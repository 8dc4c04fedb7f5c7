#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "turret": a solid block tagged "Turret" firing a bullet to each side every five seconds.
KindSpec TurretKind();

} // namespace content
