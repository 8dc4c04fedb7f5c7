#include "content/sound/synth.h"

#include <algorithm>
#include <utility>

namespace content::synth {

namespace {

void HighPass(Track& track, float hz) {
    OnePole lp(hz);
    RunOver(track, kRate / 2, [&lp](float x, int) { return lp.High(x); });
}

} // namespace

void LowPass(Track& track, float hz) {
    OnePole lp(hz);
    RunOver(track, kRate / 4, [&lp](float x, int) { return lp.Low(x); });
}

namespace {

// Four running values side by side: one long chain of adds would wait on itself every sample.
void SetPeak(std::vector<float>& s, float peak) {
    float top[4] = {};
    const size_t n = s.size();
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) top[k] = std::max(top[k], std::abs(s[i + static_cast<size_t>(k)]));
    for (; i < n; ++i) top[0] = std::max(top[0], std::abs(s[i]));
    const float most = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
    if (most <= 0) return;
    const float k = peak / most;
    for (float& x : s) x *= k;
}

void RemoveMean(std::vector<float>& s) {
    if (s.empty()) return;
    double sum[4] = {};
    const size_t n = s.size();
    size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (int k = 0; k < 4; ++k) sum[k] += s[i + static_cast<size_t>(k)];
    for (; i < n; ++i) sum[0] += s[i];
    const auto mean = static_cast<float>((sum[0] + sum[1] + sum[2] + sum[3]) / static_cast<double>(n));
    for (float& x : s) x -= mean;
}

} // namespace

EnvelopeRun::EnvelopeRun(const Envelope& e, double holdSec) : e_(e) {
    attackEnd_ = std::max(1, Samples(e.attackSec));
    releaseStart_ = std::max(1, Samples(holdSec));
    releaseEnd_ = releaseStart_ + std::max(1, Samples(e.releaseSec));
    decayFactor_ = e.decaySec > 0 ? std::exp(-1.f / (e.decaySec * kRate)) : 0.f;
}

void Svf::Set(float cutoffHz, float q) {
    float g = std::tan(static_cast<float>(kPi) * std::clamp(cutoffHz, 10.f, 0.45f * kRate) / kRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Track::Mix(double startSec, const float* note, int count, float gain) {
    const int n = size();
    if (n == 0 || count <= 0) return;
    long start = std::lround(startSec * kRate);
    if (!isLoop_) {
        const long from = std::max(0L, -start);
        const long to = std::min<long>(count, n - start);
        for (long i = from; i < to; ++i) s_[static_cast<size_t>(start + i)] += note[i] * gain;
        return;
    }
    long at = ((start % n) + n) % n;
    for (int i = 0; i < count;) {
        const int run = std::min<int>(count - i, n - static_cast<int>(at));
        float* dst = s_.data() + at;
        for (int j = 0; j < run; ++j) dst[j] += note[i + j] * gain;
        i += run;
        at = 0;
    }
}

float* Scratch(int count) {
    thread_local std::vector<float> scratch;
    if (scratch.size() < static_cast<size_t>(count)) scratch.resize(static_cast<size_t>(count));
    std::fill(scratch.begin(), scratch.begin() + count, 0.f);
    return scratch.data();
}

void Echo(Track& track, const EchoSettings& e) {
    const int delay = std::max(1, Samples(e.delaySec));
    std::vector<float> line(static_cast<size_t>(delay));
    size_t i = 0;
    // Enough repeats that the first of them has died away below -80 dB.
    int repeats = e.feedback > 0 ? static_cast<int>(std::ceil(std::log(1e-4f) / std::log(e.feedback))) : 1;
    RunOver(track, (repeats + 1) * delay, [&](float x, int) {
        float delayed = line[i];
        line[i] = x + delayed * e.feedback;
        if (++i == line.size()) i = 0;
        return x + delayed * e.wet;
    });
}

namespace {

// Freeverb's tunings at 44.1 kHz: lengths without common factors keep the echoes from lining up.
constexpr int kCombLength[] = {1116, 1188, 1277, 1356};
constexpr int kPassLength[] = {556, 441};

// One comb over x[0..n), adding what it gives to out[0..n). Every delay is longer than any stretch
// the loop runs in one go, so each stretch is plain element-wise work that vectorizes. The damping
// blends each echo with its neighbour: highs fade faster with every pass, and there is no
// sample-to-sample feedback that would force one sample at a time.
void CombOver(std::vector<float>& line, int& at, const float* x, float* out, int n, float fb, float damp) {
    const int d = static_cast<int>(line.size());
    float* l = line.data();
    const float keep = 1 - damp;
    for (int pos = 0; pos < n;) {
        int run = std::min(n - pos, d - at);
        // The last slot's neighbour is the first slot, which the vector loop would not see.
        const bool wraps = at + run == d;
        const int body = wraps ? run - 1 : run;
        float* w = l + at;
        const float* in = x + pos;
        float* o = out + pos;
        for (int j = 0; j < body; ++j) {
            const float old = w[j];
            o[j] += old;
            w[j] = in[j] + fb * (keep * old + damp * w[j + 1]);
        }
        if (wraps) {
            const float old = w[body];
            o[body] += old;
            w[body] = in[body] + fb * (keep * old + damp * l[0]);
        }
        pos += run;
        at = (at + run) % d;
    }
}

// One all-pass over x[0..n) in place, the same way.
void AllPassOver(std::vector<float>& line, int& at, float* x, int n) {
    const int d = static_cast<int>(line.size());
    for (int pos = 0; pos < n;) {
        const int run = std::min(n - pos, d - at);
        float* w = line.data() + at;
        float* v = x + pos;
        for (int j = 0; j < run; ++j) {
            const float held = w[j];
            w[j] = v[j] + held * 0.5f;
            v[j] = held - v[j];
        }
        pos += run;
        at = (at + run) % d;
    }
}

} // namespace

void Reverb(Track& track, const ReverbSettings& r) {
    std::vector<float>& s = track.samples();
    const int n = track.size();
    // A loop first runs over its own end until the longest comb has fallen by 80 dB, so that the
    // tail of the end rings on into the start.
    int warmup = 0;
    if (track.isLoop())
        warmup =
            std::min(n, static_cast<int>(std::log(1e-4f) / std::log(std::clamp(r.room, 0.1f, 0.95f))) * kCombLength[3]);
    const float* tail = s.data() + (n - warmup);
    std::vector<float> wetTail(static_cast<size_t>(warmup), 0.f), wet(static_cast<size_t>(n), 0.f);
    for (int len : kCombLength) {
        std::vector<float> line(static_cast<size_t>(len), 0.f);
        int at = 0;
        CombOver(line, at, tail, wetTail.data(), warmup, r.room, r.damping);
        CombOver(line, at, s.data(), wet.data(), n, r.room, r.damping);
    }
    for (int len : kPassLength) {
        std::vector<float> line(static_cast<size_t>(len), 0.f);
        int at = 0;
        AllPassOver(line, at, wetTail.data(), warmup);
        AllPassOver(line, at, wet.data(), n);
    }
    const float gain = r.wet * 0.25f;
    for (int i = 0; i < n; ++i) s[static_cast<size_t>(i)] += wet[static_cast<size_t>(i)] * gain;
}

void FinishOneShot(std::vector<float>& s, float peak) {
    Track t(s, false);
    HighPass(t, 15);
    RemoveMean(s);
    const int n = static_cast<int>(s.size());
    // A tail still ringing at the end is faded on a half cosine, not cut.
    const int in = std::min(n, Samples(0.001)), out = std::min(n / 5, Samples(0.04));
    for (int i = 0; i < in; ++i) s[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(in);
    for (int i = 0; i < out; ++i)
        s[static_cast<size_t>(n - 1 - i)] *=
            0.5f - 0.5f * std::cos(static_cast<float>(kPi) * static_cast<float>(i) / static_cast<float>(out));
    SetPeak(s, peak);
}

void FinishLoop(std::vector<float>& s, float peak) {
    RemoveMean(s); // a constant shift, so the seam stays as it was
    SetPeak(s, peak);
}

} // namespace content::synth
