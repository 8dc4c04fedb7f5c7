/*
 * Checks the generated sounds by their samples: names, lengths, loudness, loop joins,
 * repeatability and how far variants differ. Kit() makes the clips on first use, and the tests
 * that measure samples share that one read-only set, so none of them depends on another having
 * run. The last test goes through the asset registry instead, with services of its own installed
 * for the time it runs.
 */
#include "content/sound/sound_kit.h"

#include "engine/log_sink.h"
#include "platform/assets.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Every clip the game plays, and whether it loops.
const std::map<std::string, bool> kExpected = {
    {"coin1", false},       {"coin2", false},        {"coin3", false},       {"coin4", false},
    {"bounce", false},      {"break", false},        {"pad_boost", false},   {"key", false},
    {"gameover1", false},   {"gameover2", false},    {"gameover3", false},   {"button", false},
    {"level_won", false},   {"impact", false},       {"splash", false},      {"laser", true},
    {"turret_shot", false}, {"daily_reward", false}, {"splash_logo", false}, {"ambience_forest", true},
    {"ambience_ice", true}, {"music_menu", true},
};

// Keeps the clip beside its samples, so that a test can call the generator again and compare.
struct Made {
    content::SoundKitClip kit;
    std::vector<float> samples;
};

// The kit, generated once for all tests of this file.
const std::vector<Made>& Kit() {
    // A function-local static is built once, by whichever test calls first, and is const, so no
    // test can change what the next one sees.
    static const std::vector<Made> made = [] {
        std::vector<Made> out;
        for (content::SoundKitClip& c : content::MakeSoundKit()) {
            Made m{std::move(c), {}};
            // The generator is called through m, because c has been moved from by now.
            m.kit.clip.generate(m.samples);
            out.push_back(std::move(m));
        }
        return out;
    }();
    return made;
}

float Rms(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// |x[i+1] - 2 x[i] + x[i-1]|: how sharply the wave bends at i. A seam shows as a bend far sharper
// than the clip makes anywhere else.
float Bend(const std::vector<float>& x, size_t i) {
    const size_t n = x.size();
    // The indices wrap, so the first sample's neighbour is the last one, as in looped playback.
    // Adding n before subtracting 1 keeps the unsigned index from going below zero. An even ramp
    // 0.1, 0.2, 0.3 bends by 0; a jump 0, 0, 0.5 bends by 0.5.
    return std::abs(x[(i + 1) % n] - 2 * x[i] + x[(i + n - 1) % n]);
}

TEST(SoundKit, HasEveryClipOfTheGameOnce) {
    std::set<std::string> names;
    for (const Made& m : Kit()) {
        EXPECT_TRUE(names.insert(m.kit.clip.name).second) << "twice: " << m.kit.clip.name;
        auto it = kExpected.find(m.kit.clip.name);
        if (it == kExpected.end()) {
            ADD_FAILURE() << "not a clip of the game: " << m.kit.clip.name;
            // There is no table entry to compare the loop flag with, and it->second would read
            // past the end.
            continue;
        }
        EXPECT_EQ(m.kit.isLoop, it->second) << m.kit.clip.name;
    }
    // The loop above finds extra and repeated names; this one finds those that never came.
    for (const auto& [name, loop] : kExpected) EXPECT_TRUE(names.count(name)) << "missing: " << name;
}

TEST(SoundKit, EveryClipIsItsLengthCleanAndAudible) {
    for (const Made& m : Kit()) {
        const platform::AudioClip& c = m.kit.clip;
        const std::vector<float>& s = m.samples;
        SCOPED_TRACE(c.name);
        ASSERT_EQ(static_cast<long>(s.size()), std::lround(c.lengthSec * platform::AudioClip::kSampleRate));
        ASSERT_FALSE(s.empty());
        double sum = 0;
        float peak = 0;
        for (float v : s) {
            // Has to come before the peak: std::max(peak, NaN) keeps the old peak, so a NaN would
            // slip by there.
            ASSERT_TRUE(std::isfinite(v));
            sum += v;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 0.9f) << "room left for the mixer";
        EXPECT_GE(peak, 0.2f) << "too quiet to hear beside the others";
        // A single loud click can pass the peak check, but hardly raises the level of the whole
        // clip.
        EXPECT_GT(Rms(s, 0, s.size()), 0.02f);
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.002) << "DC offset";
        // Loops are exempt, as they may join in the middle of a wave; their ends are tested for a
        // seam instead.
        if (!m.kit.isLoop) {
            EXPECT_LT(std::abs(s.front()), 1e-3f) << "a one-shot starts at zero";
            EXPECT_LT(std::abs(s.back()), 1e-3f) << "a one-shot ends at zero";
        }
    }
}

TEST(SoundKit, LoopsJoinWithoutASeam) {
    for (const Made& m : Kit()) {
        if (!m.kit.isLoop) continue;
        const std::vector<float>& s = m.samples;
        SCOPED_TRACE(m.kit.clip.name);
        // The two samples each side of the join bend no more than the clip bends at its sharpest
        // thousandth: a jump or a kink at the join would stand far above that.
        std::vector<float> bends;
        // Leaves out the two samples at each end, so that the join cannot raise the limit it is
        // measured against.
        for (size_t i = 2; i + 2 < s.size(); ++i) bends.push_back(Bend(s, i));
        // For 44100 samples there are 44096 bends and the index is 44051, which leaves 44 places
        // for sharper ones.
        auto at = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000);
        // Puts into *at the value a full sort would put there, without sorting the rest.
        std::nth_element(bends.begin(), at, bends.end());
        EXPECT_LE(Bend(s, 0), *at);
        EXPECT_LE(Bend(s, s.size() - 1), *at);
        // Nor does the sound fade toward the join.
        const size_t edge = 441; // 10 ms
        const float level = Rms(s, 0, s.size());
        EXPECT_GT(Rms(s, 0, edge), 0.2f * level);
        EXPECT_GT(Rms(s, s.size() - edge, s.size()), 0.2f * level);
    }
}

TEST(SoundKit, ClipsComeOutTheSameEveryTime) {
    for (const Made& m : Kit()) {
        SCOPED_TRACE(m.kit.clip.name);
        std::vector<float> again;
        m.kit.clip.generate(again);
        // Compared exactly, with no tolerance: a generator that carried random state from one call
        // to the next would fail here.
        EXPECT_TRUE(again == m.samples);
    }
}

TEST(SoundKit, VariantsOfOneSoundDiffer) {
    const std::vector<std::vector<std::string>> families = {{"coin1", "coin2", "coin3", "coin4"},
                                                            {"gameover1", "gameover2", "gameover3"}};
    auto find = [](const std::string& name) -> const std::vector<float>& {
        for (const Made& m : Kit())
            if (m.kit.clip.name == name) return m.samples;
        // The lambda returns a reference, so an unknown name needs an empty vector that outlives
        // the call. The length check below then fails for it.
        static const std::vector<float> none;
        return none;
    };
    // Each pair is compared once, as b starts after a: six pairs of coins and three of game-over
    // sounds.
    for (const auto& family : families)
        for (size_t a = 0; a < family.size(); ++a)
            for (size_t b = a + 1; b < family.size(); ++b) {
                const auto& x = find(family[a]);
                const auto& y = find(family[b]);
                // Clips may differ in length; only the part both have is compared.
                size_t n = std::min(x.size(), y.size());
                ASSERT_GT(n, 0u);
                double xy = 0, xx = 0, yy = 0;
                for (size_t i = 0; i < n; ++i) {
                    xy += static_cast<double>(x[i]) * y[i];
                    xx += static_cast<double>(x[i]) * x[i];
                    yy += static_cast<double>(y[i]) * y[i];
                }
                // This is the normalized correlation: 1 for the same wave, near 0 for unrelated
                // ones. Volume drops out, as a half-loud copy gives 0.5 / sqrt(1 * 0.25) = 1, and
                // the absolute value makes an inverted copy count as the same.
                EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.8) << family[a] << " sounds like " << family[b];
            }
}

TEST(SoundKit, RegisterSoundsAddsEveryClipOnce) {
    engine::CaptureLog log;
    platform::Services services;
    services.log = &log;
    platform::InstallServices(services);
    content::RegisterSounds();
    content::RegisterSounds();
    for (const auto& [name, loop] : kExpected) {
        const platform::AudioClip* c = platform::Assets::FindClip(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->lengthSec, 0) << name;
        EXPECT_TRUE(c->generate) << name;
    }
    EXPECT_TRUE(log.lines().empty()) << "a second call adds nothing, so nothing is added twice";
    // The installed services point at the local log, so they are replaced before it goes out of
    // scope.
    platform::InstallServices({});
}

} // namespace
