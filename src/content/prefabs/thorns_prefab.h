#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "thorns": a thorn patch tagged "Thorn"; kills until a falling box drops into it.
KindSpec ThornsKind();

} // namespace content
