// The hazards' trees carry what their rules and the boosts panel look for: tags, child order,
// references inside the tree, templates outside it, and the animations that call their operations.

#include "content/levels/level_builder.h"
#include "content/levels/level_loader.h"
#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/world_kinds.h"
#include "core/ground_spike_script.h"
#include "hazards/bullet_script.h"
#include "hazards/laser.h"
#include "hazards/mnster.h"
#include "hazards/octobus_script.h"
#include "hazards/slimer.h"
#include "hazards/slimer_bullet.h"
#include "hazards/thorn_script.h"
#include "hazards/trap_spike_script.h"
#include "hazards/turret_script.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/physics.h"
#include "support/runtime_fixture.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// `Build` wraps one hazard's JSON in a small level, runs it through the same two steps in each
// test (`ParseLevel`, then `BuildLevelTemplate`) and hands back the hazard's root object. The
// tests then read the finished tree without running a frame.
class HazardKinds : public testing_support::RuntimeFixture {
protected:
    // The level's first object after the player and the coin.
    GameObject* Build(const std::string& object, std::vector<std::string>* problemsOut = nullptr) {
        // The text of `object` is pasted in raw, so it must be one complete JSON object with no
        // comma after it. The player and the coin are written first, which fixes the place of the
        // object under test.
        std::string text = R"({"worldValue": 1, "levelAreavalue": 1, "objects": [{"kind": "player", "x": 0, "y": 0},)"
                           R"( {"kind": "coin", "x": 5, "y": 5}, )" +
                           object + "]}";
        content::LevelFile file;
        std::vector<std::string> problems;
        content::ParseLevel(text, "test.json", content::LevelKinds(), file, problems);
        // A caller that passes `problemsOut` wants the parser's complaints and no tree: the list
        // is copied out, the result is null, and `level` keeps whatever an earlier call left in
        // it.
        if (problemsOut) {
            *problemsOut = problems;
            return nullptr;
        }
        // ADD_FAILURE does not stop the function, so a bad text reports all its problems at once
        // and the build is still tried.
        for (const std::string& p : problems) ADD_FAILURE() << p;
        level = content::BuildLevelTemplate(file, content::LevelKinds(), "level_test");
        // Children follow the order of "objects": the player is 0, the coin 1, and the hazard 2.
        return level->GetChild(2);
    }
    // Both the operation and the time must match in the same event. The 0.00001 s of slack absorbs
    // float rounding, so 1.5 matches 1.5000001, while an event at 1.6 does not.
    static bool HasEvent(const AnimationClip& clip, const char* operation, float at) {
        for (const AnimationEvent& e : clip.events)
            if (e.operation == operation && std::abs(e.timeSec - at) < 1e-5f) return true;
        return false;
    }

    // Root of the template built last. A second `Build` in the same test replaces it, so compare
    // against it before building again.
    GameObject* level = nullptr;
};

TEST_F(HazardKinds, LaserGroupHoldsItsEmitterFirePointAndLine) {
    GameObject* group = Build(R"({"kind": "laser", "x": 1, "y": 2, "direction": "up", "reach": 7})");
    EXPECT_EQ(group->tag, "laser");
    GameObject* gun = group->FindChild("laserGun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->tag, "laserGun");
    auto* l = gun->GetComponent<hazards::laser>();
    ASSERT_NE(l, nullptr);
    // The pointers are compared, not the names: a reference to an equal-looking object in another
    // tree would fail here.
    EXPECT_EQ(l->laserFirePoint.Get(), gun->FindChild("FirePoint"));
    EXPECT_EQ(l->mLineDrawer.Get(), gun->GetComponent<LineRenderer>());
    // The 7 is the "reach" from the level text; the component keeps it in the field called
    // `layer`.
    EXPECT_EQ(l->layer, 7);
    EXPECT_TRUE(l->isContiounus);
    // Up is told by the absence of the other three directions, so one stray flag would turn the
    // beam.
    EXPECT_FALSE(l->isDown || l->isLeft || l->isRight);
    // The text leaves out "continuous", and the laser comes out continuous. Such a laser needs no
    // switching and so carries no Animator, unlike the timed one in the next test.
    EXPECT_EQ(gun->GetComponent<Animator>(), nullptr);
    EXPECT_GT(gun->FindChild("FirePoint")->GetLocalPosition().y, 0.f);
}

// The clip is one full cycle: 1.5 s off plus 0.5 s on gives a length of 2 s. `RsetTimeLaser` comes
// at 0 and `TimeLaser` at 1.5, and the loop starts again at 2.
TEST_F(HazardKinds, TimedLaserAnimationSwitchesItOffThenOn) {
    GameObject* group =
        Build(R"({"kind": "laser", "x": 0, "y": 0, "continuous": false, "offSeconds": 1.5, "onSeconds": 0.5})");
    GameObject* gun = group->FindChild("laserGun");
    auto* animator = gun->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The count is a fatal check because `front()` on an empty list is undefined behaviour.
    ASSERT_EQ(animator->clips->size(), 1u);
    const AnimationClip& clip = animator->clips->front();
    EXPECT_TRUE(clip.loop);
    EXPECT_FLOAT_EQ(clip.lengthSec, 2);
    EXPECT_TRUE(HasEvent(clip, "RsetTimeLaser", 0));
    EXPECT_TRUE(HasEvent(clip, "TimeLaser", 1.5f));
    EXPECT_FALSE(gun->GetComponent<hazards::laser>()->isContiounus);
}

TEST_F(HazardKinds, TurretHasItsSpawnPointsFlashesPicturesAndBulletTemplate) {
    GameObject* turret = Build(R"({"kind": "turret", "x": 0, "y": 0})");
    EXPECT_EQ(turret->tag, "Turret");
    EXPECT_EQ(turret->layer, content::layers::kGround);
    auto* script = turret->GetComponent<hazards::TurretScript>();
    ASSERT_NE(script, nullptr);
    // Both points must be children of the turret itself, and the first child of each must start
    // inactive. The fatal checks come before the dereferences they protect.
    for (GameObject* point : {script->rightSpawnPoint.Get(), script->leftSpawnPoint.Get()}) {
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->parent(), turret);
        ASSERT_NE(point->GetChild(0), nullptr);
        EXPECT_FALSE(point->GetChild(0)->activeSelf());
    }
    // More than half a unit to either side of the turret's origin: this also catches the left and
    // right references being swapped.
    EXPECT_GT(script->rightSpawnPoint->GetLocalPosition().x, 0.5f);
    EXPECT_LT(script->leftSpawnPoint->GetLocalPosition().x, -0.5f);
    // The order matters, since the script holds the pictures by index: `turret_5` sits at 0,
    // followed by 1 to 4.
    const char* pictures[] = {"turret_5", "turret_1", "turret_2", "turret_3", "turret_4"};
    ASSERT_EQ(script->turretImages.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(script->turretImages[i], Assets::FindSprite(pictures[i])) << i;
    GameObject* bullet = script->bulletObject.Get();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->isTemplate());
    EXPECT_EQ(bullet->parent(), nullptr); // outside the level: copies of the turret keep it
    EXPECT_EQ(bullet->tag, "Bullet");
    ASSERT_NE(bullet->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(bullet->GetComponent<Rigidbody2D>()->bodyType, BodyType::Dynamic);
    // A dynamic body without gravity can be pushed by physics yet flies level instead of dropping.
    EXPECT_EQ(bullet->GetComponent<Rigidbody2D>()->gravityScale, 0.f);
    ASSERT_NE(bullet->GetComponent<Collider2D>(), nullptr);
    EXPECT_FALSE(bullet->GetComponent<Collider2D>()->isTrigger);
    EXPECT_NE(bullet->GetComponent<hazards::BulletScript>(), nullptr);
}

TEST_F(HazardKinds, SpikeBaseHoldsItsLampsStoppersAndTheSpikeAsFifthChild) {
    GameObject* base = Build(R"({"kind": "trapSpike", "x": 0, "y": 0, "solidTop": true, "solidBottom": false})");
    EXPECT_EQ(base->tag, "FireUp");
    auto* ground = base->GetComponent<core::GroundSpikeScript>();
    ASSERT_NE(ground, nullptr);
    // Three lamps, each a direct child of the base and inactive in the template. The fatal check
    // inside the loop stops the test before an empty reference is followed.
    ASSERT_EQ(ground->filledImages.size(), 3u);
    for (auto& image : ground->filledImages) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->parent(), base);
        EXPECT_FALSE(image->activeSelf());
    }
    // The spike is looked up by index, not by name, so a child added ahead of it in the factory
    // would move it and fail this test.
    GameObject* spike = base->GetChild(4);
    ASSERT_NE(spike, nullptr);
    EXPECT_NE(spike->GetComponent<hazards::TrapSpikeScript>(), nullptr);
    ASSERT_NE(spike->GetComponent<Collider2D>(), nullptr);
    EXPECT_TRUE(spike->GetComponent<Collider2D>()->isTrigger);
    // A side that is not solid still gets its stopper, only as a trigger. With "solidTop" true and
    // "solidBottom" false the count must come to one of each, both on the stopper layer.
    int solid = 0, trigger = 0;
    for (const auto& child : base->children())
        if (child->CompareTag("ThornStopper")) {
            EXPECT_EQ(child->layer, content::layers::kStopper);
            (child->GetComponent<Collider2D>()->isTrigger ? trigger : solid)++;
        }
    EXPECT_EQ(solid, 1);
    EXPECT_EQ(trigger, 1);
    // The counts alone would also pass with top and bottom swapped; this line ties the solid one
    // to the top.
    EXPECT_FALSE(base->FindChild("TopStopper")->GetComponent<Collider2D>()->isTrigger);
}

TEST_F(HazardKinds, ThornsAndSlimeAreasAreTaggedTriggers) {
    struct Case {
        const char* object;
        const char* tag;
    };
    const Case cases[] = {{R"({"kind": "thorns", "x": 0, "y": 0})", "Thorn"},
                          {R"({"kind": "slimeBox", "x": 0, "y": 0})", "SlimerBox"},
                          {R"({"kind": "slimeBoxPre", "x": 0, "y": 0})", "SlimerBoxPre"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject* o = Build(c.object);
        EXPECT_EQ(o->tag, c.tag);
        ASSERT_NE(o->GetComponent<Collider2D>(), nullptr);
        EXPECT_TRUE(o->GetComponent<Collider2D>()->isTrigger);
    }
    // Only the thorns are checked for a script here, so they are built once more outside the loop.
    EXPECT_NE(Build(cases[0].object)->GetComponent<hazards::ThornScript>(), nullptr);
}

TEST_F(HazardKinds, SlimerAnimationAttacksAndEndsItAfterIsEx) {
    GameObject* o = Build(R"({"kind": "slimer", "x": 0, "y": 0, "attackEverySec": 2, "rightDirection": false})");
    EXPECT_EQ(o->tag, "ExSlimer");
    EXPECT_EQ(o->layer, content::layers::kGround);
    auto* script = o->GetComponent<hazards::slimer>();
    ASSERT_NE(script, nullptr);
    EXPECT_FALSE(script->rightDirection);
    EXPECT_EQ(script->SlimerPosition->parent(), o);
    // The shot is a template of its own, and its `Slime` child must belong to that template and
    // start inactive.
    GameObject* shot = script->SlimerBullet.Get();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->isTemplate());
    auto* bullet = shot->GetComponent<hazards::SlimerBullet>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Slime.Get(), shot->FindChild("Slime"));
    EXPECT_FALSE(shot->FindChild("Slime")->activeSelf());
    EXPECT_EQ(shot->GetComponent<Collider2D>()->shape(), ColliderShape::Circle);
    auto* animator = o->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The flags gather results over all clips, so the test does not depend on the order in which
    // the factory adds them.
    bool attacks = false, ends = false;
    for (const AnimationClip& clip : *animator->clips) {
        // The period comes from the text: "attackEverySec" of 2 puts `AttackTime` at 2 s in a
        // looping clip, so it comes round again with each loop.
        attacks |= clip.loop && HasEvent(clip, "AttackTime", 2);
        // `DestroyOwn` must sit at the very end of the clip, so that the whole of it plays first.
        // The clip does not loop, because the object is meant to be gone by then.
        ends |= clip.name == "isEx" && !clip.loop && HasEvent(clip, "DestroyOwn", clip.lengthSec);
    }
    EXPECT_TRUE(attacks);
    EXPECT_TRUE(ends);
    ASSERT_FALSE(animator->states.empty());
    // The `isEx` state has to be first in the list, whatever other states follow it.
    EXPECT_EQ(animator->states.front().clip, "isEx");
}

TEST_F(HazardKinds, MonstersAreTaggedForTheBoostAndKnowTheirFarEnd) {
    GameObject* m = Build(R"({"kind": "monster", "x": 0, "y": 0, "endX": 3, "endY": 1, "isHorizontal": false})");
    EXPECT_EQ(m->tag, "Octobus");
    EXPECT_TRUE(m->GetComponent<Collider2D>()->isTrigger);
    auto* script = m->GetComponent<hazards::Mnster>();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->EndPosObj);
    EXPECT_EQ(script->EndPosObj->parent(), level); // a sibling: it must not travel with the monster
    EXPECT_EQ(script->EndPosObj->GetLocalPosition().x, 3.f);
    EXPECT_FALSE(script->isHorizontal);
    // The octopus shares the monster's tag but keeps its far end as plain numbers, so there is no
    // marker object to look for.
    GameObject* o = Build(R"({"kind": "octopus", "x": 0, "y": 0, "endX": -2, "endY": 4, "speed": 2})");
    EXPECT_EQ(o->tag, "Octobus");
    auto* octopus = o->GetComponent<hazards::OctobusScript>();
    ASSERT_NE(octopus, nullptr);
    EXPECT_EQ(octopus->endPos.x, -2.f);
    EXPECT_EQ(octopus->endPos.y, 4.f);
    EXPECT_EQ(octopus->speed, 2.f);
}

TEST_F(HazardKinds, BadParametersNameTheField) {
    struct Case {
        const char* object;
        const char* field;
    };
    // Each text holds one mistake: an unknown word, a negative number, a missing field and a wrong
    // type. The field names are searched with their quotes, so a longer word containing the same
    // letters does not match.
    const Case cases[] = {{R"({"kind": "laser", "x": 0, "y": 0, "direction": "diagonal"})", "\"direction\""},
                          {R"({"kind": "laser", "x": 0, "y": 0, "reach": -1})", "\"reach\""},
                          {R"({"kind": "monster", "x": 0, "y": 0, "endX": 1})", "\"endY\""},
                          {R"({"kind": "trapSpike", "x": 0, "y": 0, "travel": "far"})", "\"travel\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        std::vector<std::string> problems;
        // The returned pointer is null on this path and is ignored on purpose; the messages are
        // what is tested.
        Build(c.object, &problems);
        // One mistake must give exactly one message. The check is fatal since the next line reads
        // the first element.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
    }
}

} // namespace
