#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "monster": a patrolling monster tagged "Octobus" with its end marker "MonsterEnd".
KindSpec MonsterKind();
/// "octopus": a patrolling octopus tagged "Octobus" whose far end is a point of its own.
KindSpec OctopusKind();

} // namespace content
