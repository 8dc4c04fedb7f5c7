#pragma once

namespace platform {
struct AudioClip;
} // namespace platform

namespace engine {

/// Pitch is kept within these bounds by every output (0 or below would stall a voice).
constexpr float kMinPitch = 1.f / 64;
constexpr float kMaxPitch = 16;

/// Where the runtime's sounds go: the mixer behind a device, or a silent stand-in that only keeps
/// time. Every call comes from the main loop. Voice ids are positive; -1 means "not started", and
/// calls with an id that ended (or never was) do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts `clip` from its beginning at `volume` (0..1) and `pitch` (2 plays twice as fast).
    /// Returns the voice id, or -1 when the clip cannot be played.
    virtual int StartVoice(const platform::AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void SetVoice(int voice, float volume, float pitch) = 0;
    /// Fades the voice out over a few milliseconds; it counts as stopped at once.
    virtual void StopVoice(int voice) = 0;
    /// True from StartVoice until the voice is stopped or its clip (not looping) has played out.
    virtual bool IsVoicePlaying(int voice) const = 0;
    /// Multiplies every voice; 0 while the scene has no enabled listener.
    virtual void SetListenerVolume(float volume) = 0;
    virtual float GetListenerVolume() const = 0;
    /// Called once per frame with the frame's real duration; outputs without a device use it as
    /// their clock, outputs with one ignore it.
    virtual void Advance(double /*realDeltaSec*/) {}
};

/// The output sounds go to. Before the program installs one (and in headless runs) it is a silent
/// output that keeps time, so `isPlaying` behaves as with a device.
AudioOutput& GetAudioOutput();
/// Makes `output` current (null: the silent one again); the caller keeps it alive.
void SetAudioOutput(AudioOutput* output);

/// Installs an output for the lifetime of a scope and puts the previous one back.
class ScopedAudioOutput {
public:
    explicit ScopedAudioOutput(AudioOutput& output);
    ~ScopedAudioOutput();
    ScopedAudioOutput(const ScopedAudioOutput&) = delete;
    ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;

private:
    AudioOutput* previous_;
};

} // namespace engine
