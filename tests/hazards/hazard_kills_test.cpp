// Every hazard kills the character the same way: frozen with its death effect on the frame of the
// hit, "PlayerDeadCounter" one higher once the hazard's wait is over, and the scene reloaded.

#include "hazards/bullet_script.h"
#include "hazards/hazard_fixture.h"
#include "hazards/laser.h"

#include <functional>

namespace {

using testing_support::HazardFixture;

struct KillCase {
    const char* name;
    std::function<void(HazardFixture&)> build;
    float waitSec;
    bool vibrates;
};

class HazardKills : public HazardFixture {
public:
    void RunCase(const KillCase& c) {
        SCOPED_TRACE(c.name);
        AddFloor();
        c.build(*this);
        Begin();
        ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 60 * 8)) << "never hit";
        EXPECT_TRUE(deathEffectShown());
        EXPECT_EQ(deaths(), 0);
        EXPECT_EQ(vibration.calls.size(), c.vibrates ? 1u : 0u);
        // Frozen where it was hit: the held axes stop it at once.
        platform::Vector3 at = first()->GetPosition();
        Frames(static_cast<int>((c.waitSec - 0.1f) * 60));
        ASSERT_NE(first(), nullptr) << "reloaded before the wait was over";
        EXPECT_NEAR(first()->GetPosition().x, at.x, 1e-4f);
        EXPECT_NEAR(first()->GetPosition().y, at.y, 1e-4f);
        EXPECT_EQ(deaths(), 0);
        Frames(12);
        EXPECT_TRUE(reloaded());
        EXPECT_EQ(deaths(), 1);
    }
};

const KillCase kCases[] = {
    {"laser",
     [](HazardFixture& f) {
         f.AddKind("laser", {-5, 0.4f}, {{"direction", std::string("right")}});
         f.AddPlayer({0, 0.45f});
     },
     1.4f, true},
    {"turret bullet",
     [](HazardFixture& f) {
         f.AddKind("turret", {-3, 0.5f});
         f.AddPlayer({0, 0.45f});
     },
     1, false},
    {"trap spike",
     [](HazardFixture& f) {
         f.AddKind("trapSpike", {0, 0.25f});
         f.AddPlayer({0, 1});
     },
     1, true},
    // A spike that never moves stands out of its base: the character falling onto it dies.
    {"standing trap spike",
     [](HazardFixture& f) {
         f.AddKind("trapSpike", {0, 0.25f}, {{"isThornATrap", false}, {"travel", 1.0}});
         f.AddPlayer({0, 2.4f});
     },
     1, true},
    {"thorns",
     [](HazardFixture& f) {
         f.AddKind("thorns", {0, 0.19f});
         f.AddPlayer({0, 1});
     },
     1, true},
    {"slime shot",
     [](HazardFixture& f) {
         f.AddKind("slimer", {-3, 0.44f}, {{"attackEverySec", 0.5}, {"shotGravity", 0.0}});
         f.AddPlayer({0, 0.45f});
     },
     1, true},
    {"monster",
     [](HazardFixture& f) {
         f.AddKind("monster", {-2, 0.35f}, {{"endX", 2.0}, {"endY", 0.35}});
         f.AddPlayer({0, 0.45f});
     },
     1, true},
    {"octopus",
     [](HazardFixture& f) {
         f.AddKind("octopus", {-2, 0.4f}, {{"endX", 2.0}, {"endY", 0.4}});
         f.AddPlayer({0, 0.45f});
     },
     1, true},
};

// One fixture per case: each builds its own level.
#define KILL_TEST(Name, index)                                                                                         \
    TEST_F(HazardKills, Name) { RunCase(kCases[index]); }
KILL_TEST(Laser, 0)
KILL_TEST(TurretBullet, 1)
KILL_TEST(TrapSpike, 2)
KILL_TEST(StandingTrapSpike, 3)
KILL_TEST(Thorns, 4)
KILL_TEST(SlimeShot, 5)
KILL_TEST(Monster, 6)
KILL_TEST(Octopus, 7)
#undef KILL_TEST

// A hazard removed during the wait takes its sequence with it: no reload, the character stays frozen.
TEST_F(HazardKills, HazardRemovedDuringTheWaitLeavesNoReload) {
    AddFloor();
    AddKind("thorns", {0, 0.19f});
    AddPlayer({0, 1});
    Begin();
    ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 120));
    platform::Destroy(Placed("Thorns"));
    Frames(120);
    ASSERT_NE(first(), nullptr);
    EXPECT_TRUE(isFrozen());
    EXPECT_EQ(deaths(), 0);
}

// Held play holds the wait too.
TEST_F(HazardKills, HeldPlayHoldsTheWait) {
    AddFloor();
    AddKind("thorns", {0, 0.19f});
    AddPlayer({0, 1});
    Begin();
    ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 120));
    core::Managers::Game()->isGameActive = false;
    Frames(180);
    EXPECT_EQ(deaths(), 0);
    core::Managers::Game()->isGameActive = true;
    Frames(70);
    EXPECT_EQ(deaths(), 1);
}

TEST_F(HazardKills, NoVibrationUnlessVibrationIsExactlyOne) {
    prefs.SetInt("Vibration", 2);
    AddFloor();
    AddKind("thorns", {0, 0.19f});
    AddPlayer({0, 1});
    Begin();
    ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 120));
    EXPECT_TRUE(vibration.calls.empty());
}

} // namespace
