#pragma once

#include "content/art/raster.h"

namespace content::art {

/// The character filling the canvas, looking right (`dir` = 1) or left (-1); `rising` stretches it
/// and lifts its gaze. Also used for the start-up emblem's mascot.
void PaintCharacter(Canvas& c, float dir, bool rising);

} // namespace content::art
