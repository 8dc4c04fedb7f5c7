#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "coin": taken by the character (tag "Coin"); the level is won when every coin is taken.
KindSpec CoinKind();

} // namespace content
