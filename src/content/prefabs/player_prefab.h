#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "player": the character "playerrrr" (tag "Player") with its capsule body, death effect (first
/// child) and foot point "groundCheck".
KindSpec PlayerKind();

} // namespace content
