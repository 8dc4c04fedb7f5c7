#pragma once

#include "content/levels/level_kinds.h"

namespace content {

/// "trapSpike": a spike base tagged "FireUp" (three fill images, stoppers "ThornStopper") whose
/// fifth child is the moving spike.
KindSpec TrapSpikeKind();

} // namespace content
