#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "fallingBox": hangs until the character bounces on it, then falls (tag "FallingBox").
KindSpec FallingBoxKind();

} // namespace content
