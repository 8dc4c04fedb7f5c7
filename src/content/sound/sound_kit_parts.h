#pragma once

// The families of clips, one source file each, and the wrappers that turn a drawing function into
// a clip. Only the sound kit includes this.

#include "content/sound/sound_kit.h"
#include "content/sound/synth.h"

#include <string>
#include <vector>

namespace content {

using DrawSound = void (*)(synth::Track&);

/// A one-shot of `lengthSec` drawn by `draw`, finished to `peak`.
SoundKitClip MakeOneShot(std::string name, float lengthSec, float peak, DrawSound draw);
/// A seamless loop of `lengthSec` drawn by `draw` (notes past the end wrap to the start).
SoundKitClip MakeLoop(std::string name, float lengthSec, float peak, DrawSound draw);

void AddEffectClips(std::vector<SoundKitClip>& kit);
void AddJingleClips(std::vector<SoundKitClip>& kit);
void AddAmbienceClips(std::vector<SoundKitClip>& kit);
void AddMusicClips(std::vector<SoundKitClip>& kit);

} // namespace content
