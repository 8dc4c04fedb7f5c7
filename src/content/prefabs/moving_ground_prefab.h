#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "movingGround": a platform shuttling between its place and an end marker (tag "MovingGround").
KindSpec MovingGroundKind();

} // namespace content
