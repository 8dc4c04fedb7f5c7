#pragma once

#include "engine/audio/audio_output.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Our own software mixer: voices of mono clips, each with volume and pitch, mixed into
/// interleaved stereo at 44.1 kHz. The main loop starts and changes voices; a device thread pulls
/// samples with `Mix`. Both sides take one mutex, held for one buffer at most.
class Mixer final : public AudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// Voices heard at once; starting one more fades out the oldest.
    static constexpr int kMaxVoices = 32;
    /// Start, stop, volume and listener changes ramp over this many frames (3 ms), which is short
    /// enough to keep attacks crisp and long enough that nothing clicks.
    static constexpr int kFadeFrames = 132;

    Mixer();
    ~Mixer() override;

    /// Makes the clip's samples on first use (on the calling thread) and keeps them for the process.
    int StartVoice(const platform::AudioClip& clip, float volume, float pitch, bool loop) override;
    void SetVoice(int voice, float volume, float pitch) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    void SetListenerVolume(float volume) override;
    float GetListenerVolume() const override;

    /// Writes `frames` stereo frames (2 × frames values) into `out`, replacing what was there.
    /// Safe to call from the device thread.
    void Mix(float* out, int frames);
    void Mix(std::int16_t* out, int frames);

    /// The clip's samples, made now if they were not yet; empty when the clip cannot be made.
    /// Call from the main loop (it may log).
    const std::vector<float>& Samples(const platform::AudioClip& clip);
    /// Voices still sounding, including those fading out.
    int GetSoundingVoiceCount() const;

private:
    // Slots beyond kMaxVoices hold voices that fade out after being stopped or stolen.
    static constexpr int kSlots = kMaxVoices + 8;
    static constexpr int kBlockFrames = 512;

    struct Voice {
        int id = 0; // 0: free slot
        const float* samples = nullptr;
        std::int64_t length = 0;
        double position = 0;
        float pitch = 1;
        float volume = 1; // where the gain is heading
        float gain = 0;   // the gain being applied, ramped toward volume (or 0 when stopping)
        bool loop = false;
        bool isStopping = false;
        std::uint64_t order = 0; // start order, for stealing
    };

    Voice* FindLocked(int id);
    const Voice* FindLocked(int id) const;
    Voice& AllocateLocked();
    void MixVoiceLocked(Voice& v, float* mono, int frames);
    void MixLocked(float* out, int frames);

    mutable std::mutex mutex_;
    std::array<Voice, kSlots> voices_{};
    std::array<float, kBlockFrames> mono_{};
    std::vector<float> stereoScratch_; // for the int16 path
    int nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
    float listenerTarget_ = 1;
    float listenerGain_ = 1;

    std::mutex cacheMutex_;
    std::map<const platform::AudioClip*, std::unique_ptr<std::vector<float>>> cache_;
};

} // namespace engine
