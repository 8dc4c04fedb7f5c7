#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "box": a solid box the character bounces on (tag "Box").
KindSpec BoxKind();
/// "ground": a stretch of ground drawn as the world's ground; a box to the rules (tag "Box").
KindSpec GroundKind();
/// "slidingBox": a box that slides along one axis and turns at "turnPoint" markers.
KindSpec SlidingBoxKind();

} // namespace content
