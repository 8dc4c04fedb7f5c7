/*
 * Checks the moving and reacting parts of a level, each in a scene of its own. A test builds its
 * object in the level template with the script's fields set, calls Start, and then works on the
 * placed object found by name, not on the one it built. Frames last a sixtieth of a second, so
 * frame counts stand for times and distances can be worked out from them. The spawn manager's
 * effect fields are filled after Start, since the manager does not exist before.
 */
#include "core/boost.h"
#include "core/box_script.h"
#include "core/falling_box_script.h"
#include "core/ground_spike_script.h"
#include "core/moving_ground_script.h"
#include "core/spawn_manager.h"
#include "platform/animator.h"
#include "platform/time.h"
#include "play_fixture.h"

using namespace platform;
using testing_support::PlayFixture;

class WorldObjects : public PlayFixture {
protected:
    GameObject* Find(const char* name) { return scene().Find(name); }
    // Looks at top-level objects only and relies on a spawned effect keeping its template's name.
    // Templates themselves are not among the scene's roots, so they do not add to the count.
    int CountRoots(const char* name) {
        int n = 0;
        for (const auto& r : scene().roots()) n += r->name == name;
        return n;
    }
    // A box moved by code that meets static markers: a dynamic body that nothing pushes.
    GameObject* AddSlider(Vector2 at, float speed, bool horizontal, bool vertical) {
        GameObject* box = AddBlock("Slider", "Box", at, {1, 1});
        auto* body = box->AddComponent<Rigidbody2D>();
        body->gravityScale = 0;
        body->constraints = FreezeAll;
        auto* script = box->AddComponent<core::BoxScript>();
        script->speed = speed;
        script->isMovingHorizontal = horizontal;
        script->isMovingVertical = vertical;
        return box;
    }
};

TEST_F(WorldObjects, ASlidingBoxWithBothFlagsMovesOnlySideways) {
    AddSlider({0, 0}, 1, true, true);
    Start();
    GameObject* box = Placed("Slider");
    Frames(60);
    // 2 × speed units a second along x.
    EXPECT_NEAR(box->GetPosition().x, 2, 0.05f);
    EXPECT_FLOAT_EQ(box->GetPosition().y, 0);
}

TEST_F(WorldObjects, ASlidingBoxTurnsAtATurnPoint) {
    AddSlider({0, 0}, 1, true, false);
    AddBlock("TurnPoint", "TurnPoint", {2.2f, 0}, {0.2f, 1});
    Start();
    GameObject* box = Placed("Slider");
    auto* script = box->GetComponent<core::BoxScript>();
    // The script turns by changing the sign of its speed. At 2 units a second the marker is met
    // after about 48 frames, well within the limit.
    ASSERT_TRUE(RunUntil([&] { return script->speed < 0; }, 120));
    float turnedAt = box->GetPosition().x;
    // The marker's left edge is at 2.2 - 0.1 = 2.1 and the box reaches 0.5 from its centre, so
    // they meet at 1.6.
    EXPECT_NEAR(turnedAt, 1.6f, 0.1f); // its edge met the marker's
    Frames(30);
    // 30 frames carry the box about 1 unit back; half of that is enough to show the new direction.
    EXPECT_LT(box->GetPosition().x, turnedAt - 0.5f);
}

TEST_F(WorldObjects, AMovingPlatformKeepsToItsAxisAndShuttles) {
    GameObject* platform = AddBlock("Platform", "MovingGround", {-2, 1}, {2, 0.4f});
    GameObject* end = level->CreateChild("End");
    end->SetLocalPosition({2, 3, 0}); // off the axis: only its x counts
    auto* script = platform->AddComponent<core::MovingGroundScript>();
    script->speed = 2;
    script->isHorizontal = true;
    script->EndPosObj = end;
    Start();
    GameObject* placedPlatform = Placed("Platform");
    ASSERT_TRUE(RunUntil([&] { return placedPlatform->GetPosition().x > 1.999f; }, 240));
    // The end object sits at height 3, so a platform heading straight for it would have climbed 2
    // units by now.
    EXPECT_NEAR(placedPlatform->GetPosition().y, 1, 1e-5);
    // Back to its start, then out again.
    ASSERT_TRUE(RunUntil([&] { return placedPlatform->GetPosition().x < -1.999f; }, 240));
    EXPECT_NEAR(placedPlatform->GetPosition().y, 1, 1e-5);
    // A second way out shows that the platform keeps shuttling and does not stop after one round
    // trip.
    ASSERT_TRUE(RunUntil([&] { return placedPlatform->GetPosition().x > 1.999f; }, 240));
}

TEST_F(WorldObjects, SpikeBaseCountsDownInThreeSteps) {
    GameObject* base = level->CreateChild("SpikeBase");
    auto* script = base->AddComponent<core::GroundSpikeScript>();
    for (int i = 0; i < 3; ++i) {
        GameObject* img = base->CreateChild("Fill" + std::to_string(i));
        img->SetActive(false);
        // The images are children of the base, so the placed copy has its own three, and those are
        // the ones checked below.
        script->filledImages.push_back(img);
    }
    Start();
    auto* spike = Placed("SpikeBase")->GetComponent<core::GroundSpikeScript>();
    struct Case {
        float timer;
        bool shown[3];
    };
    // Shown strictly inside (i + 1, i + 2) seconds; once shown an image stays.
    const Case cases[] = {{1.0f, {false, false, false}},
                          {1.5f, {true, false, false}},
                          {2.0f, {true, false, false}},
                          {2.5f, {true, true, false}},
                          {3.5f, {true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        // Both fields are written anew before each frame, so nothing the script did to them in the
        // previous row carries over.
        spike->isMovingUp = false;
        spike->timer = c.timer;
        Frames(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(spike->filledImages[static_cast<size_t>(i)]->activeSelf(), c.shown[i]) << i;
    }
    // Shown images stay shown, so they are hidden by hand first. 4.5 lies beyond the last window,
    // 3 to 4, and must bring none of them back.
    for (auto& img : spike->filledImages) img->SetActive(false);
    spike->timer = 4.5f;
    Frames(1);
    for (auto& img : spike->filledImages) EXPECT_FALSE(img->activeSelf());
}

TEST_F(WorldObjects, APadHitTwiceKeepsTheFirstCountdown) {
    GameObject* pad = level->CreateChild("Pad");
    pad->AddComponent<Animator>();
    pad->AddComponent<core::Boost>();
    Start();
    auto* boost = Placed("Pad")->GetComponent<core::Boost>();
    Animator* animator = boost->animator.Get();
    // The test does not set this reference; the script has found the animator on its own object
    // during start-up.
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(boost->boostEndTime, 0.1f);
    boost->BoostPlayer();
    Frames(3); // 0.05 s
    boost->BoostPlayer();
    EXPECT_TRUE(animator->GetBool("IsPlayerTouched"));
    // The second hit leaves the remaining 0.05 s alone; a restart would have put it back to 0.1.
    EXPECT_NEAR(boost->boostEndTime, 0.05f, 1e-4);
    Frames(4);
    EXPECT_FALSE(animator->GetBool("IsPlayerTouched")); // just past 0.1 s after the first hit
    // Once run out, the countdown is back at its full length, ready for the next hit.
    EXPECT_FLOAT_EQ(boost->boostEndTime, 0.1f);
}

TEST_F(WorldObjects, EveryImpactGoesOneSecondAfterItsOwnCreation) {
    GameObject* left = runtime->CreateTemplate("LeftImpact");
    GameObject* right = runtime->CreateTemplate("RightImpact");
    Start();
    core::SpawnManager* spawn = core::Managers::Spawn();
    spawn->leftImpact = left;
    spawn->rightImpact = right;
    // The sign of the last argument picks the side: -1 and -2 give the left effect.
    spawn->SpawnImpactPartical({-1, 0, 0}, -1);
    Frames(30);
    spawn->SpawnImpactPartical({-2, 0, 0}, -2);
    spawn->SpawnImpactPartical({3, 0, 0}, 0); // side 0 is the right
    EXPECT_EQ(CountRoots("LeftImpact"), 2);
    EXPECT_EQ(CountRoots("RightImpact"), 1);
    EXPECT_EQ(spawn->spawnImpactRight->GetPosition().x, 3);
    // The first effect is now 61 frames old and gone, while the two spawned later are at 31 frames
    // and still there.
    Frames(31);
    EXPECT_EQ(CountRoots("LeftImpact"), 1);
    // Now the later pair has reached 61 frames too. A single timer shared by all effects would
    // fail one of these two steps.
    Frames(30);
    EXPECT_EQ(CountRoots("LeftImpact"), 0);
    EXPECT_EQ(CountRoots("RightImpact"), 0);
}

TEST_F(WorldObjects, AFallingBoxHitByABulletKeepsFalling) {
    GameObject* box = AddBlock("Dropper", "FallingBox", {0, 2}, {1, 1});
    auto* body = box->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    body->constraints = FreezePositionX | FreezeRotation;
    box->AddComponent<core::FallingBoxScript>();
    GameObject* bullet = AddBlock("Bullet", "Bullet", {0, -1}, {0.3f, 0.3f});
    // AddBlock puts everything on the ground layer; the bullet is taken off it.
    bullet->layer = 0;
    Start();
    GameObject* impact = runtime->CreateTemplate("Impact");
    // One template serves both sides, so the wait below does not depend on which side the hit is
    // counted for.
    core::Managers::Spawn()->leftImpact = impact;
    core::Managers::Spawn()->rightImpact = impact;
    auto* falling = Placed("Dropper")->GetComponent<core::FallingBoxScript>();
    // Starts the drop directly, without a player bouncing on the box.
    falling->Fall();
    ASSERT_TRUE(RunUntil([&] { return CountRoots("Impact") > 0; }, 120));
    // Landing on a floor would have set the gravity to 0 and cleared isFalled; a bullet must
    // change neither.
    EXPECT_FLOAT_EQ(falling->rb->gravityScale, 2);
    EXPECT_TRUE(falling->isFalled);
}
