#pragma once

#include "platform/sound.h"

#include <vector>

namespace content {

/// One clip of the game, and whether it is made to play as a seamless loop.
struct SoundKitClip {
    platform::AudioClip clip;
    bool isLoop = false;
};

/// Every clip of the game (docs/sounds.md lists them). Nothing is synthesised until a clip's
/// `generate` runs, which the mixer does on the clip's first play.
std::vector<SoundKitClip> MakeSoundKit();

/// Adds every clip of the kit to platform::Assets under its name. A second call adds nothing.
void RegisterSounds();

} // namespace content
