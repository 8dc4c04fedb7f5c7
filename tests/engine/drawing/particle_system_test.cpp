/*
 * Runs one particle effect at a time and checks how many particles live, how they move and when
 * the effect counts as playing or alive. Make loads a scene with a single ParticleSystem, and
 * Frames moves it on in steps of a sixtieth of a second. Expected counts therefore follow from the
 * number of frames, the emission rate, the duration and the lifetime.
 */
#include "support/runtime_fixture.h"

#include "platform/particles.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"

#include <vector>

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

class ParticleTest : public RuntimeFixture {
protected:
    ParticleSystem* Make(ParticleSettings settings, Vector3 at = {}) {
        ParticleSystem* ps = nullptr;
        LoadScene("S", [&](Scene& s) {
            GameObject* o = s.CreateObject("Effect");
            o->SetLocalPosition(at);
            ps = o->AddComponent<ParticleSystem>();
            // The settings are written while the scene is still being built, so an effect that
            // plays on awake already starts with them.
            ps->settings = settings;
        });
        return ps;
    }
};

TEST_F(ParticleTest, PlayOnAwakeBurstsUpToCapacity) {
    struct Case {
        int burst, maxParticles;
        bool playOnAwake;
        size_t expected;
    };
    // The burst is cut to the capacity: 10 into 4 leaves 4. No frame runs before the check, so the
    // burst has to happen during loading. A burst of zero still leaves the effect playing.
    const Case cases[] = {{10, 64, true, 10}, {10, 4, true, 4}, {10, 64, false, 0}, {0, 64, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.burst << " into " << c.maxParticles);
        ParticleSettings s;
        s.burstCount = c.burst;
        s.maxParticles = c.maxParticles;
        s.playOnAwake = c.playOnAwake;
        ParticleSystem* ps = Make(s);
        EXPECT_EQ(ps->particles().size(), c.expected);
        EXPECT_EQ(ps->isPlaying(), c.playOnAwake);
    }
}

TEST_F(ParticleTest, ParticlesStartAtTheObjectAndFollowTheirSettings) {
    ParticleSettings s;
    s.burstCount = 50;
    s.speedMin = 1;
    s.speedMax = 2;
    s.directionDeg = 90;
    // The spread is the full angle, so directions lie up to 30 degrees to either side of 90. The
    // cosine of 30 degrees is 0.866, the smallest upward share of the speed.
    s.spreadDeg = 60;
    s.emitRadius = 0.5f;
    ParticleSystem* ps = Make(s, {3, 4, 0});
    for (const Particle& p : ps->particles()) {
        EXPECT_LE(Vector2::Distance(p.position, {3, 4}), 0.5f + 1e-5f);
        float speed = p.velocity.Length();
        EXPECT_GE(speed, 1 - 1e-5f);
        EXPECT_LE(speed, 2 + 1e-5f);
        // Within 30 degrees of straight up.
        EXPECT_GE(p.velocity.y, speed * 0.866f - 1e-4f);
    }
}

TEST_F(ParticleTest, StopLetsLivingParticlesFadeOut) {
    ParticleSettings s;
    s.burstCount = 5;
    s.ratePerSec = 60;
    s.looping = true;
    s.lifetimeSec = 0.5f;
    ParticleSystem* ps = Make(s);
    Frames(10);
    size_t living = ps->particles().size();
    // More than the burst of 5 proves that the rate has added particles, and none can have died
    // within 10 frames of a 30-frame life.
    EXPECT_GT(living, 5u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isAlive());
    Frames(1);
    EXPECT_LE(ps->particles().size(), living); // no new ones
    // With the frame before it this makes 31 frames since Stop, just longer than the lifetime, so
    // even the youngest particle is gone.
    Frames(30);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleTest, RateEmitsForTheDurationThenStops) {
    ParticleSettings s;
    s.burstCount = 0;
    s.ratePerSec = 30;
    s.durationSec = 1;
    // Longer than the whole test, so the count shows everything emitted so far: 30 a second gives
    // 15 after half a second and 30 after the full duration. The margin of 1 covers rounding at
    // frame borders.
    s.lifetimeSec = 5;
    s.maxParticles = 100;
    ParticleSystem* ps = Make(s);
    Frames(30);
    EXPECT_NEAR(static_cast<int>(ps->particles().size()), 15, 1);
    Frames(40);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_NEAR(static_cast<int>(ps->particles().size()), 30, 1);
}

TEST_F(ParticleTest, LoopingEffectBurstsEveryTurn) {
    ParticleSettings s;
    s.burstCount = 4;
    s.durationSec = 0.5f;
    s.looping = true;
    s.lifetimeSec = 10;
    ParticleSystem* ps = Make(s);
    // 70 frames are about 1.17 seconds, with bursts at 0, 0.5 and 1. The long lifetime keeps all
    // three, so 3 * 4 = 12 remain.
    Frames(70); // a little over two turns
    EXPECT_EQ(ps->particles().size(), 12u);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, GravityPullsDownAndClearEmpties) {
    ParticleSettings s;
    s.burstCount = 3;
    s.speedMin = s.speedMax = 0;
    s.gravity = 10;
    s.lifetimeSec = 2;
    ParticleSystem* ps = Make(s);
    // One second at gravity 10 gives a speed of -10, with the particles still within their
    // lifetime of 2.
    Frames(60);
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.y, -10, 1e-3);
        EXPECT_LT(p.position.y, -4.5f); // about g t² / 2 = 5 with per-frame steps
    }
    ps->Clear();
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_TRUE(ps->isPlaying()); // Clear only removes particles
}

TEST_F(ParticleTest, ScaledEffectsFreezeWithTimeUnscaledOnesRunOn) {
    ParticleSettings s;
    s.burstCount = 2;
    s.lifetimeSec = 0.5f;
    ParticleSystem* ps = Make(s);
    runtime->time().SetTimeScale(0);
    // One second is twice the lifetime, so the particles survive only because scaled time stands
    // still. The flag set afterwards takes effect on the running effect.
    Frames(60);
    EXPECT_EQ(ps->particles().size(), 2u);
    ps->settings.useUnscaledTime = true;
    Frames(60);
    EXPECT_TRUE(ps->particles().empty());
}

TEST_F(ParticleTest, SameSettingsGiveTheSameParticlesAndLeaveTheGameRandomAlone) {
    ParticleSettings s;
    s.burstCount = 8;
    // A copy of the game's generator. Both give the same next number at the end only if the
    // effects drew nothing from the original.
    Random before = random;
    ParticleSystem* a = Make(s);
    Frames(5);
    // Copied by value, because the second Make loads another scene and the first effect should not
    // be read after that.
    std::vector<Particle> first = a->particles();
    ParticleSystem* b = Make(s);
    Frames(5);
    ASSERT_EQ(b->particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(b->particles()[i].position, first[i].position);
        EXPECT_EQ(b->particles()[i].velocity, first[i].velocity);
    }
    EXPECT_EQ(random.Next(), before.Next());
}

} // namespace
