#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "jumpBooster": a one-use block that bounces the character harder and bursts ("BlueBoost",
/// "GreenBoost" or "PinkBoost", tag "JBoost").
KindSpec JumpBoosterKind();

} // namespace content
