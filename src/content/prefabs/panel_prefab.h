#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "panel": a thin breakable panel, "PinkPanel" or "BluePanel" (tag "BreakableBox").
KindSpec PanelKind();

} // namespace content
