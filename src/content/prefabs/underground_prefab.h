#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "underground": the level's bottom; falling into it counts a death and restarts the level.
KindSpec UndergroundKind();

} // namespace content
