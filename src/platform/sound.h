#pragma once

#include "platform/component.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A mono sound at 44.1 kHz. Samples are made on first play by a backend that has a device;
/// headless runs never make them. Clips live for the whole process.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    float lengthSec = 0;
    std::function<void(std::vector<float>&)> generate; ///< fills lengthSec × kSampleRate samples, -1..1
};

/// Plays clips at its volume and pitch (pitch resamples: 2 plays twice as fast and an octave up).
class AudioSource final : public Component {
    DORVEL_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const AudioClip* clip = nullptr;
    float volume = 1; ///< 0..1; changes reach the playing sounds by the end of the frame, as do pitch and mute
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false; ///< plays `clip` each time the source becomes active
    bool mute = false;

    /// Starts `clip` from the beginning (replacing what Play started before). Ignored, with a warning,
    /// while the source is disabled or not active in a running scene.
    void Play();
    /// Stops everything the source plays, one-shots included.
    void Stop();
    bool isPlaying() const;
    /// Plays `oneShot` once on top of anything playing, at volume × volumeScale and the current pitch.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

    void fields(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int voice_ = -1; // the voice Play started, for Stop and isPlaying
};

/// The ears of the scene, on the main camera. While no enabled listener exists, nothing is heard.
class AudioListener final : public Component {
    DORVEL_COMPONENT(AudioListener)
public:
    /// 0..1, for every sound of the program.
    static float volume;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
