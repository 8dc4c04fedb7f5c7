#include "content/sound/instruments.h"

#include <algorithm>

namespace content::synth {
namespace {

struct Partial {
    float ratio;
    float gain;
    float decay; // time constant relative to the note's ring
};

// Four floats processed side by side (SSE on x86, NEON on phones); lane by lane the arithmetic is
// the same as plain floats, so the results do not depend on the machine.
typedef float Lanes __attribute__((vector_size(16)));

// Sums decaying sine partials of `note` into the track, held for the note then released. Each
// partial is a rotating, shrinking phasor (four multiplies a sample, the decay built in); partials
// run four to a vector.
template <size_t N>
void Partials(Track& track, const Note& note, const Partial (&partials)[N], float ringSec, double holdSec,
              float releaseSec) {
    constexpr size_t kGroups = (N + 3) / 4;
    const int hold = Samples(holdSec);
    int count = hold + Samples(releaseSec);
    Lanes re[kGroups] = {}, im[kGroups] = {}, c[kGroups] = {}, sn[kGroups] = {};
    int longest = 0;
    for (size_t k = 0; k < N; ++k) {
        const Partial& p = partials[k];
        const double hz = static_cast<double>(note.hz) * p.ratio;
        if (hz > 0.45 * kRate) continue; // above what the rate can carry: left silent
        const double tau = static_cast<double>(ringSec) * p.decay * kRate;
        const double r = std::exp(-1 / tau), w = 2 * kPi * hz / kRate;
        c[k / 4][k % 4] = static_cast<float>(r * std::cos(w));
        sn[k / 4][k % 4] = static_cast<float>(r * std::sin(w));
        re[k / 4][k % 4] = p.gain; // a sine from zero: no jump at the note's start
        // Past -60 dB a partial adds nothing worth the work.
        longest = std::max(longest, static_cast<int>(tau * 6.9) + 1);
    }
    count = std::min(count, std::max(longest, hold));
    // A one-shot keeps nothing past its end: draw no further.
    if (!track.isLoop()) count = std::max(0, std::min(count, track.size() - Samples(note.startSec)));
    if (count <= 0) return;
    float* out = Scratch(count);
    for (int i = 0; i < count; ++i) {
        Lanes sum = im[0];
        for (size_t g = 1; g < kGroups; ++g) sum += im[g];
        out[i] = (sum[0] + sum[1]) + (sum[2] + sum[3]);
        for (size_t g = 0; g < kGroups; ++g) {
            const Lanes nre = re[g] * c[g] - im[g] * sn[g];
            im[g] = re[g] * sn[g] + im[g] * c[g];
            re[g] = nre;
        }
    }
    // A 2 ms attack keeps the knock crisp without a click; the release ends at zero.
    const int attack = Samples(0.002);
    for (int i = 0; i < std::min(attack, count); ++i) out[i] *= static_cast<float>(i) / static_cast<float>(attack);
    for (int i = hold; i < count; ++i) out[i] *= static_cast<float>(count - i) / static_cast<float>(count - hold);
    track.Mix(note.startSec, out, count, note.gain);
}

float Oscillator(Wave w, float t, float dt, float duty) {
    switch (w) {
    case Wave::Sine: return Sine(t);
    case Wave::Triangle: return Triangle(t);
    case Wave::Square: return Square(t, dt, duty);
    case Wave::Saw: return Saw(t, dt);
    }
    return 0;
}

} // namespace

void Mallet(Track& track, const Note& note) {
    // Low notes ring longer, as a real bar does.
    const float ring = 0.45f * std::pow(440.f / note.hz, 0.3f);
    static constexpr Partial kMallet[] = {{1, 1, 1}, {2, 0.08f, 0.4f}, {3.93f, 0.28f, 0.12f}, {9.6f, 0.05f, 0.03f}};
    Partials(track, note, kMallet, ring, note.lengthSec, 0.06f);
}

void Bell(Track& track, const Note& note, float ringSec) {
    static constexpr Partial kBell[] = {
        {1, 1, 1}, {2.0f, 0.45f, 0.7f}, {3.01f, 0.25f, 0.5f}, {4.23f, 0.18f, 0.35f}, {5.43f, 0.1f, 0.25f}};
    // A bell is never damped: it rings out whatever the note's length.
    Partials(track, note, kBell, ringSec, std::max(note.lengthSec, 3.0 * ringSec), 0.05f);
}

void Pluck(Track& track, const Note& note, float duty, float cutoffHz, float decaySec) {
    EnvelopeRun env({0.003f, decaySec, 0, 0.03f}, note.lengthSec);
    const int count = env.length();
    float* out = Scratch(count);
    OnePole lp(cutoffHz);
    const float dt = note.hz / kRate;
    float t = 0;
    for (int i = 0; i < count; ++i) {
        // Two poles: a softer top than one.
        out[i] = lp.Low(Square(t, dt, duty) * 0.5f) * env.Next();
        t = Wrap(t + dt);
    }
    OnePole second(cutoffHz * 1.5f);
    for (int i = 0; i < count; ++i) out[i] = second.Low(out[i]) * 2;
    track.Mix(note.startSec, out, count, note.gain);
}

void Bass(Track& track, const Note& note) {
    EnvelopeRun env({0.004f, 0.25f, 0.45f, 0.04f}, note.lengthSec);
    const int count = env.length();
    float* out = Scratch(count);
    const float dt = note.hz / kRate;
    float t = 0;
    for (int i = 0; i < count; ++i) {
        out[i] = (Sine(t) + 0.25f * Triangle(t)) * env.Next();
        t = Wrap(t + dt);
    }
    track.Mix(note.startSec, out, count, note.gain);
}

void Kick(Track& track, double startSec, float gain) {
    Sweep s;
    s.hzFrom = 150;
    s.hzTo = 46;
    s.glideSec = 0.09f;
    s.env = {0.001f, 0.14f, 0, 0.05f};
    s.lengthSec = 0.22;
    s.gain = gain;
    AddSweep(track, startSec, s);
    NoiseBurst click;
    click.cutoffFrom = click.cutoffTo = 3500;
    click.env = {0.0005f, 0.004f, 0, 0.004f};
    click.lengthSec = 0.006;
    click.gain = gain * 0.25f;
    click.seed = 7;
    AddNoise(track, startSec, click);
}

void Snare(Track& track, double startSec, float gain, std::uint32_t seed) {
    NoiseBurst n;
    n.cutoffFrom = 2400;
    n.cutoffTo = 1500;
    n.glideSec = 0.1f;
    n.q = 0.9f;
    n.isBandPass = true;
    n.env = {0.001f, 0.07f, 0, 0.06f};
    n.lengthSec = 0.12;
    n.gain = gain;
    n.seed = seed;
    AddNoise(track, startSec, n);
    Sweep body;
    body.hzFrom = 240;
    body.hzTo = 180;
    body.glideSec = 0.05f;
    body.env = {0.001f, 0.04f, 0, 0.03f};
    body.lengthSec = 0.06;
    body.gain = gain * 0.5f;
    AddSweep(track, startSec, body);
}

void Hat(Track& track, double startSec, float gain, std::uint32_t seed) {
    EnvelopeRun env({0.0005f, 0.016f, 0, 0.02f}, 0.03);
    const int count = env.length();
    float* out = Scratch(count);
    Noise noise(seed);
    OnePole lp(6500);
    for (int i = 0; i < count; ++i) out[i] = lp.High(noise.Next()) * env.Next();
    track.Mix(startSec, out, count, gain);
}

void AddSweep(Track& track, double startSec, const Sweep& s) {
    EnvelopeRun env(s.env, s.lengthSec);
    const int count = env.length();
    float* out = Scratch(count);
    const int glide = std::max(1, Samples(s.glideSec));
    const float glideFactor = std::pow(s.hzTo / s.hzFrom, 1.f / static_cast<float>(glide));
    const float vibDepth = s.vibratoSemitones * 0.0578f; // ln 2 / 12: semitones to a frequency factor
    const float vibFade = std::exp(-1.f / (s.vibratoDecaySec * kRate));
    const float vibDt = s.vibratoHz / kRate;
    OnePole lp(s.cutoffHz > 0 ? s.cutoffHz : 1000);
    float hz = s.hzFrom, t = 0, vibT = 0, depth = vibDepth;
    for (int i = 0; i < count; ++i) {
        if (i < glide) hz *= glideFactor;
        float f = hz;
        if (vibDt > 0) {
            f *= 1 + depth * Sine(vibT);
            vibT = Wrap(vibT + vibDt);
            depth *= vibFade;
        }
        const float dt = std::min(f / kRate, 0.45f);
        float v = Oscillator(s.wave, t, dt, s.duty);
        if (s.cutoffHz > 0) v = lp.Low(v);
        out[i] = v * env.Next();
        t = Wrap(t + dt);
    }
    track.Mix(startSec, out, count, s.gain);
}

void AddNoise(Track& track, double startSec, const NoiseBurst& b) {
    EnvelopeRun env(b.env, b.lengthSec);
    const int count = env.length();
    float* out = Scratch(count);
    Noise noise(b.seed);
    const int glide = std::max(1, Samples(b.glideSec));
    // The cutoff moves in steps of 32 samples: a tan per sample would cost more than the rest.
    constexpr int kStep = 32;
    const float stepFactor = std::pow(b.cutoffTo / b.cutoffFrom, static_cast<float>(kStep) / static_cast<float>(glide));
    float cutoff = b.cutoffFrom;
    Svf f(cutoff, b.q);
    for (int i = 0; i < count; ++i) {
        if (i % kStep == 0 && i > 0 && i < glide) {
            cutoff *= stepFactor;
            f.Set(cutoff, b.q);
        }
        Svf::Out o = f.Run(noise.Next());
        out[i] = (b.isBandPass ? o.band : o.low) * env.Next();
    }
    track.Mix(startSec, out, count, b.gain);
}

} // namespace content::synth
