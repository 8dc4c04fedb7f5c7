#include "backends/sdl/audio/sdl_audio_device.h"

#include "platform/log.h"

#include <SDL.h>

namespace sdl {
namespace {

// About 23 ms a buffer: short enough for a pickup to feel instant, long enough for slow phones.
constexpr int kBufferFrames = 1024;

void Pull(void* user, Uint8* stream, int bytes) {
    auto* mixer = static_cast<engine::Mixer*>(user);
    mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * engine::Mixer::kChannels));
}

} // namespace

SdlAudioDevice::SdlAudioDevice(engine::Mixer& mixer) : mixer_(mixer) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            platform::LogWarning("audio",
                                 std::string("no audio device (") + SDL_GetError() + "); the game runs silently");
            return;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = engine::Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = engine::Mixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = Pull;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware takes, so the mixer stays at 44.1 kHz.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        platform::LogWarning("audio", std::string("no audio device (") + SDL_GetError() + "); the game runs silently");
        // The subsystem stays until the end: quitting it joins SDL's device-watching thread, about a
        // tenth of a second on the way to the first frame on every machine without sound.
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    platform::LogInfo("audio", "playing through " + driver_ + " at 44100 Hz stereo");
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

SdlAudio::SdlAudio()
    : device_(mixer_), installed_(device_.isOpen() ? static_cast<engine::AudioOutput&>(mixer_) : silent_) {}

SdlAudio::~SdlAudio() = default;

} // namespace sdl
