#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "bouncePad": a pad that bounces the character harder (tag "Boost").
KindSpec BouncePadKind();

} // namespace content
