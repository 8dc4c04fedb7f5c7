#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "wall": a solid side wall; the character does not bounce on it.
KindSpec WallKind();

} // namespace content
