#pragma once

#include "content/sound/synth.h"

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

// Instruments built from the synth blocks. Each draws one note (or hit) into a track at a time in
// seconds; several clips share them, which keeps the game's sounds of one family.
namespace content::synth {

struct Note {
    double startSec = 0;
    float hz = 440;
    double lengthSec = 0.25; ///< how long the note is held before it fades
    float gain = 1;
};

/// Marimba-like: a sine with a quickly fading fourth-partial knock. Melodies and jingles.
void Mallet(Track& track, const Note& note);
/// Inharmonic partials that ring for about `ringSec`: keys, chimes, sparkles.
void Bell(Track& track, const Note& note, float ringSec = 0.6f);
/// A soft plucked pulse through a low-pass: chord stabs and coins.
void Pluck(Track& track, const Note& note, float duty = 0.5f, float cutoffHz = 3000, float decaySec = 0.12f);
/// Round bass: a sine with a little triangle for edge, held for the note.
void Bass(Track& track, const Note& note);
void Kick(Track& track, double startSec, float gain);
void Snare(Track& track, double startSec, float gain, std::uint32_t seed);
void Hat(Track& track, double startSec, float gain, std::uint32_t seed);

enum class Wave { Sine, Triangle, Square, Saw };

/// One oscillator whose pitch glides exponentially from `hzFrom` to `hzTo` in `glideSec`, with an
/// optional fading vibrato and low-pass: boings, pews, falls and blips.
struct Sweep {
    Wave wave = Wave::Sine;
    float hzFrom = 440;
    float hzTo = 440;
    float glideSec = 0.1f;
    Envelope env;
    double lengthSec = 0.1; ///< held this long, then released
    float gain = 1;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    float vibratoDecaySec = 1000;
    float cutoffHz = 0; ///< 0: no filter
    float duty = 0.5f;
};
void AddSweep(Track& track, double startSec, const Sweep& sweep);

/// Noise through a state-variable filter whose cutoff glides: crunches, splats, puffs.
struct NoiseBurst {
    float cutoffFrom = 2000;
    float cutoffTo = 2000;
    float glideSec = 0.1f;
    float q = 0.7f;
    bool isBandPass = false; ///< false: low-pass
    Envelope env;
    double lengthSec = 0.1;
    float gain = 1;
    std::uint32_t seed = 1;
};
void AddNoise(Track& track, double startSec, const NoiseBurst& burst);

/// Notes that repeat (the same chord stab forty times in a tune) are drawn once and then copied:
/// each distinct key is drawn at time 0 into its own buffer, and every use mixes that buffer in.
class NoteCache {
public:
    struct Key {
        int instrument;
        float pitch;
        int lengthMs;
        int variant;
        auto operator<=>(const Key&) const = default;
    };

    /// Mixes the note `key` at `startSec` with `gain`; `draw` draws it (at gain 1, starting at 0)
    /// the first time the key is seen, into a buffer of `maxSec`.
    template <class Draw>
    void Play(Track& track, const Key& key, double startSec, float gain, double maxSec, Draw&& draw) {
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            std::vector<float> buffer(static_cast<size_t>(Samples(maxSec)), 0.f);
            Track t(buffer, false);
            draw(t);
            while (!buffer.empty() && buffer.back() == 0) buffer.pop_back();
            it = cache_.emplace(key, std::move(buffer)).first;
        }
        track.Mix(startSec, it->second.data(), static_cast<int>(it->second.size()), gain);
    }

private:
    std::map<Key, std::vector<float>> cache_;
};

} // namespace content::synth
