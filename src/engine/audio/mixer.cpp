/*
 * Mixes voices in software: StartVoice fetches a clip's cached samples and claims a slot, and Mix
 * sums the slots block by block into mono, applies the listener gain and writes the result to both
 * channels. Setters only change targets and flags under mutex_; the mixing side ramps the gains
 * towards them and frees the slots of ended voices. Sample vectors are filled once under their own
 * mutex and not changed afterwards, so voices read them through raw pointers.
 */
#include "engine/audio/mixer.h"

#include "platform/log.h"
#include "platform/sound.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kRampStep = 1.f / Mixer::kFadeFrames;

// Moves one step of 1/132 and stops exactly on the target: going from 0 to 1 takes about 132
// frames, from 0 to 0.5 about 66.
float Approach(float value, float target) {
    if (value < target) return std::min(value + kRampStep, target);
    return std::max(value - kRampStep, target);
}

} // namespace

Mixer::Mixer() { stereoScratch_.resize(static_cast<size_t>(kBlockFrames) * kChannels); }

Mixer::~Mixer() = default;

const std::vector<float>& Mixer::Samples(const platform::AudioClip& clip) {
    std::lock_guard lock(cacheMutex_);
    // The slot stays even when the clip yields nothing, so the warning comes once and later starts
    // get the same empty vector. Holding the vector through a pointer keeps its address fixed.
    auto& slot = cache_[&clip];
    if (slot) return *slot;
    slot = std::make_unique<std::vector<float>>();
    std::vector<float>& samples = *slot;
    // Half a second gives 22050 samples; a negative length counts as 0.
    const auto expected = static_cast<size_t>(std::max(0L, std::lround(clip.lengthSec * kSampleRate)));
    if (!clip.generate) {
        platform::LogWarning("audio", "clip '" + clip.name + "' has no generator; it stays silent");
        return samples;
    }
    clip.generate(samples);
    if (samples.size() != expected) {
        platform::LogWarning("audio", "clip '" + clip.name + "' made " + std::to_string(samples.size()) +
                                          " samples, expected " + std::to_string(expected) + "; using " +
                                          std::to_string(expected));
        samples.resize(expected, 0.f);
    }
    // A broken generator must not put noise bursts or NaNs into every mix that follows.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    if (samples.empty()) platform::LogWarning("audio", "clip '" + clip.name + "' is empty; it stays silent");
    return samples;
}

int Mixer::StartVoice(const platform::AudioClip& clip, float volume, float pitch, bool loop) {
    const std::vector<float>& samples = Samples(clip); // outside the mix lock: making a clip takes a while
    if (samples.empty()) return -1;
    std::lock_guard lock(mutex_);
    Voice& v = AllocateLocked();
    v.id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;
    v.samples = samples.data();
    v.length = static_cast<std::int64_t>(samples.size());
    v.position = 0;
    v.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    v.volume = std::max(volume, 0.f);
    // The mix ramps up from silence. Together with the other assignments this sets every field, so
    // nothing of the slot's former voice remains.
    v.gain = 0;
    v.loop = loop;
    v.isStopping = false;
    v.order = nextOrder_++;
    return v.id;
}

Mixer::Voice& Mixer::AllocateLocked() {
    // At the limit, the oldest voice fades out and the new one takes its place among the heard.
    int heard = 0;
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (!v.id || v.isStopping) continue;
        ++heard;
        if (!oldest || v.order < oldest->order) oldest = &v;
    }
    // This leaves 31 heard, and the new voice makes it 32 again. With 40 slots and at most 32
    // heard, a full table has fading voices to cut below.
    if (heard >= kMaxVoices && oldest) oldest->isStopping = true;

    for (Voice& v : voices_)
        if (!v.id) return v;
    // Every slot is busy with fading voices: cut the one that started first.
    Voice* victim = &voices_[0];
    for (Voice& v : voices_)
        if (v.isStopping && (!victim->isStopping || v.order < victim->order)) victim = &v;
    *victim = Voice{};
    return *victim;
}

Mixer::Voice* Mixer::FindLocked(int id) {
    // Free slots have id 0, so a search for 0 would otherwise return one of them.
    if (id <= 0) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::FindLocked(int id) const { return const_cast<Mixer*>(this)->FindLocked(id); }

void Mixer::SetVoice(int voice, float volume, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = FindLocked(voice); v && !v->isStopping) {
        v->volume = std::max(volume, 0.f);
        v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    }
}

void Mixer::StopVoice(int voice) {
    std::lock_guard lock(mutex_);
    if (Voice* v = FindLocked(voice)) v->isStopping = true;
}

bool Mixer::IsVoicePlaying(int voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = FindLocked(voice);
    return v && !v->isStopping;
}

void Mixer::SetListenerVolume(float volume) {
    std::lock_guard lock(mutex_);
    listenerTarget_ = std::clamp(volume, 0.f, 1.f);
}

float Mixer::GetListenerVolume() const {
    std::lock_guard lock(mutex_);
    return listenerTarget_;
}

int Mixer::GetSoundingVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

// Adds one voice to the mono block. Position must be below length on entry; the wrap or release at
// the end of the loop keeps it so.
void Mixer::MixVoiceLocked(Voice& v, float* mono, int frames) {
    const float* s = v.samples;
    const std::int64_t n = v.length;
    const double pitch = v.pitch;
    const float target = v.isStopping ? 0.f : v.volume;
    float gain = v.gain;
    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
        gain = Approach(gain, target);
        // This frees a stopped voice's slot once its fade is over, or at once if it was stopped
        // before its first mix, when the gain is still 0.
        if (v.isStopping && gain <= 0) {
            v.id = 0;
            return;
        }
        auto index = static_cast<std::int64_t>(pos);
        float frac = static_cast<float>(pos - static_cast<double>(index));
        float a = s[index];
        // Linear interpolation: position 10.25 gives three quarters of sample 10 and one quarter
        // of sample 11. After the last sample a loop blends into its first one, a one-shot into
        // silence.
        float b = index + 1 < n ? s[index + 1] : (v.loop ? s[0] : 0.f);
        float value = a + (b - a) * frac;
        float g = gain;
        if (!v.loop) {
            // The last few milliseconds fade too, in case a clip ends on a non-zero sample.
            float remainingFrames = static_cast<float>((static_cast<double>(n) - pos) / pitch);
            // remainingFrames counts output frames, not samples: at pitch 2 the fade covers the
            // last 264 samples.
            if (remainingFrames < Mixer::kFadeFrames) g *= remainingFrames * kRampStep;
        }
        mono[i] += value * g;
        pos += pitch;
        if (pos >= static_cast<double>(n)) {
            if (!v.loop) {
                v.id = 0;
                return;
            }
            // Subtracting the length once may not be enough, as a step can be 16 samples: in a
            // loop of 5, position 20 wraps to 0.
            pos = std::fmod(pos, static_cast<double>(n));
        }
    }
    v.gain = gain;
    v.position = pos;
}

void Mixer::MixLocked(float* out, int frames) {
    for (int done = 0; done < frames;) {
        const int block = std::min(frames - done, kBlockFrames);
        std::fill(mono_.begin(), mono_.begin() + block, 0.f);
        for (Voice& v : voices_)
            if (v.id) MixVoiceLocked(v, mono_.data(), block);
        float* dst = out + static_cast<std::ptrdiff_t>(done) * kChannels;
        for (int i = 0; i < block; ++i) {
            listenerGain_ = Approach(listenerGain_, listenerTarget_);
            // Voices are summed without scaling, so together they can pass 1.
            float value = std::clamp(mono_[i] * listenerGain_, -1.f, 1.f);
            dst[2 * i] = value;
            dst[2 * i + 1] = value;
        }
        done += block;
    }
}

void Mixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    MixLocked(out, frames);
}

void Mixer::Mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    for (int done = 0; done < frames;) {
        const int block = std::min(frames - done, kBlockFrames);
        // The scratch buffer holds one block of stereo, 1024 values. They come back clamped, so
        // scaling by 32767 stays within the int16 range.
        MixLocked(stereoScratch_.data(), block);
        std::int16_t* dst = out + static_cast<std::ptrdiff_t>(done) * kChannels;
        for (int i = 0; i < block * kChannels; ++i)
            dst[i] = static_cast<std::int16_t>(std::lround(stereoScratch_[static_cast<size_t>(i)] * 32767.f));
        done += block;
    }
}

} // namespace engine
