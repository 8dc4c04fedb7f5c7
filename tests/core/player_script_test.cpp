/*
 * Runs the player script on small hand-built levels and checks steering, bouncing and dying as
 * frames pass. Each test fills the level template with blocks and a player, calls Start to load
 * the scene, and then looks up the running objects through Placed or player(). Steering tests keep
 * the character in mid-air so that no contact alters its speed; bounce tests let it drop a short
 * way onto a surface whose tag decides what follows. Tests that loop over several levels give each
 * further round a new template, because blocks stay in the old one.
 */
#include "core/player_script.h"

#include "core/falling_box_script.h"
#include "core/spawn_manager.h"
#include "platform/particles.h"
#include "platform/time.h"
#include "play_fixture.h"

using namespace platform;
using testing_support::PlayFixture;

namespace {
// Speed and jump of a player without the tutorial's raise. The expected values below build on
// these two, so they must stay equal to what the script starts with.
constexpr float kSpeed = 1.7f;
constexpr float kJump = 5.6f;
} // namespace

class PlayerScriptTest : public PlayFixture {
protected:
    // The character in the air, high above everything: only the controls act on it.
    void StartFloating() {
        AddPlayer({0, 8});
        Start();
        Frames(1);
    }
    // Needs a living player: player() gives null once the character is gone, and nothing here
    // checks for it.
    float vx() const { return playerBody()->GetVelocity().x; }

    // The highest upward speed seen at the end of a frame until `frames` have passed.
    float HighestRise(int frames) {
        // Starts far below any real speed, so a player that only falls yields its true negative
        // maximum and not 0.
        float best = -1e9f;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // The character can vanish during a frame, and playerBody() would then go through a
            // null pointer.
            if (!player()) break;
            best = std::max(best, playerBody()->GetVelocity().y);
        }
        return best;
    }
};

TEST_F(PlayerScriptTest, FirstTouchSteersByItsHalfOfTheScreen) {
    StartFloating();
    struct Case {
        float x;
        float expected;
    };
    // 1280 pixels split at 640; exactly on the split the previous speed stays.
    const Case cases[] = {{900, kSpeed}, {640, kSpeed}, {100, -kSpeed}, {640, -kSpeed}, {641, kSpeed}, {639, -kSpeed}};
    // The rows share one player and depend on their order: 640 keeps +1.7 after 900 but -1.7 after
    // 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SetTouch(c.x, TouchPhase::Stationary);
        Frames(1);
        EXPECT_FLOAT_EQ(vx(), c.expected);
        EXPECT_EQ(player()->isJumpingLeft, c.expected < 0);
    }
}

TEST_F(PlayerScriptTest, AnOddWidthSplitsAtTheWholePixelBelowItsHalf) {
    // Must come before StartFloating, because it replaces the runtime and the template, and with
    // them anything already added.
    UseScreen(1081, 720); // splits at 540, not 540.5
    StartFloating();
    // Half a pixel right of 540 already steers right; with a split at 540.5 the speed would have
    // stayed 0.
    SetTouch(540.5f, TouchPhase::Stationary);
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), kSpeed);
    SetTouch(540, TouchPhase::Stationary);
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), kSpeed); // on the split: unchanged
    SetTouch(539.5f, TouchPhase::Stationary);
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), -kSpeed);
}

TEST_F(PlayerScriptTest, LiftingTheFingerStopsInTheSameFrame) {
    StartFloating();
    SetTouch(1000, TouchPhase::Stationary);
    Frames(1);
    ASSERT_FLOAT_EQ(vx(), kSpeed);
    for (TouchPhase phase : {TouchPhase::Ended, TouchPhase::Canceled}) {
        // Each phase begins with a moving player, so the 0 that follows comes from the lifted
        // finger and not from the round before.
        SetTouch(1000, TouchPhase::Stationary);
        Frames(1);
        SetTouch(1000, phase);
        Frames(1);
        EXPECT_FLOAT_EQ(vx(), 0);
    }
    // The third way to let go: the touch disappears without an Ended or Canceled phase.
    SetTouch(1000, TouchPhase::Stationary);
    Frames(1);
    ClearTouches();
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), 0);
}

TEST_F(PlayerScriptTest, OnlyTheFirstFingerSteers) {
    StartFloating();
    auto& in = runtime->input();
    InputAccess::touchCount(in) = 2;
    // The two fingers ask for opposite directions, so a speed to the left shows that the second
    // one has no say.
    InputAccess::touches(in)[0] = {0, {100, 360}, TouchPhase::Stationary};
    InputAccess::touches(in)[1] = {1, {1200, 360}, TouchPhase::Stationary};
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), -kSpeed);
}

TEST_F(PlayerScriptTest, KeysSteerAndAWinsOverD) {
    StartFloating();
    SetKey(KeyCode::D, true);
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), kSpeed);
    // D is still held, since SetKey changes one key and leaves the others as they were.
    SetKey(KeyCode::A, true);
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), -kSpeed);
    EXPECT_TRUE(player()->isJumpingLeft);
    // A held key beats a touch on the other half.
    SetTouch(1200, TouchPhase::Stationary);
    Frames(1);
    EXPECT_FLOAT_EQ(vx(), -kSpeed);
}

TEST_F(PlayerScriptTest, RisingMeansVerticalSpeedAboveZero) {
    StartFloating();
    struct Case {
        float vy;
        bool rising;
    };
    const Case cases[] = {{-2, false}, {0, false}, {0.001f, true}, {5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        playerBody()->SetVelocity({0, c.vy});
        // Called directly with no frame in between, so gravity cannot turn the 0.001 into a fall
        // before it is judged.
        player()->IsJumpingUp();
        EXPECT_EQ(player()->isJumpingUp, c.rising);
    }
}

TEST_F(PlayerScriptTest, BounceStrengthDependsOnTheSurfacesTag) {
    struct Case {
        const char* tag;
        float upSpeed;
    };
    // The tag is all that differs between the rows: 5.6 for a plain bounce, 5.8 from a FallingBox,
    // 6.6 from an ExSlimer and 6.9 from both boost tags.
    const Case cases[] = {{"Box", kJump},
                          {"Frame", kJump},
                          {"MovingGround", kJump},
                          {"Turret", kJump},
                          {"FallingBox", kJump + 0.2f},
                          {"ExSlimer", kJump + 1},
                          {"Boost", kJump + 1.3f},
                          {"JBoost", kJump + 1.3f},
                          {"BreakableBox", kJump}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Without a new template the surfaces and players of earlier rows would pile up in the
        // level.
        level = runtime->CreateTemplate("level");
        level->AddComponent<core::LevelCompleteScript>();
        levels[0] = level;
        AddBlock("Surface", c.tag, {0, -2});
        // The surface's top lies at -1.75 and the capsule's foot at -1.4, so the player falls 0.35
        // units before it bounces.
        AddPlayer({0, -1});
        Start();
        EXPECT_FLOAT_EQ(HighestRise(90), c.upSpeed);
    }
}

TEST_F(PlayerScriptTest, UntaggedGroundDoesNotBounce) {
    AddBlock("Floor", "Untagged", {0, -2});
    AddPlayer({0, -1});
    Start();
    // Leaves room for a slight push from the contact, far below the weakest bounce of 5.6.
    EXPECT_LE(HighestRise(120), 0.01f);
}

TEST_F(PlayerScriptTest, BreakableBoxBreaksUnderTheBounceWithTheWorldsEffect) {
    GameObject* effect = runtime->CreateTemplate("BreakEffect");
    AddBlock("Crate", "BreakableBox", {0, -2});
    AddPlayer({0, -1});
    Start();
    // Set after Start because the spawn manager is created by it.
    core::Managers::Spawn()->breakableBoxWorldOnePartical = effect;
    // The reference turns empty when the crate is destroyed, where a plain pointer would be left
    // dangling.
    Ref<GameObject> crate = Placed("Crate");
    ASSERT_TRUE(RunUntil([&] { return !crate; }));
    EXPECT_GT(playerBody()->GetVelocity().y, 0);
    ASSERT_NE(scene().Find("BreakEffect"), nullptr);
    // The effect goes after 1 s of real time, also while the game is held.
    core::Managers::Game()->isGameActive = false;
    // At 60 frames a second this is 1.017 s, just past the effect's life.
    Frames(61);
    EXPECT_EQ(scene().Find("BreakEffect"), nullptr);
}

TEST_F(PlayerScriptTest, PanelsPlayTheirColoursJumpEffectAtThePanel) {
    AddBlock("PinkPanel", "BreakableBox", {2, -2});
    AddPlayer({2, -1});
    Start();
    GameObject* pink = scene().CreateObject("PinkJumpParticle");
    // With playing on awake turned off, isPlaying below can only be the work of the bounce.
    pink->AddComponent<ParticleSystem>()->settings.playOnAwake = false;
    Ref<GameObject> panel = Placed("PinkPanel");
    ASSERT_TRUE(RunUntil([&] { return !panel; }));
    // The object already in the scene is moved to the panel and played; no copy is made.
    EXPECT_FLOAT_EQ(pink->GetPosition().x, 2);
    EXPECT_FLOAT_EQ(pink->GetPosition().y, -2);
    EXPECT_TRUE(pink->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(PlayerScriptTest, FallingBoxDropsAfterTheBounceAndStopsWhereItLands) {
    GameObject* box = AddBlock("Dropper", "FallingBox", {0, -1}, {1.5f, 0.5f});
    auto* body = box->AddComponent<Rigidbody2D>();
    // Without gravity the box hangs in place until the bounce, and its large mass keeps the
    // landing player from moving it much.
    body->gravityScale = 0;
    body->mass = 1000;
    body->constraints = FreezePositionX | FreezeRotation;
    box->AddComponent<core::FallingBoxScript>();
    AddBlock("Floor", "Untagged", {0, -4}, {6, 0.5f});
    AddPlayer({0, 0});
    Start();
    auto* falling = Placed("Dropper")->GetComponent<core::FallingBoxScript>();
    // The script starts the drop by setting the gravity to 2; landing sets it back to 0 and clears
    // isFalled.
    ASSERT_TRUE(RunUntil([&] { return falling->rb->gravityScale == 2; }));
    ASSERT_TRUE(RunUntil([&] { return !falling->isFalled; }, 300));
    EXPECT_FLOAT_EQ(falling->rb->gravityScale, 0);
    // The floor's centre is at -4, and half of each height is 0.25, so the box comes to rest at -4
    // + 0.25 + 0.25 = -3.5.
    EXPECT_NEAR(falling->gameObject().GetPosition().y, -3.5f, 0.05f); // resting on the floor
}

TEST_F(PlayerScriptTest, FallingIntoTheUndergroundCountsADeathAndReloads) {
    struct Case {
        int vibrationSetting;
        size_t vibrations;
    };
    // Only exactly 1 vibrates; the death counts either way.
    const Case cases[] = {{1, 1}, {0, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vibrationSetting);
        prefs.SetInt("Vibration", c.vibrationSetting);
        prefs.SetInt("PlayerDeadCounter", 2);
        // The recorder lives as long as the test, so calls from the previous row would be counted
        // again.
        vibration.calls.clear();
        AddBlock("Underground", "Underground", {0, -2});
        AddPlayer({0, -1});
        Start();
        // A reload builds a new manager, so a changed address is the sign that the scene was
        // loaded again.
        core::LevelManager* first = core::Managers::Level();
        ASSERT_TRUE(RunUntil([&] { return core::Managers::Level() != first; }, 120));
        EXPECT_EQ(prefs.GetInt("PlayerDeadCounter"), 3);
        EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
        ASSERT_EQ(vibration.calls.size(), c.vibrations);
        if (c.vibrations) {
            EXPECT_EQ(vibration.calls[0], 100);
        }
        // Prepared at the end of the round, because SetUp has already given the first round its
        // template.
        level = runtime->CreateTemplate("level");
        level->AddComponent<core::LevelCompleteScript>();
        levels[0] = level;
    }
}

TEST_F(PlayerScriptTest, TutorialBounceWithSoundRaisesSpeedAndJump) {
    struct Case {
        int sounds;
        bool tutorialDone;
        float speed;
        float jump;
    };
    // Speed and jump rise only with sound on and the tutorial not yet done; each of the other rows
    // breaks one of the two conditions.
    const Case cases[] = {{1, false, 1.9f, 7}, {0, false, kSpeed, kJump}, {1, true, kSpeed, kJump}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sounds << " " << c.tutorialDone);
        prefs.SetInt("Sounds", c.sounds);
        // The key is set but not cleared between rows, so the row with the finished tutorial has
        // to stay last.
        if (c.tutorialDone) prefs.SetInt("TutorialS", 1);
        level = runtime->CreateTemplate("level");
        level->AddComponent<core::LevelCompleteScript>();
        levels[0] = level;
        AddBlock("Floor", "Box", {0, -2});
        AddPlayer({0, -1});
        Start();
        // The raise comes with the bounce, so the values are read only once the player moves
        // upward.
        ASSERT_TRUE(RunUntil([&] { return playerBody()->GetVelocity().y > 0; }, 120));
        EXPECT_FLOAT_EQ(player()->speed, c.speed);
        EXPECT_FLOAT_EQ(player()->jump, c.jump);
    }
}
