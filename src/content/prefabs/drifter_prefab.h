#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "drifter": a background body that drifts sideways and turns at "finish" markers.
KindSpec DrifterKind();

} // namespace content
