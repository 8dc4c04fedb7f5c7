#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/recording_audio_output.h"

#include <cstdint>
#include <string>

namespace sdl {

/// SDL's default audio device (44.1 kHz, stereo, float), pulling every buffer from a mixer on SDL's
/// audio thread. Without a device it logs one line and stays closed; the program then runs silently.
class SdlAudioDevice {
public:
    /// Opens and starts the device. Initialises SDL's audio part if nobody has yet.
    explicit SdlAudioDevice(engine::Mixer& mixer);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return device_ != 0; }
    /// Stops pulling while the application is in the background, and resumes.
    void SetPaused(bool paused);
    /// The SDL driver in use ("pulseaudio", "disk", …), or "" when closed.
    const std::string& driverName() const { return driver_; }

private:
    engine::Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    std::string driver_;
};

/// Sound for the program in one object: a mixer behind the default device, installed as the current
/// output for the object's lifetime, or the silent output when there is no device.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return device_.isOpen(); }
    engine::Mixer& mixer() { return mixer_; }
    /// Call from the application's pause and resume.
    void SetPaused(bool paused) { device_.SetPaused(paused); }

private:
    engine::Mixer mixer_;
    SdlAudioDevice device_;
    engine::RecordingAudioOutput silent_{false};
    engine::ScopedAudioOutput installed_;
};

} // namespace sdl
