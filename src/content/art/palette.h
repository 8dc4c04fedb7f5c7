#pragma once

#include "content/art/raster.h"

namespace content::art {

/// The colours of one world. World 1 is the yellow forest, 2 the icy lands, 3 the candy land.
struct WorldPalette {
    const char* suffix; ///< "w1", "w2", "w3": appended to the names of per-world sprites
    Color skyTop, skyBottom;
    Color far, mid, near;       ///< background layers, far to near
    Color ground, groundDark;   ///< soil / ice / biscuit
    Color topping, toppingDark; ///< grass / snow / icing on the ground's top
    Color wood, woodDark;       ///< crates
    Color accent;               ///< flowers, crystals, sprinkles
    Color accent2;
    Color pit, pitLight; ///< the deadly strip at the bottom
};

/// Palette of world 1..3; other values clamp into that range.
const WorldPalette& Palette(int world);

} // namespace content::art
