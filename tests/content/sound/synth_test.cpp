/*
 * Exercises the synthesizer's building blocks by rendering samples at kRate and measuring them:
 * zero crossings stand for pitch, peaks for filter gain, sums for centring and exact zeros for
 * silence. The helpers turn an oscillator or a filter into one measurable buffer or number. A
 * Track draws into the vector it is given, so the tests inspect that vector afterwards. Most
 * checks run over a table of cases, with a trace that names the failing one.
 */
#include "content/sound/synth.h"

#include "content/sound/instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace content::synth;

namespace {

// One second of an oscillator at `hz`.
template <class Osc>
std::vector<float> OneSecond(float hz, Osc osc) {
    std::vector<float> out(kRate);
    // Phase is counted in turns, so dt is the share of a turn covered by one sample.
    float t = 0, dt = hz / kRate;
    for (float& v : out) {
        v = osc(t, dt);
        // Wrapping at each step keeps the phase small; a growing float would lose precision and
        // let the pitch drift.
        t = Wrap(t + dt);
    }
    return out;
}

// Zero counts as non-negative, so -1, 0, 1 is one crossing, not two. A full cycle gives two
// crossings, and fewer than two samples give none.
int Crossings(const std::vector<float>& x) {
    int n = 0;
    for (size_t i = 1; i < x.size(); ++i) n += (x[i - 1] < 0) != (x[i] < 0);
    return n;
}

// The input sine has amplitude 1, so the output's peak is the gain itself. Only the second quarter
// of a second is measured, because the filter's start-up would distort the peak. A second-order
// low-pass set to 0.7071 also has a gain of 0.7071 at its cutoff, so both filters share one
// expectation there.
float Gain(float hz, float cutoff, bool svf) {
    OnePole one(cutoff);
    Svf two(cutoff, 0.7071f);
    float peak = 0;
    for (int i = 0; i < kRate / 2; ++i) {
        float x = std::sin(2 * static_cast<float>(kPi) * hz * static_cast<float>(i) / kRate);
        float y = svf ? two.Run(x).low : one.Low(x);
        if (i > kRate / 4) peak = std::max(peak, std::abs(y));
    }
    return peak;
}

TEST(Synth, OscillatorsHoldTheirPitchAndRange) {
    struct Case {
        const char* name;
        float (*osc)(float, float);
        float bound; // a pulse is centred, so its long side reaches further
    };
    // The captureless lambdas give every oscillator the same (t, dt) signature, though sine and
    // triangle ignore dt. A pulse of 1 and -1 that is high for a quarter turn averages -0.5;
    // centring it moves the levels to 1.5 and -0.5, which the bound of 1.6 allows.
    const Case cases[] = {{"sine", [](float t, float) { return Sine(t); }, 1},
                          {"square", [](float t, float dt) { return Square(t, dt); }, 1.1f},
                          {"pulse", [](float t, float dt) { return Square(t, dt, 0.25f); }, 1.6f},
                          {"saw", [](float t, float dt) { return Saw(t, dt); }, 1.1f},
                          {"triangle", [](float t, float) { return Triangle(t); }, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x = OneSecond(441, c.osc);
        // 441 cycles cross zero twice each, giving 882; the margin of 2 covers the buffer's ends
        // and phase rounding.
        EXPECT_NEAR(Crossings(x), 882, 2);
        double sum = 0;
        for (float v : x) {
            ASSERT_LE(std::abs(v), c.bound);
            sum += v;
        }
        EXPECT_NEAR(sum / kRate, 0, 0.01) << "centred";
    }
    float worst = 0;
    for (int i = 0; i < 10000; ++i) {
        float t = static_cast<float>(i) / 10000;
        worst = std::max(worst, std::abs(Sine(t) - std::sin(2 * static_cast<float>(kPi) * t)));
    }
    EXPECT_LT(worst, 1e-5f) << "the sine table is as good as std::sin for sound";
    // A phase just below a whole turn wraps to 1 exactly in float: still the sine of 0.
    EXPECT_NEAR(Sine(-1e-9f), 0, 1e-5f);
    // 3.25 turns is a quarter turn after whole turns are dropped, where a sine peaks at 1.
    EXPECT_NEAR(Sine(3.25f), 1, 1e-5f);
}

TEST(Synth, EnvelopeRisesDecaysAndEndsAtZero) {
    struct Case {
        Envelope env;
        double holdSec;
    };
    const Case cases[] = {{{0.01f, 0.1f, 0.5f, 0.05f}, 0.3},
                          {{0.001f, 0.02f, 0, 0.01f}, 0.05},
                          {{0.05f, 0.1f, 0.8f, 0.1f}, 0.02}}; // released during the attack
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holdSec);
        EnvelopeRun run(c.env, c.holdSec);
        std::vector<float> x;
        // Reading 100 samples beyond the length shows that a finished envelope keeps returning
        // zero.
        for (int i = 0; i < run.length() + 100; ++i) x.push_back(run.Next());
        // The two durations are converted separately, as rounding their sum could differ by a
        // sample.
        EXPECT_EQ(run.length(), Samples(c.holdSec) + Samples(c.env.releaseSec));
        for (float v : x) ASSERT_TRUE(v >= 0 && v <= 1);
        // Starts one before the length: the note's last own sample must already be zero.
        for (size_t i = static_cast<size_t>(run.length()) - 1; i < x.size(); ++i) ASSERT_EQ(x[i], 0) << i;
        // The third case holds 0.02 s of a 0.05 s attack, so it never reaches full level and is
        // left out.
        if (c.env.attackSec < c.holdSec) {
            EXPECT_NEAR(x[static_cast<size_t>(Samples(c.env.attackSec)) - 1], 1, 1e-6);
            // Just before the release the level has settled near the sustain.
            float settled = x[static_cast<size_t>(Samples(c.holdSec)) - 1];
            // The level falls exponentially from 1 towards the sustain, with decaySec as time
            // constant. The first case gives 0.5 + 0.5 * exp(-0.29 / 0.1), about 0.53.
            float expected =
                c.env.sustain + (1 - c.env.sustain) * std::exp(-(c.holdSec - c.env.attackSec) / c.env.decaySec);
            EXPECT_NEAR(settled, expected, 0.01);
        }
    }
}

TEST(Synth, FiltersPassLowAndCutHigh) {
    for (bool svf : {false, true}) {
        SCOPED_TRACE(svf ? "state variable" : "one pole");
        EXPECT_NEAR(Gain(50, 1000, svf), 1, 0.01);
        // Ten times above the cutoff a one-pole filter still passes about 0.1, a second-order one
        // about 0.01, hence the two limits.
        EXPECT_LT(Gain(10000, 1000, svf), svf ? 0.02f : 0.15f);
        EXPECT_NEAR(Gain(1000, 1000, svf), 0.7071f, svf ? 0.02f : 0.1f) << "-3 dB at the cutoff";
    }
}

TEST(Synth, LoopTracksWrapWhatRunsPastTheEnd) {
    const float note[] = {1, 2, 3, 4};
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        std::vector<float> s(10, 0.f);
        Track t(s, loop);
        t.Mix(8.0 / kRate, note, 4, 0.5f);
        t.Mix(-1.0 / kRate, note, 2); // starts before the clip
        // At half gain the first note puts 0.5, 1, 1.5 and 2 on samples 8 to 11; a loop carries
        // the last two to samples 0 and 1. The second puts 1 on sample -1, which a loop carries to
        // sample 9, and 2 on sample 0. Without a loop, whatever falls outside is dropped.
        std::vector<float> expected = loop ? std::vector<float>{1.5f + 2, 2, 0, 0, 0, 0, 0, 0, 0.5f, 1.f + 1}
                                           : std::vector<float>{2, 0, 0, 0, 0, 0, 0, 0, 0.5f, 1};
        EXPECT_EQ(s, expected);
    }
}

TEST(Synth, EchoAndReverbOfALoopRingIntoItsStart) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        std::vector<float> s(kRate, 0.f);
        // A single impulse at 0.9 s makes each repeat readable as one sample: they fall at 1.15 s
        // and 1.4 s, past the one-second end, with heights 0.5 and 0.25.
        s[static_cast<size_t>(Samples(0.9))] = 1;
        Track t(s, loop);
        Echo(t, {0.25f, 0.5f, 0.5f});
        // The first repeat lands 0.15 s into the next pass of the loop.
        EXPECT_NEAR(s[static_cast<size_t>(Samples(0.15))], loop ? 0.5f : 0.f, 1e-6);
        EXPECT_NEAR(s[static_cast<size_t>(Samples(0.4))], loop ? 0.25f : 0.f, 1e-6);

        std::vector<float> r(kRate, 0.f);
        r[static_cast<size_t>(Samples(0.95))] = 1;
        Track rt(r, loop);
        Reverb(rt, {});
        float start = 0;
        for (int i = 0; i < Samples(0.1); ++i) start = std::max(start, std::abs(r[static_cast<size_t>(i)]));
        if (loop)
            EXPECT_GT(start, 1e-3f) << "the tail of the end is heard at the start";
        else
            EXPECT_EQ(start, 0);
    }
}

TEST(Synth, FinishingSetsThePeakAndClearsTheEnds) {
    std::vector<float> tone(kRate / 4);
    // 300 Hz for a quarter second is 75 whole cycles, so the sine averages out and the mean is the
    // 0.3 offset. The raw peak is already 0.8; once centred it is 0.5 and must be scaled up again.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f + 0.5f * Sine(static_cast<float>(i) * 300 / kRate);
    std::vector<float> shot = tone, loop = tone;
    FinishOneShot(shot, 0.8f);
    FinishLoop(loop, 0.8f);
    for (const auto* s : {&shot, &loop}) {
        float peak = 0;
        double sum = 0;
        for (float v : *s) {
            peak = std::max(peak, std::abs(v));
            sum += v;
        }
        EXPECT_FLOAT_EQ(peak, 0.8f);
        EXPECT_NEAR(sum / static_cast<double>(s->size()), 0, 2e-3) << "the 0.3 offset is gone";
    }
    EXPECT_EQ(shot.front(), 0);
    EXPECT_EQ(shot.back(), 0);
    float loopEnd = 0;
    for (size_t i = loop.size() - 441; i < loop.size(); ++i) loopEnd = std::max(loopEnd, std::abs(loop[i]));
    EXPECT_GT(loopEnd, 0.7f) << "a loop's end is not faded";
}

TEST(Synth, NoiseIsSeededAndSpread) {
    Noise a(3), b(3), c(4);
    double sum = 0, sq = 0;
    bool differs = false;
    for (int i = 0; i < 100000; ++i) {
        float x = a.Next();
        ASSERT_EQ(x, b.Next());
        // One differing sample is enough, since two seeds may agree by chance at some step.
        differs |= x != c.Next();
        ASSERT_TRUE(x >= -1 && x < 1);
        sum += x;
        sq += static_cast<double>(x) * x;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 100000, 0, 0.01);
    // The mean square of a uniform spread over -1..1 is 1/3; noise that only jumped between -1 and
    // 1 would have the same mean but give 1.
    EXPECT_NEAR(sq / 100000, 1.0 / 3, 0.01) << "uniform over -1..1";
}

TEST(Synth, InstrumentNotesStartAndEndQuietly) {
    // Every note starts from silence and ends at zero, so notes never click against each other.
    struct Case {
        const char* name;
        void (*draw)(Track&);
    };
    const Case cases[] = {
        {"mallet",
         [](Track& t) {
             Mallet(t, {0.01, 523, 0.2, 1});
         }},
        {"bell",
         [](Track& t) {
             Bell(t, {0.01, 1046, 0.05, 1}, 0.1f);
         }},
        {"pluck",
         [](Track& t) {
             Pluck(t, {0.01, 392, 0.1, 1});
         }},
        {"bass",
         [](Track& t) {
             Bass(t, {0.01, 110, 0.3, 1});
         }},
        {"kick", [](Track& t) { Kick(t, 0.01, 1); }},
        {"snare", [](Track& t) { Snare(t, 0.01, 1, 1); }},
        {"hat", [](Track& t) { Hat(t, 0.01, 1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> s(kRate, 0.f);
        Track t(s, false);
        c.draw(t);
        const size_t start = static_cast<size_t>(Samples(0.01));
        EXPECT_LT(std::abs(s[start]), 0.05f);
        // Stays 0 for a silent track, which then fails the check that the last sound comes after
        // the start.
        size_t last = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] != 0) last = i;
        EXPECT_GT(last, start) << "made a sound";
        // A note that still sounds on the last sample would have been cut off by the buffer, not
        // ended by itself.
        EXPECT_LT(last, s.size() - 1) << "ended within the second";
        EXPECT_LT(std::abs(s[last]), 0.02f) << "faded out, not cut";
    }
}

} // namespace
