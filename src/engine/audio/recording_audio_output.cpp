/*
 * Plays voices by counting seconds instead of producing samples: StartVoice adds an entry, and
 * Advance moves every position and drops one-shots that have reached their length. Each start
 * returns a new id, and volume and pitch are stored as given.
 */
#include "engine/audio/recording_audio_output.h"

#include "platform/sound.h"

#include <algorithm>

namespace engine {

int RecordingAudioOutput::StartVoice(const platform::AudioClip& clip, float volume, float pitch, bool loop) {
    int id = nextId_++;
    if (keepList_) played_.push_back({clip.name, volume, pitch, loop, id});
    voices_.push_back({id, clip.name, volume, pitch, loop, clip.lengthSec, 0.0});
    return id;
}

void RecordingAudioOutput::SetVoice(int voice, float volume, float pitch) {
    for (Voice& v : voices_)
        if (v.id == voice) {
            v.volume = volume;
            v.pitch = pitch;
        }
}

void RecordingAudioOutput::StopVoice(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool RecordingAudioOutput::IsVoicePlaying(int voice) const { return FindVoice(voice) != nullptr; }

const RecordingAudioOutput::Voice* RecordingAudioOutput::FindVoice(int voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

void RecordingAudioOutput::Advance(double realDeltaSec) {
    // Pitch is clamped here, not when stored: half a second at pitch 2 adds one second, and pitch
    // 0 still creeps on at 1/64 speed. Looping positions grow without wrapping.
    for (Voice& v : voices_) v.positionSec += realDeltaSec * std::clamp(v.pitch, kMinPitch, kMaxPitch);
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.positionSec >= v.lengthSec; });
}

} // namespace engine
