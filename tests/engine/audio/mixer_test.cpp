/*
 * Checks the software mixer by pulling frames from it and measuring the result: the level as a
 * root mean square, the jump between neighbouring samples and the length of the audible part.
 * Tests start voices, change them through the number StartVoice returned, and then mix. Sound
 * moves on as frames are mixed, so a fade or the end of a clip needs enough frames before it can
 * be checked. Further tests cover the voice limit, the making of clip samples, 16-bit output and
 * use from two threads.
 */
#include "engine/audio/mixer.h"

#include "engine/log_sink.h"
#include "platform/services.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

using engine::Mixer;
using platform::AudioClip;

namespace {

constexpr int kRate = Mixer::kSampleRate;

// A sine of constant amplitude; `cycles` whole periods make it loop without a seam.
AudioClip Tone(const char* name, float lengthSec, float amplitude, float hz = 441) {
    AudioClip c;
    c.name = name;
    c.lengthSec = lengthSec;
    // Captured by value, because the generator is called after Tone has returned.
    c.generate = [lengthSec, amplitude, hz](std::vector<float>& out) {
        // Rounded rather than cut off, since a float length times the rate can land just below the
        // whole number and lose a sample.
        out.resize(static_cast<size_t>(std::lround(lengthSec * kRate)));
        // The phase is computed from the index in double each time, so no error builds up along
        // the clip.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] =
                amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    };
    return c;
}

// The left channel of `frames` mixed frames (the right one is checked to be the same).
std::vector<float> MixMono(Mixer& m, int frames) {
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    // Mix counts in frames, and each frame is two neighbouring values, left and right. Calling it
    // again continues the sound where the last block ended.
    m.Mix(stereo.data(), frames);
    std::vector<float> mono(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        mono[i] = stereo[2 * i];
    }
    return mono;
}

// Root mean square over [from, to), which must not be empty because the sum is divided by its
// length. A sine of amplitude a gives a / sqrt(2), the form used for the expected levels below.
float Rms(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// The largest jump between neighbouring samples, which is how a click shows up. Fewer than two
// samples give 0.
float MaxStep(const std::vector<float>& x) {
    float worst = 0;
    for (size_t i = 1; i < x.size(); ++i) worst = std::max(worst, std::abs(x[i] - x[i - 1]));
    return worst;
}

// First and one past the last sample louder than a faint threshold.
std::pair<size_t, size_t> AudibleSpan(const std::vector<float>& x) {
    // If nothing is audible, these starting values are returned, so first is then x.size() and
    // last is 0.
    size_t first = x.size(), last = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::abs(x[i]) > 1e-4f) {
            first = std::min(first, i);
            last = i + 1;
        }
    return {first, last};
}

class MixerTest : public ::testing::Test {
protected:
    MixerTest() {
        platform::Services s;
        s.log = &log;
        platform::InstallServices(s);
    }
    // The destructor body runs before the members are destroyed, so the services let go of log
    // while it still exists.
    ~MixerTest() override { platform::InstallServices({}); }

    engine::CaptureLog log;
    Mixer mixer;
};

TEST_F(MixerTest, VoiceLastsTheClipOverPitchAtItsVolume) {
    struct Case {
        float volume;
        float pitch;
    };
    const Case cases[] = {{0.5f, 1.1f}, {1, 1}, {0.25f, 2}, {0.8f, 0.5f}, {0.5f, 0.9f}};
    const AudioClip clip = Tone("tone", 0.2f, 0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pitch " << c.pitch);
        Mixer m;
        int voice = m.StartVoice(clip, c.volume, c.pitch, false);
        ASSERT_GT(voice, 0);
        // Half a second is 22050 frames, enough for the longest case: 0.2 s at pitch 0.5 takes
        // 17640 frames.
        std::vector<float> out = MixMono(m, kRate / 2);
        auto [first, last] = AudibleSpan(out);
        const double expected = 0.2 * kRate / c.pitch;
        // The tone's own first sample is 0, so the audible part may begin slightly late. The
        // length gets a few frames of tolerance for the same reason at both ends.
        EXPECT_LE(first, 2u);
        EXPECT_NEAR(static_cast<double>(last - first), expected, 3.0);
        // Away from the fades the level is the clip's level times the volume.
        size_t margin = 2 * Mixer::kFadeFrames;
        EXPECT_NEAR(Rms(out, first + margin, last - margin), c.volume * 0.6f / std::sqrt(2.f), 0.01f * c.volume);
        EXPECT_FALSE(m.IsVoicePlaying(voice)) << "a clip that played out is over";
        EXPECT_EQ(m.GetSoundingVoiceCount(), 0);
    }
}

TEST_F(MixerTest, LoopPlaysOnWithoutGapsOrSeams) {
    // 0.05 s of 441 Hz is 22.05 periods: the clip's own seam is smoothed by interpolation only.
    const AudioClip clip = Tone("loop", 0.05f, 0.5f, 440);
    int voice = mixer.StartVoice(clip, 1, 1.3f, true);
    // One second at pitch 1.3 reads 57330 samples from a clip of 2205, so the loop goes round
    // about 26 times.
    std::vector<float> out = MixMono(mixer, kRate);
    EXPECT_TRUE(mixer.IsVoicePlaying(voice));
    EXPECT_NEAR(Rms(out, kRate / 2, kRate), 0.5f / std::sqrt(2.f), 0.01f);
    // A gap would show as a run of silence; the seam of a 440 Hz tone cut at 22 periods is small.
    int silentRun = 0, longest = 0;
    for (float v : out) {
        // Near a zero crossing this tone moves about 0.04 per sample, so a crossing alone gives a
        // run of about one quiet sample and stays below the limit.
        silentRun = std::abs(v) < 1e-3f ? silentRun + 1 : 0;
        longest = std::max(longest, silentRun);
    }
    EXPECT_LT(longest, 3);
}

TEST_F(MixerTest, ChangesRampWithoutClicks) {
    // A 440 Hz tone at 0.5 moves at most 0.5 × 2π × 440 / 44100 ≈ 0.031 per sample; a click is a jump
    // far above that.
    const float kClick = 0.05f;
    enum class Change { Stop, VolumeDown, ListenerOff, VolumeUp };
    struct Case {
        Change change;
        float levelAfter; // RMS once the ramp is over
        bool playingAfter;
    };
    const Case cases[] = {{Change::Stop, 0, false},
                          {Change::VolumeDown, 0, true},
                          {Change::ListenerOff, 0, true},
                          {Change::VolumeUp, 0.5f / std::sqrt(2.f), true}};
    const AudioClip clip = Tone("hum", 1.0f, 0.5f, 440);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        Mixer m;
        // Raising the volume needs a silent start; the other changes start from full volume and
        // fall.
        int voice = m.StartVoice(clip, c.change == Change::VolumeUp ? 0.f : 1.f, 1, true);
        std::vector<float> out = MixMono(m, 1000);
        switch (c.change) {
        case Change::Stop: m.StopVoice(voice); break;
        case Change::VolumeDown: m.SetVoice(voice, 0, 1); break;
        case Change::ListenerOff: m.SetListenerVolume(0); break;
        case Change::VolumeUp: m.SetVoice(voice, 1, 1); break;
        }
        EXPECT_EQ(m.IsVoicePlaying(voice), c.playingAfter) << "a stopped voice counts as stopped at once";
        std::vector<float> after = MixMono(m, 4000);
        // Joined into one signal, so that MaxStep also sees the step across the border where the
        // change was made.
        out.insert(out.end(), after.begin(), after.end());
        EXPECT_LT(MaxStep(out), kClick);
        // The change comes at frame 1000, and measuring begins after the fade, whose in-between
        // levels would spoil the average.
        EXPECT_NEAR(Rms(out, 1000 + Mixer::kFadeFrames + 1, out.size()), c.levelAfter, 0.005f);
    }
}

TEST_F(MixerTest, ListenerVolumeScalesEveryVoice) {
    const AudioClip clip = Tone("hum", 1.0f, 0.5f, 440);
    mixer.StartVoice(clip, 1, 1, true);
    mixer.StartVoice(clip, 0.5f, 1, true);
    mixer.SetListenerVolume(0);
    // Lets the fade to 0 finish, so that the next block can be required to be exactly 0.
    MixMono(mixer, Mixer::kFadeFrames + 1);
    std::vector<float> silent = MixMono(mixer, 2000);
    EXPECT_EQ(Rms(silent, 0, silent.size()), 0.f);
    EXPECT_EQ(mixer.GetSoundingVoiceCount(), 2) << "a silent listener does not stop the voices";

    mixer.SetListenerVolume(0.5f);
    MixMono(mixer, Mixer::kFadeFrames + 1);
    std::vector<float> half = MixMono(mixer, 4410);
    // Both voices started together and run in step, so their amplitudes add up: (1 + 0.5) * 0.5 =
    // 0.75, halved by the listener to 0.375, an RMS of about 0.265. The 4410 frames hold 44 whole
    // periods, so the average is not skewed.
    EXPECT_NEAR(Rms(half, 0, half.size()), 0.5f * 1.5f * 0.5f / std::sqrt(2.f), 0.005f);
}

TEST_F(MixerTest, OldestVoiceIsStolenAtTheLimit) {
    const AudioClip clip = Tone("hum", 1.0f, 0.01f, 440);
    std::vector<int> voices;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) voices.push_back(mixer.StartVoice(clip, 1, 1, true));
    for (int v : voices) EXPECT_TRUE(mixer.IsVoicePlaying(v));

    int newest = mixer.StartVoice(clip, 1, 1, true);
    EXPECT_FALSE(mixer.IsVoicePlaying(voices[0])) << "the first started is stolen";
    EXPECT_TRUE(mixer.IsVoicePlaying(voices[1]));
    EXPECT_TRUE(mixer.IsVoicePlaying(newest));
    EXPECT_EQ(mixer.GetSoundingVoiceCount(), Mixer::kMaxVoices + 1) << "the stolen one fades out";
    MixMono(mixer, Mixer::kFadeFrames + 1);
    EXPECT_EQ(mixer.GetSoundingVoiceCount(), Mixer::kMaxVoices);

    // Far more starts than slots, with no mixing between them: the newest ones are the ones heard.
    for (int i = 0; i < 200; ++i) voices.push_back(mixer.StartVoice(clip, 1, 1, true));
    // True for the last kMaxVoices entries: with 3 slots and 10 voices, indexes 7 to 9 would play.
    // Adding on the left avoids an unsigned subtraction. The voice held in newest is not in this
    // list.
    for (size_t i = 0; i < voices.size(); ++i)
        EXPECT_EQ(mixer.IsVoicePlaying(voices[i]), i + Mixer::kMaxVoices >= voices.size()) << i;
}

TEST_F(MixerTest, ClipIsMadeOnceAndCheckedOnFirstUse) {
    int made = 0;
    AudioClip counted = Tone("counted", 0.1f, 0.5f);
    // A copy of the first generator; calling counted.generate inside its replacement would recurse
    // without end.
    auto inner = counted.generate;
    counted.generate = [&made, inner](std::vector<float>& out) {
        ++made;
        inner(out);
    };
    mixer.StartVoice(counted, 1, 1, false);
    mixer.StartVoice(counted, 1, 1, false);
    EXPECT_EQ(made, 1);

    AudioClip shortClip{"short", 0.1f, [](std::vector<float>& out) { out.assign(100, 0.25f); }};
    EXPECT_EQ(mixer.Samples(shortClip).size(), 4410u) << "padded to its length";
    EXPECT_TRUE(log.Contains("clip 'short' made 100 samples, expected 4410; using 4410"));

    AudioClip broken{"broken", 0.01f, [](std::vector<float>& out) {
                         // 441 samples are exactly 0.01 s, so the length is right and only the
                         // values need correcting.
                         out.assign(441, 3.f);
                         out[7] = std::nanf("");
                     }};
    const std::vector<float>& s = mixer.Samples(broken);
    EXPECT_EQ(s[0], 1.f) << "clamped";
    EXPECT_EQ(s[7], 0.f) << "not a number becomes silence";

    AudioClip none{"none", 0.5f, nullptr};
    // A clip without samples gets no voice, and -1 says so. The last check of this test passes
    // that number back in, and it must simply count as not playing.
    EXPECT_EQ(mixer.StartVoice(none, 1, 1, false), -1);
    EXPECT_EQ(mixer.StartVoice(none, 1, 1, false), -1);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](auto& l) { return l.message == "clip 'none' has no generator; it stays silent"; }),
              1)
        << "one warning per clip, not per play";
    EXPECT_FALSE(mixer.IsVoicePlaying(-1));
}

TEST_F(MixerTest, Int16OutputFollowsTheFloatMix) {
    const AudioClip clip = Tone("hum", 1.0f, 0.5f, 440);
    // Two mixers with the same voice, because mixing moves the sound on and a second call on one
    // mixer would return the next stretch.
    Mixer a, b;
    a.StartVoice(clip, 0.7f, 1.2f, true);
    b.StartVoice(clip, 0.7f, 1.2f, true);
    std::vector<float> f(2 * 3000);
    std::vector<std::int16_t> s(2 * 3000);
    a.Mix(f.data(), 3000);
    b.Mix(s.data(), 3000);
    for (size_t i = 0; i < f.size(); ++i) ASSERT_NEAR(s[i], f[i] * 32767.f, 1.0f) << i;
}

TEST_F(MixerTest, LoudMixIsClampedNotWrapped) {
    const AudioClip clip = Tone("loud", 0.5f, 0.9f, 100);
    for (int i = 0; i < 4; ++i) mixer.StartVoice(clip, 1, 1, true);
    std::vector<std::int16_t> s(2 * 4000);
    // The four equal tones add up to a peak of 3.6, far beyond full scale. 4000 frames hold about
    // nine periods, so both the upper and the lower limit are reached.
    mixer.Mix(s.data(), 4000);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 32767);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), -32767);
}

TEST_F(MixerTest, DeviceThreadAndMainLoopShareTheMixer) {
    const AudioClip clip = Tone("hum", 0.05f, 0.3f, 440);
    std::atomic<bool> done = false;
    // The thread only sets a flag; the expectation itself runs on the main thread after the join.
    std::atomic<bool> bad = false;
    std::thread device([&] {
        std::vector<float> buffer(2 * 256);
        while (!done) {
            mixer.Mix(buffer.data(), 256);
            // The range test is negated as a whole, so a NaN, which fails both comparisons, is
            // caught as well.
            for (float v : buffer)
                if (!(v >= -1 && v <= 1)) bad = true;
        }
    });
    for (int i = 0; i < 300; ++i) {
        int v = mixer.StartVoice(clip, 0.5f, 0.5f + (i % 7) * 0.2f, i % 3 == 0);
        // The numbers below v may belong to a voice that is playing, has ended or was never
        // started, and the mixer has to accept them all while the other thread mixes.
        mixer.SetVoice(v - 1, 0.2f, 1.5f);
        if (i % 5 == 0) mixer.StopVoice(v - 2);
        mixer.IsVoicePlaying(v);
    }
    done = true;
    device.join();
    EXPECT_FALSE(bad);
    // A stolen voice still counts while it fades out, hence the allowance above kMaxVoices.
    EXPECT_LE(mixer.GetSoundingVoiceCount(), Mixer::kMaxVoices + 8);
}

} // namespace
