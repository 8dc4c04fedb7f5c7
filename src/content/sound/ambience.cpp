// Background loops of the two worlds: a forest with wind and birds, icy lands with a whistling wind
// and chimes. Every slow movement makes whole cycles per loop and every filter is warmed up on the
// loop's own end, so the loops have no seam.

#include "content/sound/instruments.h"
#include "content/sound/sound_kit_parts.h"

namespace content {
namespace {

using namespace synth;

constexpr float kLoopSec = 12;
// Ambience sits under the effects, which play at a quarter to a half of full scale.
constexpr float kAmbiencePeak = 0.35f;

void Chirp(Track& t, double at, float hzFrom, float hzTo, double lengthSec, float gain, float trill = 0) {
    Sweep s;
    s.hzFrom = hzFrom;
    s.hzTo = hzTo;
    s.glideSec = static_cast<float>(lengthSec);
    s.env = {0.004f, static_cast<float>(lengthSec), 0.3f, 0.015f};
    s.lengthSec = lengthSec;
    s.gain = gain;
    if (trill > 0) {
        s.vibratoHz = trill;
        s.vibratoSemitones = 1.2f;
    }
    AddSweep(t, at, s);
}

void Birds(Track& t) {
    Noise pick(5);
    const double groups[] = {0.8, 2.9, 4.6, 6.9, 8.8, 10.7};
    for (int g = 0; g < 6; ++g) {
        const double at = groups[g] + pick.Range(-0.2f, 0.2f);
        const float k = pick.Range(0.85f, 1.15f);
        const float gain = pick.Range(0.12f, 0.2f);
        switch (g % 3) {
        case 0: // tweet-tweet-tweet
            for (int i = 0; i < 3; ++i) Chirp(t, at + 0.13 * i, 3400 * k, 4300 * k, 0.06, gain);
            break;
        case 1: // tee-oo
            Chirp(t, at, 4200 * k, 4000 * k, 0.1, gain);
            Chirp(t, at + 0.14, 3000 * k, 2700 * k, 0.16, gain * 0.8f);
            break;
        default: // a quick trill
            for (int i = 0; i < 6; ++i) Chirp(t, at + 0.055 * i, 5000 * k, 4200 * k, 0.04, gain * 0.7f, 40);
            break;
        }
    }
}

// Two bands of noise read by sample index, each through its own filter, in one pass so that the
// two filters' chains overlap. Noise by index repeats with the loop, and the warm-up on the loop's
// end carries the filter states over the seam. `a` goes into the track, `b` into `second`.
template <class FilterA, class FilterB>
void TwoNoises(Track& t, std::vector<float>& second, FilterA&& a, FilterB&& b) {
    second.assign(t.samples().size(), 0.f);
    RunOver(t, kRate / 2, [&](float, int i) {
        const auto u = static_cast<std::uint32_t>(i);
        second[static_cast<size_t>(i)] = b(IndexNoise(2, u), i);
        return a(IndexNoise(1, u), i);
    });
}

void Forest(Track& t) {
    std::vector<float>& s = t.samples();
    const int n = t.size();
    // Wind below, and leaves: a brighter rustle that comes and goes with the gusts. One-pole stages
    // are enough for noise and cost a third of a state-variable filter.
    OnePole wind1(450), wind2(450), leafLow(4500), leafHigh(1800);
    std::vector<float> leaves;
    TwoNoises(
        t, leaves, [&](float x, int) { return wind2.Low(wind1.Low(x)) * 2; },
        [&](float x, int) { return leafHigh.High(leafLow.Low(x)); });
    const LoopCurve gust(n, [](double u) { return 0.55f + 0.25f * LoopSine(u, 2) + 0.15f * LoopSine(u, 3, 0.2); });
    const LoopCurve leaf(n, [](double u) {
        float v = LoopSine(u, 5);
        return v > 0 ? v * v * 0.3f : 0.f;
    });
    for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] =
            s[static_cast<size_t>(i)] * gust.At(i) + leaves[static_cast<size_t>(i)] * leaf.At(i);
    Birds(t);
    // The far side of the clearing answers: one echo is enough among the trees, and much cheaper
    // than a reverb over the whole loop.
    Echo(t, {0.23f, 0.3f, 0.3f});
}

void Ice(Track& t) {
    std::vector<float>& s = t.samples();
    const int n = t.size();
    // The whistle: a narrow band of noise whose pitch wanders slowly; under it a low rumble.
    Svf whistle(800, 3), low(180, 0.6f);
    std::vector<float> rumble;
    TwoNoises(
        t, rumble,
        [&whistle, n](float x, int i) {
            if (i % 32 == 0) {
                // The wandering pitch: two slow turns and five faster ones a loop.
                double u = static_cast<double>(i) / n;
                whistle.Set(800 * std::exp2(0.7f * LoopSine(u, 2) + 0.3f * LoopSine(u, 5, 0.2)), 3);
            }
            return whistle.Run(x).band;
        },
        [&low](float x, int) { return low.Run(x).low; });
    const LoopCurve swell(n, [](double u) { return 0.6f + 0.3f * LoopSine(u, 3); });
    for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] = s[static_cast<size_t>(i)] * swell.At(i) + rumble[static_cast<size_t>(i)] * 1.5f;
    // Chimes of ice: a high pentatonic, so any two sound well together. Each pitch is drawn once.
    const float notes[] = {88, 91, 93, 95, 98, 100};
    Noise pick(9);
    NoteCache cache;
    for (int c = 0; c < 9; ++c) {
        double at = (c + pick.Range(0.1f, 0.9f)) * kLoopSec / 9;
        float note = notes[static_cast<int>(pick.Range(0, 5.99f))];
        cache.Play(t, {0, note, 0, 0}, at, pick.Range(0.08f, 0.16f), 3.0, [note](Track& at0) {
            Bell(at0, {0, MidiHz(note), 0.05, 1}, 0.9f);
        });
    }
    Reverb(t, {0.85f, 0.4f, 0.4f});
}

} // namespace

void AddAmbienceClips(std::vector<SoundKitClip>& kit) {
    kit.push_back(MakeLoop("ambience_forest", kLoopSec, kAmbiencePeak, Forest));
    kit.push_back(MakeLoop("ambience_ice", kLoopSec, kAmbiencePeak, Ice));
}

} // namespace content
