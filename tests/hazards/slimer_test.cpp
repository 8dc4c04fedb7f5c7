// The slimer fires when its animation says; its shots kill, burst on slime boxes and frames, and
// fade and go on real time.

#include "hazards/hazard_fixture.h"
#include "hazards/slimer.h"
#include "hazards/slimer_bullet.h"
#include "platform/animator.h"

namespace {

using testing_support::HazardFixture;

// Lets a slimer fire in a level with shot gravity off, then follows the one shot through flight,
// burst, fade and removal. Build() only fills the level, so a test can still add boxes or frames
// before Begin(). Shots are reached through the slimer that fired them, and the tests that wait
// for a removal keep a Ref, which turns false once the object is gone.
class SlimerTest : public HazardFixture {
protected:
    hazards::slimer* Slimer() { return Placed("Slimer")->GetComponent<hazards::slimer>(); }
    // Null until the first shot, which the tests use to prove that nothing was fired early.
    platform::GameObject* Shot() { return Slimer() ? Slimer()->lastShot() : nullptr; }
    void Build(bool rightDirection) {
        AddKind("slimer", {0, 3}, {{"attackEverySec", 1.0}, {"shotGravity", 0.0}, {"rightDirection", rightDirection}});
        AddPlayer({-9, -6});
    }
};

TEST_F(SlimerTest, FiresOnItsAnimationAlongItsDirection) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        UseScreen(1280, 720);
        SetUp();
        Build(right);
        Begin();
        Frames(55);
        EXPECT_EQ(Shot(), nullptr);
        // With one second between attacks the shot must appear between frames 56 and 65.
        Frames(10);
        ASSERT_NE(Shot(), nullptr);
        float x = Shot()->GetPosition().x;
        Frames(30);
        // 100 over one 0.02 s step on 0.5 kg: 4 units per second.
        EXPECT_NEAR(Shot()->GetPosition().x - x, right ? 2.f : -2.f, 0.1f);
    }
}

TEST_F(SlimerTest, ShotOnTheCharacterVanishesAtOnce) {
    AddFloor();
    AddKind("slimer", {-3, 0.44f}, {{"attackEverySec", 0.6}, {"shotGravity", 0.0}});
    AddPlayer({0, 0.45f});
    Begin();
    // About 36 frames of waiting plus 45 for 3 units at 4 units per second come to 81, just inside
    // the limit of 90.
    ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 90));
    auto* renderer = Shot()->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(renderer->color.a, 0.f);
}

TEST_F(SlimerTest, PreAreaFadesAfterTwoAndRemovesAfterFourRealSeconds) {
    Build(true);
    AddKind("slimeBoxPre", {1.5f, 3});
    AddKind("slimeBox", {4, 3});
    Begin();
    Frames(61);
    platform::Ref<platform::GameObject> shot = Shot();
    ASSERT_TRUE(shot);
    // The shrunken collider marks the burst. The result is not asserted here because the scale and
    // splash checks below fail if no burst came.
    RunUntil([&] { return shot->GetComponent<platform::CircleCollider2D>()->radius < 0.1f; }, 120);
    // Burst on the slime box: flat, splash shown.
    EXPECT_NEAR(shot->GetLocalScale().x, 0.3f, 1e-6f);
    EXPECT_TRUE(shot->FindChild("Slime")->activeSelf());
    // Real time runs on while play is held.
    core::Managers::Game()->isGameActive = false;
    auto* bullet = shot->GetComponent<hazards::SlimerBullet>();
    Frames(120);
    EXPECT_TRUE(bullet->isFading());
    // 120 + 150 frames are 4.5 real seconds, past the four-second removal. The raw bullet pointer
    // must not be used after this wait.
    Frames(150);
    EXPECT_FALSE(shot);
}

TEST_F(SlimerTest, ShotOnASolidFrameIsGoneAfterTwoPointThreeSeconds) {
    Build(true);
    AddBlock("Frame", "Frame", {2, 3}, {0.4f, 2});
    Begin();
    Frames(61);
    platform::Ref<platform::GameObject> shot = Shot();
    ASSERT_TRUE(RunUntil([&] { return shot && shot->GetLocalScale().x < 0.5f; }, 120));
    core::Managers::Game()->isGameActive = false;
    // 130 frames are 2.17 s and 145 are 2.42 s, so the two checks close in on 2.3 s from both
    // sides.
    Frames(130);
    EXPECT_TRUE(shot);
    Frames(15);
    EXPECT_FALSE(shot);
}

TEST_F(SlimerTest, IsExAnimationRemovesTheSlimer) {
    Build(true);
    Begin();
    Placed("Slimer")->GetComponent<platform::Animator>()->SetBool("isEx", true);
    Frames(40);
    EXPECT_EQ(Placed("Slimer"), nullptr);
}

} // namespace
