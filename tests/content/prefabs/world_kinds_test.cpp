// The trees the factories build carry exactly the names, tags, layers, children and components the
// game's rules compare.

#include "content/levels/level_builder.h"
#include "content/levels/level_loader.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/world_kinds.h"
#include "core/boost.h"
#include "core/box_script.h"
#include "core/breakable_box.h"
#include "core/coin_script.h"
#include "core/falling_box_script.h"
#include "core/frame_script.h"
#include "core/key_script.h"
#include "core/level_complete_script.h"
#include "core/moving_ground_script.h"
#include "core/player_script.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "support/runtime_fixture.h"

#include <string>
#include <vector>

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

// Here `Build` returns the level's root, not the object under test, because some tests look at the
// root itself or at several children. The player is child 0, the built-in coin child 1, and the
// caller's objects start at 2.
class WorldKinds : public RuntimeFixture {
protected:
    // Builds a template from one level file text; fails the test on any problem.
    GameObject* Build(const std::string& objects,
                      const std::string& header = R"("worldValue": 1, "levelAreavalue": 1)") {
        // The comma is added only when there are more objects; an empty `objects` would otherwise
        // leave a trailing comma, which JSON forbids. `header` holds the top-level fields without
        // braces, and a caller's header replaces the default whole.
        std::string text = "{" + header + R"(, "objects": [{"kind": "player", "x": 0, "y": 0},)" +
                           R"( {"kind": "coin", "x": 5, "y": 5})" + (objects.empty() ? "" : ", " + objects) + "]}";
        content::LevelFile file;
        std::vector<std::string> problems;
        content::ParseLevel(text, "test.json", content::LevelKinds(), file, problems);
        for (const std::string& p : problems) ADD_FAILURE() << p;
        return content::BuildLevelTemplate(file, content::LevelKinds(), "level_test");
    }
};

} // namespace

TEST_F(WorldKinds, ThePlayerIsTheTreeHazardsAndRulesLookFor) {
    GameObject* level = Build("");
    GameObject* p = level->GetChild(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name, "playerrrr");
    EXPECT_EQ(p->tag, "Player");
    EXPECT_EQ(p->layer, content::layers::kPlayer);
    ASSERT_GE(p->childCount(), 2);
    EXPECT_FALSE(p->GetChild(0)->activeSelf()); // the death effect, hidden while alive
    auto* script = p->GetComponent<core::PlayerScript>();
    ASSERT_NE(script, nullptr);
    // The reference must lead to the player's own child, so a copy of the name elsewhere would not
    // do.
    EXPECT_EQ(script->groundCheck.Get(), p->FindChild("groundCheck"));
    // The field is a bit mask, not a layer number. If the ground layer were 3, the mask would be 1
    // << 3 = 8.
    EXPECT_EQ(script->whatisGround, 1 << content::layers::kGround);
    EXPECT_FLOAT_EQ(script->speed, 1.7f);
    EXPECT_FLOAT_EQ(script->jump, 5.6f);
    EXPECT_NE(p->GetComponent<Rigidbody2D>(), nullptr);
    auto* body = p->GetComponent<Collider2D>();
    ASSERT_NE(body, nullptr);
    // The body is found through the base collider type, so its shape is checked separately. It
    // must also be solid, not a trigger.
    EXPECT_EQ(body->shape(), ColliderShape::Capsule);
    EXPECT_FALSE(body->isTrigger);
}

TEST_F(WorldKinds, EachKindCarriesTheNameTagLayerAndComponentItsRulesCompare) {
    struct Case {
        std::string object;
        const char* name;
        const char* tag;
        int layer;
        // A plain function pointer is enough because the lambdas below capture nothing; one that
        // captured a variable would not convert and would not compile.
        bool (*hasComponent)(const GameObject&);
    };
    // For kinds with no component to check. It accepts anything, while the name, tag, layer and
    // sprite checks still apply to them.
    auto none = [](const GameObject&) { return true; };
    const Case cases[] = {
        {R"({"kind": "box", "x": 0, "y": 0})", "Box", "Box", content::layers::kGround,
         [](const GameObject& o) { return o.GetComponent<core::BoxScript>() != nullptr; }},
        {R"({"kind": "slidingBox", "x": 0, "y": 0, "speed": 1})", "SlidingBox", "Box", content::layers::kGround,
         [](const GameObject& o) {
             // A sliding box has the same tag and script as a still one. What sets it apart is
             // this flag and the rigid body that lets it move.
             return o.GetComponent<core::BoxScript>()->isMovingHorizontal && o.GetComponent<Rigidbody2D>();
         }},
        {R"({"kind": "turnPoint", "x": 0, "y": 0})", "TurnPoint", "TurnPoint", content::layers::kMarker, none},
        {R"({"kind": "breakableBox", "x": 0, "y": 0})", "BreakableBox", "BreakableBox", content::layers::kGround,
         [](const GameObject& o) { return o.GetComponent<core::BreakableBox>() != nullptr; }},
        {R"({"kind": "panel", "x": 0, "y": 0, "color": "pink"})", "PinkPanel", "BreakableBox", content::layers::kGround,
         none},
        {R"({"kind": "panel", "x": 0, "y": 0, "color": "blue"})", "BluePanel", "BreakableBox", content::layers::kGround,
         none},
        {R"({"kind": "frame", "x": 0, "y": 0})", "Frame", "Frame", content::layers::kGround,
         [](const GameObject& o) { return o.GetComponent<core::FrameScript>() != nullptr; }},
        {R"({"kind": "key", "x": 0, "y": 0})", "Key", "Key", content::layers::kPickup,
         [](const GameObject& o) {
             return o.GetComponent<core::KeyScript>() && o.GetComponent<CircleCollider2D>()->isTrigger;
         }},
        {R"({"kind": "fallingBox", "x": 0, "y": 0})", "FallingBox", "FallingBox", content::layers::kGround,
         [](const GameObject& o) {
             // With zero gravity the box hangs where it was placed; with any other value it would
             // begin to drop as soon as physics ran.
             return o.GetComponent<core::FallingBoxScript>() && o.GetComponent<Rigidbody2D>()->gravityScale == 0;
         }},
        {R"({"kind": "movingGround", "x": 0, "y": 0, "endX": 3, "endY": 0})", "MovingGround", "MovingGround",
         content::layers::kGround,
         [](const GameObject& o) {
             // The end marker must share the platform's parent. As a child it would travel along
             // with the platform, and the distance to it would not shrink.
             auto* m = o.GetComponent<core::MovingGroundScript>();
             return m && m->EndPosObj && m->EndPosObj->parent() == o.parent();
         }},
        {R"({"kind": "bouncePad", "x": 0, "y": 0})", "BouncePad", "Boost", content::layers::kGround,
         [](const GameObject& o) { return o.GetComponent<core::Boost>()->animator.Get() != nullptr; }},
        {R"({"kind": "jumpBooster", "x": 0, "y": 0, "color": "blue"})", "BlueBoost", "JBoost", content::layers::kGround,
         none},
        {R"({"kind": "jumpBooster", "x": 0, "y": 0, "color": "green"})", "GreenBoost", "JBoost",
         content::layers::kGround, none},
        {R"({"kind": "jumpBooster", "x": 0, "y": 0, "color": "pink"})", "PinkBoost", "JBoost", content::layers::kGround,
         none},
        {R"({"kind": "underground", "x": 0, "y": 0})", "Underground", "Underground", content::layers::kGround, none},
        {R"({"kind": "wall", "x": 0, "y": 0})", "Wall", "Untagged", content::layers::kDefault, none},
        {R"({"kind": "finish", "x": 0, "y": 0})", "Finish", "Finish", content::layers::kMarker, none},
    };
    // Each row gets a level of its own, so the object is always child 2 and rows cannot affect one
    // another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        GameObject* level = Build(c.object);
        ASSERT_GE(level->childCount(), 3);
        GameObject* o = level->GetChild(2); // after the player and the coin
        EXPECT_EQ(o->name, c.name);
        EXPECT_EQ(o->tag, c.tag);
        EXPECT_EQ(o->layer, c.layer);
        EXPECT_TRUE(c.hasComponent(*o));
        // Everything but the markers can be seen: a sprite or, until the art exists, a coloured box.
        if (c.layer != content::layers::kMarker) {
            auto* r = o->GetComponent<SpriteRenderer>();
            ASSERT_NE(r, nullptr);
            // A sprite renderer with zero width would exist but show nothing, so the size is
            // checked as well as the component.
            EXPECT_GT(r->size.x, 0);
        }
    }
}

// The two coins expected at the end are the one `Build` puts into every level and the one in this
// text.
TEST_F(WorldKinds, CoinsAreDirectChildrenWithAHiddenEffectFirst) {
    GameObject* level = Build(R"({"kind": "coin", "x": 1, "y": 2})");
    int coins = 0;
    // Only the root's direct children are walked, so a coin nested under another object would be
    // missed and the count would fall short.
    for (const auto& child : level->children()) {
        if (!child->CompareTag("Coin")) continue;
        ++coins;
        EXPECT_NE(child->GetComponent<core::CoinScript>(), nullptr);
        EXPECT_TRUE(child->GetComponent<CircleCollider2D>()->isTrigger);
        ASSERT_GE(child->childCount(), 1);
        // The effect has to be the first child and inactive. A child inserted before it would take
        // its index.
        EXPECT_FALSE(child->GetChild(0)->activeSelf());
    }
    EXPECT_EQ(coins, 2);
}

TEST_F(WorldKinds, TheTemplateCarriesPlacementAndNumbering) {
    // This header replaces the default one, so the world and area numbers have to be given again.
    GameObject* level = Build("", R"("worldValue": 2, "levelAreavalue": 9, "PosX": -1, "PosY": 2, "isPosY": true,)"
                                  R"( "templateY": 0.5)");
    // The numbering sits on the level's root, not on one of its children.
    auto* info = level->GetComponent<core::LevelCompleteScript>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->worldValue, 2);
    EXPECT_EQ(info->levelAreavalue, 9);
    EXPECT_FLOAT_EQ(info->PosX, -1);
    EXPECT_FLOAT_EQ(info->PosY, 2);
    EXPECT_TRUE(info->isPosY);
    // "templateY" moves the root itself, here to 0.5, while "PosY" is only stored in the component
    // as 2. The two values differ so that mixing them up would show.
    EXPECT_FLOAT_EQ(level->GetLocalPosition().y, 0.5f);
    EXPECT_TRUE(level->isTemplate());
}
