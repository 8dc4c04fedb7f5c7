#pragma once

#include "platform/drawing.h"

#include <vector>

namespace content::art {

/// Every sprite of the game, unpainted: names, sizes, pivots, borders and lazy paint functions.
/// docs/art.md lists them.
std::vector<platform::Sprite> MakeSprites();

/// Adds every sprite to platform::Assets. Painting waits until a backend first shows a sprite.
/// Calling it again adds nothing new (the store keeps the first sprite of a name).
void RegisterSprites();

} // namespace content::art
