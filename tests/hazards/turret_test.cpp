// Turrets count down on their picture and fire both ways after five seconds; a bullet stops on the
// character and is removed by anything else.

#include "hazards/bullet_script.h"
#include "hazards/hazard_fixture.h"
#include "hazards/turret_script.h"
#include "platform/assets.h"

namespace {

using testing_support::HazardFixture;

// Runs a turret through its five-second countdown and checks the picture, the pair of bullets and
// what ends a bullet's flight. Frame counts stand for time at 60 a second, so a shot is due around
// frame 300. Bullets are found either as tagged roots of the scene, to count them, or through the
// turret's last left and right bullet, to follow one side.
class TurretTest : public HazardFixture {
protected:
    hazards::TurretScript* Turret() { return Placed("Turret")->GetComponent<hazards::TurretScript>(); }
    // Looks at root objects only, as fired bullets are not children of the turret. The pointers
    // are borrowed from the scene, so fetch the list again after running frames.
    std::vector<platform::GameObject*> Bullets() {
        std::vector<platform::GameObject*> out;
        for (const auto& root : scene().roots())
            if (root->CompareTag("Bullet")) out.push_back(root.get());
        return out;
    }
};

TEST_F(TurretTest, FiresBothWaysAfterFiveSecondsWithFlashes) {
    AddFloor();
    AddKind("turret", {0, 0.5f});
    AddPlayer({6, 0.45f});
    Begin();
    // Two frames short of five seconds; the next wait allows up to frame 302, which leaves room
    // for rounding in the summed frame times.
    Frames(298);
    EXPECT_TRUE(Bullets().empty());
    ASSERT_TRUE(RunUntil([this] { return !Bullets().empty(); }, 4));
    ASSERT_EQ(Bullets().size(), 2u);
    EXPECT_TRUE(Placed("RightSpawnPoint")->GetChild(0)->activeSelf());
    EXPECT_TRUE(Placed("LeftSpawnPoint")->GetChild(0)->activeSelf());
    EXPECT_FALSE(Turret()->lastRightBullet()->GetComponent<hazards::BulletScript>()->isMovingLeft);
    EXPECT_TRUE(Turret()->lastLeftBullet()->GetComponent<hazards::BulletScript>()->isMovingLeft);
    // Firing starts the countdown over, so at most about one frame of time, 1/60 s, has built up
    // since.
    EXPECT_LT(Turret()->timerSec(), 0.02f);
    float rightX = Turret()->lastRightBullet()->GetPosition().x;
    Frames(30);
    EXPECT_NEAR(Turret()->lastRightBullet()->GetPosition().x - rightX, 1.0f, 0.05f);
    // 30 + 31 frames take the flash just past one second.
    Frames(31);
    EXPECT_FALSE(Placed("RightSpawnPoint")->GetChild(0)->activeSelf());
}

TEST_F(TurretTest, PictureFollowsTheCountdown) {
    AddKind("turret", {0, 0.5f});
    AddPlayer({6, 6});
    Begin();
    auto* renderer = Placed("Turret")->GetComponent<platform::SpriteRenderer>();
    const char* expected[] = {"turret_5", "turret_4", "turret_3", "turret_2", "turret_1"};
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        // The first half second puts each sample in the middle of its second: frames 30, 90, 150,
        // 210 and 270, well away from the picture changes.
        Frames(second == 0 ? 30 : 60);
        EXPECT_EQ(renderer->sprite, platform::Assets::FindSprite(expected[second]));
    }
}

TEST_F(TurretTest, SwitchedOffKeepsItsPictureAndNeverFires) {
    AddKind("turret", {0, 0.5f});
    AddPlayer({6, 6});
    Begin();
    Frames(150);
    Turret()->isTimeTurret = false;
    float timer = Turret()->timerSec();
    // Ten seconds would be enough for two full countdowns if the timer still ran.
    Frames(600);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Turret()->timerSec(), timer);
}

TEST_F(TurretTest, BulletStopsOnTheCharacterWithoutVibrating) {
    AddFloor();
    AddKind("turret", {-3, 0.5f});
    AddPlayer({0, 0.45f});
    Begin();
    // 300 frames of countdown plus at most 90 for 3 units at 2 units per second stay within 400.
    ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 400));
    platform::GameObject* bullet = Turret()->lastRightBullet();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->GetComponent<hazards::BulletScript>()->isBulletTouchedPlayer);
    float x = bullet->GetPosition().x;
    // Half a second is shorter than the one-second wait before the reload, so the bullet's scene
    // is still there to be read.
    Frames(30);
    ASSERT_NE(Turret()->lastRightBullet(), nullptr);
    EXPECT_EQ(Turret()->lastRightBullet()->GetPosition().x, x);
    EXPECT_TRUE(vibration.calls.empty());
}

TEST_F(TurretTest, BulletIsRemovedOnAWall) {
    AddFloor();
    AddKind("turret", {0, 0.5f});
    AddBlock("Wall", "Untagged", {2, 1}, {0.3f, 2});
    AddPlayer({-6, 3});
    Begin();
    ASSERT_TRUE(RunUntil([this] { return !Bullets().empty(); }, 310));
    // A Ref can be tested after the bullet is destroyed, where a plain pointer would dangle.
    platform::Ref<platform::GameObject> right = Turret()->lastRightBullet();
    ASSERT_TRUE(right);
    // 1.1 units to the wall's face at 2 units per second.
    Frames(40);
    EXPECT_FALSE(right);
    EXPECT_EQ(deaths(), 0);
}

} // namespace
