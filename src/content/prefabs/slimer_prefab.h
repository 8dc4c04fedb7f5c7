#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "slimer": a slime monster tagged "ExSlimer" that spits a shot sideways every `attackEverySec`
/// (its animation calls `AttackTime`) and goes (`DestroyOwn`) after the character lands on it.
KindSpec SlimerKind();
/// "slimeBox": a trigger area tagged "SlimerBox" that slime shots burst against.
KindSpec SlimeBoxKind();
/// "slimeBoxPre": a trigger area tagged "SlimerBoxPre" that starts a shot's fade and removal.
KindSpec SlimeBoxPreKind();

} // namespace content
