#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "turnPoint": an invisible marker that turns sliding boxes (tag "TurnPoint").
KindSpec TurnPointKind();
/// "finish": an invisible marker that turns drifting background bodies (tag "Finish").
KindSpec FinishKind();

} // namespace content
