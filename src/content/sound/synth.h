#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// The building blocks of our synthesizer: oscillators, envelopes, filters, echo and reverb, and
// the buffer that notes are drawn into. Everything is deterministic (seeded noise, no clock), so
// a clip comes out the same on every run.
namespace content::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

/// Seconds to a whole number of samples.
inline int Samples(double sec) { return static_cast<int>(std::lround(sec * kRate)); }
/// Equal-tempered pitch: MIDI note 69 is A4 = 440 Hz.
inline float MidiHz(float note) { return 440.f * std::exp2((note - 69.f) / 12.f); }

// Oscillators. `t` is the phase in turns (0..1), `dt` the phase step per sample (hz / kRate).

/// Largest whole number not above `x`: std::floor is a library call on plain x86-64.
inline float Floor(float x) {
    auto i = static_cast<float>(static_cast<std::int32_t>(x));
    return i > x ? i - 1 : i;
}
/// Wraps a phase into 0..1 after a step.
inline float Wrap(float t) { return t - Floor(t); }

namespace detail {
constexpr int kSineSize = 4096;
// sin(2π i / kSineSize) by its series, at compile time: the table exists before any code runs.
// Two entries past a full turn: a phase that rounds up to exactly 1 still reads inside it.
constexpr std::array<float, kSineSize + 2> MakeSineTable() {
    std::array<float, kSineSize + 2> table{};
    for (int i = 0; i < kSineSize + 2; ++i) {
        double x = 2 * kPi * (i % kSineSize) / kSineSize;
        if (x > kPi) x -= 2 * kPi;
        double term = x, sum = x;
        for (int k = 1; k < 14; ++k) {
            term *= -x * x / ((2 * k) * (2 * k + 1));
            sum += term;
        }
        table[static_cast<size_t>(i)] = static_cast<float>(sum);
    }
    return table;
}
inline constexpr std::array<float, kSineSize + 2> kSineTable = MakeSineTable();
} // namespace detail

/// Sine from a table with linear interpolation: several times cheaper than std::sin.
inline float Sine(float t) {
    float x = Wrap(t) * detail::kSineSize;
    auto i = static_cast<std::int32_t>(x);
    float frac = x - static_cast<float>(i);
    const float* p = detail::kSineTable.data() + i;
    return p[0] + (p[1] - p[0]) * frac;
}
namespace detail {
// The polyBLEP correction that rounds off a jump of 2 at phase 0.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
} // namespace detail

/// Band-limited square (polyBLEP): no aliasing whistle on high notes. `duty` 0.5 is a plain square;
/// other duties are centred, so their long side reaches past 1.
inline float Square(float t, float dt, float duty = 0.5f) {
    float v = t < duty ? 1.f : -1.f;
    v += detail::PolyBlep(t, dt);
    v -= detail::PolyBlep(Wrap(t + 1 - duty), dt);
    return v - (2 * duty - 1);
}
/// Band-limited sawtooth, rising.
inline float Saw(float t, float dt) { return 2 * t - 1 - detail::PolyBlep(t, dt); }
inline float Triangle(float t) { return 4 * std::abs(t - 0.5f) - 1; }

/// A slow movement over a loop of `samples` (a swell, a gust): `shape(turns)` gives its value at a
/// point of the loop (turns 0..1), taken every 64 samples and joined by straight lines. Slow shapes
/// lose nothing by it, and a shape that is periodic over one turn makes the curve seamless.
class LoopCurve {
public:
    template <class Shape>
    LoopCurve(int samples, Shape&& shape) {
        const int points = samples / kStep + 2;
        points_.resize(static_cast<size_t>(points));
        for (int k = 0; k < points; ++k) {
            double turns = static_cast<double>(k) * kStep / samples;
            points_[static_cast<size_t>(k)] = shape(turns - std::floor(turns));
        }
    }
    float At(int i) const {
        const float* p = points_.data() + (i >> kShift);
        return p[0] + (p[1] - p[0]) * static_cast<float>(i & (kStep - 1)) * (1.f / kStep);
    }

private:
    static constexpr int kShift = 6;
    static constexpr int kStep = 1 << kShift;
    std::vector<float> points_;
};

/// sin of `cycles` whole turns at `turns` of a loop, with a phase `offset` in turns.
inline float LoopSine(double turns, int cycles, double offset = 0) {
    double t = turns * cycles + offset;
    return Sine(static_cast<float>(t - std::floor(t)));
}

/// White noise as a function of the sample index: the same index always gives the same value, so
/// noise read by index repeats exactly with a loop. -1..1.
inline float IndexNoise(std::uint32_t seed, std::uint32_t index) {
    std::uint32_t h = index * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(static_cast<std::int32_t>(h)) * (1.f / 2147483648.f);
}

/// White noise from a seeded xorshift generator, -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.f / 2147483648.f);
    }
    /// Uniform in lo..hi.
    float Range(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

/// Attack (linear), decay toward sustain (exponential, `decaySec` is the time constant), hold until
/// the note's length, then a linear release to exactly zero.
struct Envelope {
    float attackSec = 0.005f;
    float decaySec = 0.2f;
    float sustain = 0;
    float releaseSec = 0.02f;
};

/// Renders an envelope sample by sample.
class EnvelopeRun {
public:
    /// `holdSec`: when the release starts, counted from the note's start.
    EnvelopeRun(const Envelope& e, double holdSec);
    float Next() {
        const int i = index_++;
        if (i < releaseStart_) {
            if (i < attackEnd_)
                level_ = static_cast<float>(i + 1) / static_cast<float>(attackEnd_);
            else
                level_ = e_.sustain + (level_ - e_.sustain) * decayFactor_;
            return level_;
        }
        if (i == releaseStart_) releaseStep_ = level_ / static_cast<float>(releaseEnd_ - releaseStart_);
        level_ = i + 1 >= releaseEnd_ ? 0.f : std::max(level_ - releaseStep_, 0.f);
        return level_;
    }
    /// Samples until the level is zero for good.
    int length() const { return releaseEnd_; }

private:
    Envelope e_;
    int index_ = 0;
    int attackEnd_;
    int releaseStart_;
    int releaseEnd_;
    float level_ = 0;
    float decayFactor_;
    float releaseStep_ = 0;
};

/// One-pole low-pass; `High` gives the matching high-pass.
class OnePole {
public:
    explicit OnePole(float cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz) { a_ = 1.f - std::exp(static_cast<float>(-2 * kPi) * hz / kRate); }
    float Low(float x) { return z_ += a_ * (x - z_); }
    float High(float x) { return x - Low(x); }

private:
    float a_ = 0;
    float z_ = 0;
};

/// State-variable filter (trapezoidal, stable at any cutoff): low, band and high outputs at once.
class Svf {
public:
    Svf(float cutoffHz, float q) { Set(cutoffHz, q); }
    void Set(float cutoffHz, float q);
    struct Out {
        float low, band, high;
    };
    Out Run(float x) {
        float v3 = x - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float ic1_ = 0, ic2_ = 0;
};

/// A buffer that notes are drawn into. In a loop, what runs past the end comes back at the start,
/// so the loop is seamless; in a one-shot it is cut (one-shots are made long enough for their tails).
class Track {
public:
    Track(std::vector<float>& samples, bool isLoop) : s_(samples), isLoop_(isLoop) {}
    int size() const { return static_cast<int>(s_.size()); }
    bool isLoop() const { return isLoop_; }
    std::vector<float>& samples() { return s_; }
    /// Adds `count` samples of `note` starting `startSec` into the track.
    void Mix(double startSec, const float* note, int count, float gain = 1);

private:
    std::vector<float>& s_;
    bool isLoop_;
};

/// Runs `step(x, i)` over the track in place, sample `i` by sample. A loop first runs it over its own
/// last `warmupSamples` (output thrown away), so that the filter state at the start is the state the
/// end leaves behind: with a periodic input the output is periodic too.
template <class Step>
void RunOver(Track& track, int warmupSamples, Step&& step) {
    std::vector<float>& s = track.samples();
    const int n = track.size();
    if (track.isLoop())
        for (int i = n - (warmupSamples < n ? warmupSamples : n); i < n; ++i) step(s[static_cast<size_t>(i)], i);
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] = step(s[static_cast<size_t>(i)], i);
}

/// One-pole low-pass over the whole track.
void LowPass(Track& track, float hz);

/// A scratch buffer of at least `count` zeroed samples, reused between notes.
float* Scratch(int count);

/// Feedback echo: `wet` of the delayed signal added, each repeat `feedback` times the last.
struct EchoSettings {
    float delaySec = 0.25f;
    float feedback = 0.35f;
    float wet = 0.3f;
};
void Echo(Track& track, const EchoSettings& settings);

/// A small room (four damped combs and two all-passes). Loops are warmed up on their own end first,
/// so the reverb tail of the end rings into the start and the seam stays clean.
struct ReverbSettings {
    float room = 0.8f;    ///< comb feedback, 0..0.95: longer tails as it grows
    float damping = 0.3f; ///< high frequencies lost each pass
    float wet = 0.2f;
};
void Reverb(Track& track, const ReverbSettings& settings);

/// Gentle saturation that keeps peaks round: a cubic that meets ±1 flat at ±1.5.
inline float SoftClip(float x) {
    if (x >= 1.5f) return 1;
    if (x <= -1.5f) return -1;
    return x - (4.f / 27) * x * x * x;
}

/// Last pass of a one-shot: DC removed, faded in over 1 ms and out over up to 40 ms so both ends
/// are zero, peak set.
void FinishOneShot(std::vector<float>& s, float peak);
/// Last pass of a loop: DC removed and peak set, nothing that would break the seam.
void FinishLoop(std::vector<float>& s, float peak);

} // namespace content::synth
