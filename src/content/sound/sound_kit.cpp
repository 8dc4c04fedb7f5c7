/*
 * Turns drawing functions into named clips and registers them with the platform's assets. Building
 * the kit only stores generators; samples are drawn, then scaled to the clip's peak, when a
 * generator runs.
 */
#include "content/sound/sound_kit.h"

#include "content/sound/sound_kit_parts.h"
#include "platform/assets.h"

#include <utility>

namespace content {
namespace {

SoundKitClip MakeClip(std::string name, float lengthSec, float peak, DrawSound draw, bool isLoop) {
    platform::AudioClip clip;
    clip.name = std::move(name);
    clip.lengthSec = lengthSec;
    const int n = synth::Samples(lengthSec);
    // Captures by value, because the generator runs after this call has returned.
    clip.generate = [n, peak, draw, isLoop](std::vector<float>& out) {
        // Instruments add into the track, so the buffer must start at full length and all zero.
        out.assign(static_cast<size_t>(n), 0.f);
        synth::Track track(out, isLoop);
        draw(track);
        if (isLoop)
            synth::FinishLoop(out, peak);
        else
            synth::FinishOneShot(out, peak);
    };
    return {std::move(clip), isLoop};
}

} // namespace

SoundKitClip MakeOneShot(std::string name, float lengthSec, float peak, DrawSound draw) {
    return MakeClip(std::move(name), lengthSec, peak, draw, false);
}

SoundKitClip MakeLoop(std::string name, float lengthSec, float peak, DrawSound draw) {
    return MakeClip(std::move(name), lengthSec, peak, draw, true);
}

std::vector<SoundKitClip> MakeSoundKit() {
    std::vector<SoundKitClip> kit;
    AddEffectClips(kit);
    AddJingleClips(kit);
    AddAmbienceClips(kit);
    AddMusicClips(kit);
    return kit;
}

void RegisterSounds() {
    // The temporary kit lives until the loop ends, so its clips can be moved out.
    for (SoundKitClip& c : MakeSoundKit())
        if (!platform::Assets::HasClip(c.clip.name)) platform::Assets::AddClip(std::move(c.clip));
}

} // namespace content
