/*
 * Plays the sounds of AudioSource components through the audio output and keeps their voices in
 * line with the components' fields. A Tracked record lists a source's voices and the volume, pitch
 * and mute last noted for them; Play and PlayOneShot add voices, Stop empties the list, and
 * destruction removes the record. SyncAudio advances the output, sets the listener volume and
 * updates the voices of sources whose fields have changed. The records hold plain pointers, so a
 * source has to leave the list before it dies.
 */
#include "platform/sound.h"

#include "engine/access.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_sync.h"
#include "engine/lifecycle.h"
#include "platform/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

float AudioListener::volume = 1;

namespace {

// What the runtime knows about a source that has played: the values last given to its voices, so
// that the frame sync touches the output only when something changed.
struct Tracked {
    struct Sound {
        int voice;
        float volumeScale; // 1 for what Play started
    };
    const AudioSource* source;
    float volume;
    float pitch;
    bool mute;
    std::vector<Sound> sounds;
};

std::vector<Tracked>& TrackedSources() {
    static auto* sources = new std::vector<Tracked>(); // never freed: sources of templates outlive statics
    return *sources;
}

// Listeners between their OnEnable and OnDisable; their `enabled` flag is read every frame.
std::vector<const AudioListener*>& LiveListeners() {
    static auto* listeners = new std::vector<const AudioListener*>();
    return *listeners;
}

Tracked* FindTracked(const AudioSource* s) {
    for (Tracked& t : TrackedSources())
        if (t.source == s) return &t;
    return nullptr;
}

// The reference points into a vector, so it must not be used after another source has been tracked
// or untracked.
Tracked& Track(const AudioSource& s) {
    if (Tracked* t = FindTracked(&s)) return *t;
    TrackedSources().push_back({&s, s.volume, s.pitch, s.mute, {}});
    return TrackedSources().back();
}

void Untrack(const AudioSource* s) {
    std::erase_if(TrackedSources(), [s](const Tracked& t) { return t.source == s; });
}

float VoiceVolume(float volume, bool mute, float scale) {
    // The volume is limited to 0–1, the scale only from below: volume 0.5 with scale 2 gives 1,
    // and volume 1 with scale 2 gives 2.
    return mute ? 0.f : std::clamp(volume, 0.f, 1.f) * std::max(scale, 0.f);
}

void StopSounds(Tracked& t) {
    engine::AudioOutput& out = engine::GetAudioOutput();
    for (const Tracked::Sound& s : t.sounds) out.StopVoice(s.voice);
    t.sounds.clear();
}

// Called before a voice is added, so that a source playing many one-shots does not collect
// finished ones.
void DropEnded(Tracked& t) {
    engine::AudioOutput& out = engine::GetAudioOutput();
    std::erase_if(t.sounds, [&out](const Tracked::Sound& s) { return !out.IsVoicePlaying(s.voice); });
}

std::string OwnerName(const Component& c) {
    GameObject* owner = ComponentAccess::owner(const_cast<Component&>(c));
    return owner ? owner->name : std::string("?");
}

// Sources play only while they could be heard in a scene: enabled, active, in a running scene.
bool CanPlay(const AudioSource& s, const char* what) {
    // The accessor takes a non-const reference, hence the cast; the component is only read.
    GameObject* owner = ComponentAccess::owner(const_cast<AudioSource&>(s));
    if (s.enabled && owner && owner->activeInHierarchy() && engine::IsLive(*owner)) return true;
    LogWarning("audio", std::string(what) + " on the AudioSource of '" + OwnerName(s) +
                            "' is ignored: the source is disabled or not active in a running scene");
    return false;
}

} // namespace

// Copies the settings but not `voice_`: two sources sharing one voice would stop each other's
// sound.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip(o.clip), volume(o.volume), pitch(o.pitch), loop(o.loop), playOnAwake(o.playOnAwake),
      mute(o.mute) {}

AudioSource::~AudioSource() {
    // Does not rely on OnDestroy having run, since a record left behind would make SyncAudio read
    // a dead source.
    if (Tracked* t = FindTracked(this)) StopSounds(*t);
    Untrack(this);
}

void AudioSource::Play() {
    // Ends only the sound of an earlier Play; the source's one-shots go on. This comes before the
    // CanPlay test, so even a refused Play silences the old sound.
    if (voice_ > 0) {
        engine::GetAudioOutput().StopVoice(voice_);
        if (Tracked* t = FindTracked(this))
            std::erase_if(t->sounds, [this](const Tracked::Sound& s) { return s.voice == voice_; });
        voice_ = -1;
    }
    if (!CanPlay(*this, "Play")) return;
    Tracked& t = Track(*this);
    if (!clip) {
        LogWarning("audio", "Play on the AudioSource of '" + OwnerName(*this) + "': no clip is set");
        return;
    }
    DropEnded(t);
    // Notes what the new voice is about to receive, so that the next SyncAudio sees no change
    // unless a field is edited.
    t.volume = volume;
    t.pitch = pitch;
    t.mute = mute;
    voice_ = engine::GetAudioOutput().StartVoice(*clip, VoiceVolume(volume, mute, 1), pitch, loop);
    // Only a positive number counts as a started voice. Any other result stays in `voice_`, where
    // isPlaying reads it as not playing.
    if (voice_ > 0) t.sounds.push_back({voice_, 1});
}

// Stops the one-shots too, unlike a restart through Play. The emptied record stays for later use.
void AudioSource::Stop() {
    voice_ = -1;
    if (Tracked* t = FindTracked(this)) StopSounds(*t);
}

bool AudioSource::isPlaying() const { return voice_ > 0 && engine::GetAudioOutput().IsVoicePlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!CanPlay(*this, "PlayOneShot")) return;
    if (!oneShot) {
        LogWarning("audio", "PlayOneShot on the AudioSource of '" + OwnerName(*this) + "': no clip given");
        return;
    }
    Tracked& t = Track(*this);
    DropEnded(t);
    t.volume = volume;
    t.pitch = pitch;
    t.mute = mute;
    int voice = engine::GetAudioOutput().StartVoice(*oneShot, VoiceVolume(volume, mute, volumeScale), pitch, false);
    // The voice is not put into `voice_`, so isPlaying ignores it and a later Play does not cut it
    // off. Its scale is kept because SyncAudio needs it to compute the volume again.
    if (voice > 0) t.sounds.push_back({voice, volumeScale});
}

void AudioSource::fields(Fields& f) {
    f.Field("clip", clip);
    f.Field("volume", volume);
    f.Field("pitch", pitch);
    f.Field("loop", loop);
    f.Field("playOnAwake", playOnAwake);
    f.Field("mute", mute);
    f.Operation("Play", this, &AudioSource::Play);
    f.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    // Happens on each enabling, not just the first, as OnDisable has stopped the sound.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    Untrack(this);
}

void AudioListener::OnEnable() {
    auto& live = LiveListeners();
    // The search keeps a listener from being listed twice.
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

void AudioListener::OnDisable() { std::erase(LiveListeners(), this); }

} // namespace platform

namespace engine {

void SyncAudio(double realDeltaSec) {
    using platform::AudioListener;
    AudioOutput& out = GetAudioOutput();
    // Comes first, so that DropEnded below judges the voices after the output has moved on.
    out.Advance(realDeltaSec);

    const auto& listeners = platform::LiveListeners();
    // Without an enabled listener the listener volume becomes 0, but the voices themselves are not
    // stopped.
    bool heard = std::any_of(listeners.begin(), listeners.end(), [](const AudioListener* l) { return l->enabled; });
    float listener = heard ? std::clamp(AudioListener::volume, 0.f, 1.f) : 0.f;
    if (out.GetListenerVolume() != listener) out.SetListenerVolume(listener);

    for (platform::Tracked& t : platform::TrackedSources()) {
        const platform::AudioSource& s = *t.source;
        // Exact comparison of floats works here because the noted values are plain copies of the
        // fields, not results of a calculation.
        if (t.volume == s.volume && t.pitch == s.pitch && t.mute == s.mute) continue;
        t.volume = s.volume;
        t.pitch = s.pitch;
        t.mute = s.mute;
        platform::DropEnded(t);
        for (const platform::Tracked::Sound& sound : t.sounds)
            out.SetVoice(sound.voice, platform::VoiceVolume(s.volume, s.mute, sound.volumeScale), s.pitch);
    }
}

} // namespace engine
