// The laser: the gate ray's length is its reach, walls stop it, timed lasers kill only while on,
// only the object named "playerrrr" counts, and one laser kills once.

#include "hazards/hazard_fixture.h"
#include "hazards/laser.h"

#include <functional>

namespace {

using testing_support::HazardFixture;

class LaserTest : public HazardFixture {
protected:
    hazards::laser* TemplateLaser() { return level->FindDescendant("laserGun")->GetComponent<hazards::laser>(); }
    hazards::laser* PlacedLaser() { return Placed("laserGun")->GetComponent<hazards::laser>(); }
    platform::LineRenderer* Line() { return Placed("laserGun")->GetComponent<platform::LineRenderer>(); }
};

struct SafeCase {
    const char* name;
    std::function<void(HazardFixture&)> build;
    float beamEndX; ///< where the beam must end, world x
};

TEST_F(LaserTest, DoesNotKillWhereItMustNot) {
    const SafeCase cases[] = {
        // The wall's left face is at x = -1.15.
        {"behind a wall",
         [](HazardFixture& f) {
             f.AddKind("laser", {-5, 0.4f});
             f.AddBlock("Wall", "Untagged", {-1, 1}, {0.3f, 2});
             f.AddPlayer({0, 0.45f});
         },
         -1.15f},
        // Reach 3 from x = -5: the character at 0 is out of reach; the beam runs 100 units out.
        {"beyond its reach",
         [](HazardFixture& f) {
             f.AddKind("laser", {-5, 0.4f}, {{"reach", 3.0}});
             f.AddPlayer({0, 0.45f});
         },
         100},
        // The gate meets a block between the gun and its fire point; beyond the fire point there
        // is nothing: the full beam, no kill.
        {"gate hits, fire point ray finds nothing",
         [](HazardFixture& f) {
             f.AddKind("laser", {-5, 3});
             f.AddBlock("Chip", "Untagged", {-4.8f, 3}, {0.1f, 0.1f});
             f.AddPlayer({0, 0.45f});
         },
         100},
        // A collider of the character on a child with another name stops the beam harmlessly.
        {"another name",
         [](HazardFixture& f) {
             f.AddKind("laser", {-5, 0.4f});
             platform::GameObject* p = f.AddPlayer({0, 0.45f});
             platform::GameObject* shield = p->CreateChild("Shield");
             shield->SetLocalPosition({-0.5f, 0, 0});
             shield->AddComponent<platform::BoxCollider2D>()->size = {0.2f, 0.8f};
         },
         -0.6f},
    };
    for (const SafeCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(1280, 720);
        SetUp();
        AddFloor();
        c.build(*this);
        Begin();
        Frames(120);
        EXPECT_FALSE(isFrozen());
        EXPECT_EQ(deaths(), 0);
        EXPECT_FALSE(PlacedLaser()->hasKilled());
        EXPECT_NEAR(Line()->GetPosition(1).x, c.beamEndX, 0.02f);
    }
}

TEST_F(LaserTest, TimedLaserKillsOnItsFirstFrameOn) {
    AddFloor();
    AddKind("laser", {-5, 0.4f}, {{"continuous", false}, {"offSeconds", 1.0}, {"onSeconds", 1.0}});
    AddPlayer({0, 0.45f});
    Begin();
    int frames = 0;
    while (!Line()->enabled && frames < 120) {
        EXPECT_FALSE(isFrozen()) << "frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_TRUE(isFrozen());
}

TEST_F(LaserTest, LeftWinsOverRightAndDownOverBoth) {
    struct Case {
        bool isDown, isLeft, isRight;
        platform::Vector2 end;
    };
    const Case cases[] = {
        {false, true, true, {-100, 0}}, {true, true, true, {0, -100}}, {false, false, false, {0, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isDown << c.isLeft << c.isRight);
        UseScreen(1280, 720);
        SetUp();
        AddKind("laser", {0, 0});
        hazards::laser* l = TemplateLaser();
        l->isDown = c.isDown;
        l->isLeft = c.isLeft;
        l->isRight = c.isRight;
        AddPlayer({6, 6});
        Begin();
        Frames(2);
        // Nothing in the way: the far end is the fire point's axis times 100, from the origin.
        EXPECT_NEAR(Line()->GetPosition(1).x, c.end.x, 0.01f);
        EXPECT_NEAR(Line()->GetPosition(1).y, c.end.y, 0.01f);
    }
}

TEST_F(LaserTest, KillsOncePerScene) {
    AddFloor();
    AddKind("laser", {-5, 0.4f});
    AddPlayer({0, 0.45f});
    Begin();
    Frames(2);
    EXPECT_TRUE(PlacedLaser()->hasKilled());
    EXPECT_EQ(vibration.calls.size(), 1u);
    Frames(60);
    // Still in the beam, drawn to the character, and no second death.
    EXPECT_EQ(vibration.calls.size(), 1u);
    EXPECT_NEAR(Line()->GetPosition(1).x, -0.25f, 0.05f);
}

} // namespace
