#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "key": a trigger that removes every frame of the level when the character touches it.
KindSpec KeyKind();

} // namespace content
