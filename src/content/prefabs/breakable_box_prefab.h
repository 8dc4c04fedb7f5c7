#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "breakableBox": a box that breaks when the character bounces on it (tag "BreakableBox").
KindSpec BreakableBoxKind();

} // namespace content
