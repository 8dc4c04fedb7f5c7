#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "frame": a solid cage over coins (tag "Frame"); the key removes every frame of the level.
KindSpec FrameKind();

} // namespace content
