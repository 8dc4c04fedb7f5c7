// Monsters patrol between their start and far end along one axis, with no pause at either end.

#include "hazards/hazard_fixture.h"
#include "hazards/mnster.h"
#include "hazards/octobus_script.h"

namespace {

using testing_support::HazardFixture;

// Steps a placed monster or octopus through a fixed number of frames and compares its position
// with speed times time, at 60 frames a second. Kinds go into the level first, Begin() starts the
// run, and Placed() then gives the live object. The character is parked far off the path so that
// no kill cuts the patrol short.
class MonsterTest : public HazardFixture {};

TEST_F(MonsterTest, HorizontalPatrolKeepsItsHeightAndGoesBackAndForth) {
    AddKind("monster", {0, 2}, {{"endX", 2.0}, {"endY", 5.0}, {"speed", 2.0}});
    AddPlayer({-9, -6});
    level->FindDescendant("Monster")->SetLocalPosition({0, 2, 3});
    Begin();
    platform::GameObject* m = Placed("Monster");
    Frames(1);
    EXPECT_EQ(m->GetPosition().z, 0.f);
    // 1 + 59 frames make one second, so speed 2 covers the 2 units to endX, and endY 5 plays no
    // part.
    Frames(59);
    EXPECT_NEAR(m->GetPosition().x, 2, 0.05f);
    EXPECT_EQ(m->GetPosition().y, 2.f);
    Frames(60);
    EXPECT_NEAR(m->GetPosition().x, 0, 0.05f);
    Frames(30);
    EXPECT_NEAR(m->GetPosition().x, 1, 0.05f);
}

TEST_F(MonsterTest, FarEndDifferingOnlyInTheLockedAxisNeverMoves) {
    AddKind("octopus", {1, 1}, {{"endX", 1.0}, {"endY", 4.0}, {"isHorizontal", true}});
    AddPlayer({-9, -6});
    Begin();
    Frames(120);
    EXPECT_EQ(Placed("Octopus")->GetPosition().x, 1.f);
    EXPECT_EQ(Placed("Octopus")->GetPosition().y, 1.f);
}

TEST_F(MonsterTest, MovedMarkerCountsAtTheNextTurn) {
    AddKind("monster", {0, 0}, {{"endX", 0.0}, {"endY", 2.0}, {"isHorizontal", false}, {"speed", 2.0}});
    AddPlayer({-9, -6});
    Begin();
    platform::GameObject* m = Placed("Monster");
    Frames(61); // at the far end, heading back
    Placed("MonsterEnd")->SetPosition({0, 3, 0});
    auto* script = m->GetComponent<hazards::Mnster>();
    EXPECT_EQ(script->goal().y, 0.f);
    // By frame 121 the monster is back at y 0 and takes its goal from the marker again; 3 units at
    // speed 2 then need the 90 frames below.
    Frames(60);
    EXPECT_NEAR(script->goal().y, 3.f, 1e-5f);
    Frames(90);
    EXPECT_NEAR(m->GetPosition().y, 3, 0.05f);
}

} // namespace
