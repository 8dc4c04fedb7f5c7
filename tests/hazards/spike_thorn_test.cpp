// Trap spikes move between their stoppers and kill even while halted; thorns are disarmed by a
// falling box; only the character's capsule ever dies.

#include "core/ground_spike_script.h"
#include "hazards/hazard_fixture.h"
#include "hazards/thorn_script.h"
#include "hazards/trap_spike_script.h"

#include <functional>

namespace {

using testing_support::HazardFixture;

class SpikeThornTest : public HazardFixture {
protected:
    platform::GameObject* Spike() { return Placed("SpikeBase")->GetChild(4); }
    hazards::TrapSpikeScript* SpikeScript() { return Spike()->GetComponent<hazards::TrapSpikeScript>(); }
};

// A spike that never moves, standing half out of its base on the floor: its kill area spans y 0.55 to 0.95.
void AddRaisedSpike(HazardFixture& f) {
    f.AddKind("trapSpike", {0, 0.25f}, {{"isThornATrap", false}});
    f.level->FindDescendant("TrapSpike")->SetLocalPosition({0, 0.5f, 0});
}

TEST_F(SpikeThornTest, SpikeHaltsAtEachStopperAndTheSolidOneResetsTheBase) {
    AddKind("trapSpike", {0, 0}, {{"travel", 1.0}});
    AddPlayer({6, 6});
    Begin();
    auto* base = Placed("SpikeBase")->GetComponent<core::GroundSpikeScript>();
    // Up by 1 at 0.5 units per second, then the trigger stopper halts it.
    Frames(130);
    float top = Spike()->GetLocalPosition().y;
    EXPECT_NEAR(top, 1.0f, 0.03f);
    EXPECT_FALSE(SpikeScript()->isThornATrap);
    EXPECT_FALSE(SpikeScript()->isMovingUp);
    Frames(120);
    EXPECT_EQ(Spike()->GetLocalPosition().y, top);
    base->filledImages[0]->SetActive(true);
    // 3 s halt, then down to the solid stopper 0.1 below the start.
    Frames(60 + 150);
    EXPECT_NEAR(Spike()->GetLocalPosition().y, -0.1f, 0.03f);
    EXPECT_TRUE(SpikeScript()->isMovingUp);
    EXPECT_FALSE(SpikeScript()->isThornATrap);
    EXPECT_FALSE(base->filledImages[0]->activeSelf());
    EXPECT_TRUE(base->isMovingUp);
    EXPECT_LT(base->timer, 1.f);
}

TEST_F(SpikeThornTest, HaltedSpikeStillKills) {
    AddFloor();
    AddRaisedSpike(*this);
    AddPlayer({0, 2});
    Begin();
    ASSERT_TRUE(RunUntil([this] { return isFrozen(); }, 120));
    EXPECT_FALSE(SpikeScript()->isThornATrap);
    EXPECT_NEAR(Spike()->GetLocalPosition().y, 0.5f, 1e-5f);
}

TEST_F(SpikeThornTest, TrapOffBoostRemovesThePartAndKeepsTheBase) {
    AddKind("trapSpike", {0, 0});
    AddPlayer({6, 6});
    Begin();
    core::Managers::Game()->isGameActive = false;
    Frames(1);
    SpikeScript()->isTimeSpikeUp = false;
    Frames(2);
    ASSERT_NE(Placed("SpikeBase"), nullptr);
    EXPECT_EQ(Placed("TrapSpike"), nullptr);
}

TEST_F(SpikeThornTest, FallingBoxDisarmsThorns) {
    AddFloor();
    AddKind("thorns", {0, 0.19f});
    platform::GameObject* box = AddBlock("Box", "FallingBox", {0, 2}, {0.5f, 0.5f});
    box->AddComponent<platform::Rigidbody2D>()->constraints = platform::FreezeRotation;
    AddPlayer({0, 4});
    Begin();
    // The box drops through the patch onto the floor; then it goes and the character falls into the thorns.
    Frames(45);
    EXPECT_FALSE(Placed("Thorns")->GetComponent<hazards::ThornScript>()->canKill());
    Placed("Box")->SetActive(false);
    Frames(120);
    EXPECT_FALSE(isFrozen());
    EXPECT_EQ(deaths(), 0);
}

struct ShapeCase {
    const char* name;
    std::function<void(HazardFixture&)> build;
};

TEST_F(SpikeThornTest, OnlyTheCapsuleDies) {
    const ShapeCase cases[] = {
        {"thorns",
         [](HazardFixture& f) {
             f.AddKind("thorns", {0, 0.19f});
         }},
        {"halted spike", [](HazardFixture& f) { AddRaisedSpike(f); }},
        {"monster",
         [](HazardFixture& f) {
             f.AddKind("monster", {-2, 0.35f}, {{"endX", 2.0}, {"endY", 0.35}});
         }},
        {"octopus",
         [](HazardFixture& f) {
             f.AddKind("octopus", {-2, 0.4f}, {{"endX", 2.0}, {"endY", 0.4}});
         }},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(1280, 720);
        SetUp();
        AddFloor();
        c.build(*this);
        // Tagged "Player" but with a box body: it falls onto the hazard and rests in it.
        platform::GameObject* fake = AddBlock("Crate", "Player", {0, 1}, {0.4f, 0.4f});
        fake->AddComponent<platform::Rigidbody2D>();
        AddPlayer({-7, 6});
        Begin();
        Frames(180);
        EXPECT_FALSE(isFrozen());
        EXPECT_EQ(deaths(), 0);
        EXPECT_TRUE(vibration.calls.empty());
    }
}

} // namespace
