/*
 * Checks what raycasts and circle overlaps report: which collider comes first, how layers,
 * triggers and inactive objects filter the result, and in what order overlaps are listed. Scenes
 * are mostly unit boxes along the x axis with rays cast from the origin, so an expected hit is a
 * box's centre less half its width. Queries read the live scene, so several tests change an object
 * and ask again with no step in between. The last test chains such changes, each one building on
 * the state the one before it left.
 */
#include "engine/physics/physics_fixture.h"

using namespace platform;
using physics_scenes::AddStaticBox;
using physics_test::PhysicsTest;

namespace {

// The layer is assigned after the collider was added, so it must be picked up from the object
// later on and not fixed when the collider is attached.
GameObject* AddOnLayer(Scene& s, const std::string& name, Vector2 at, int layer) {
    GameObject* o = AddStaticBox(s, name, at, {1, 1});
    o->layer = layer;
    return o;
}

// Keeps the order of the input, so comparing names also checks the order in which a query lists
// its colliders. The entries must not be null.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->gameObject().name);
    return out;
}

} // namespace

TEST_F(PhysicsTest, RaycastReturnsTheNearestColliderOnTheMasksLayers) {
    // The near faces lie at 1.5, 3.5 and 5.5, half a unit before each centre, so hitX tells which
    // box was met.
    Load([](Scene& s) {
        AddOnLayer(s, "IgnoreRaycast", {2, 0}, kIgnoreRaycastLayer);
        AddOnLayer(s, "Plain", {4, 0}, 0);
        AddOnLayer(s, "Eight", {6, 0}, 8);
    });
    struct Case {
        const char* name;
        Vector2 direction;
        float distance;
        int mask;
        const char* hit; // null: no hit
        float hitX;
    };
    // The lengths 3.4 and 3.6 lie either side of the Plain box's face at 3.5. A zero direction and
    // an empty mask must give no hit, not an error.
    const Case cases[] = {
        {"default mask skips Ignore Raycast", {1, 0}, 1e9f, kDefaultRaycastLayers, "Plain", 3.5f},
        {"every layer", {1, 0}, 1e9f, kAllLayers, "IgnoreRaycast", 1.5f},
        {"one layer", {1, 0}, 1e9f, 1 << 8, "Eight", 5.5f},
        {"direction need not be unit", {25, 0}, 1e9f, kDefaultRaycastLayers, "Plain", 3.5f},
        {"too short", {1, 0}, 3.4f, kDefaultRaycastLayers, nullptr, 0},
        {"just long enough", {1, 0}, 3.6f, kDefaultRaycastLayers, "Plain", 3.5f},
        {"away from everything", {-1, 0}, 1e9f, kAllLayers, nullptr, 0},
        {"no direction", {0, 0}, 1e9f, kAllLayers, nullptr, 0},
        {"empty mask", {1, 0}, 1e9f, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, c.direction, c.distance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name, c.hit);
        EXPECT_NEAR(hit.point.x, c.hitX, 1e-4f);
        EXPECT_EQ(hit.point.y, 0);
        // The distance is in world units whatever the direction's length: with (25, 0) it is still
        // 3.5, not 3.5 / 25 = 0.14.
        EXPECT_NEAR(hit.distance, c.hitX, 1e-4f);
        // The normal points out of the face that was hit, back towards the start of the ray.
        EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
        EXPECT_NEAR(hit.normal.y, 0, 1e-5f);
    }
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Plain") << "the default arguments";
}

TEST_F(PhysicsTest, QueriesSeeTriggersUnlessTurnedOff) {
    Load([](Scene& s) {
        AddStaticBox(s, "Zone", {2, 0}, {1, 1})->GetComponent<BoxCollider2D>()->isTrigger = true;
        AddStaticBox(s, "Wall", {4, 0}, {1, 1});
    });
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Zone");
    std::vector<Collider2D*> found;
    // The circle spans x from 2 to 4. It reaches into the zone, which ends at 2.5, and into the
    // wall, which begins at 3.5.
    Physics2D::OverlapCircleAll({3, 0}, 1, kAllLayers, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Zone", "Wall"}));

    // From here on the same ray passes through the zone to the wall, without the scene being
    // changed.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name, "Wall");
    // The vector still holds two entries from the call above, so the result must replace them and
    // not be added to them.
    Physics2D::OverlapCircleAll({3, 0}, 1, kAllLayers, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Wall"}));
}

TEST_F(PhysicsTest, OverlapCircleFiltersByLayerInJoinOrder) {
    GameObject* first = nullptr;
    Load([&](Scene& s) {
        // The first three boxes overlap, and the circle of radius 0.5 at the origin reaches each.
        // They are made from right to left, so a list sorted by x would not match the expected
        // order.
        first = AddOnLayer(s, "First", {0.6f, 0}, 3);
        AddOnLayer(s, "Second", {0, 0}, 4);
        AddOnLayer(s, "Third", {-0.6f, 0}, 3);
        // Its corner is at (5.5, 0.5). The circle at (5.6, 0.6) is sqrt(0.02) = 0.141 away from
        // it, more than the radius 0.12, although their bounding boxes overlap.
        AddOnLayer(s, "FarAway", {5, 0}, 3);
    });
    std::vector<Collider2D*> found = {nullptr, nullptr}; // cleared first
    Physics2D::OverlapCircleAll({0, 0}, 0.5f, kAllLayers, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"First", "Second", "Third"}));
    Physics2D::OverlapCircleAll({0, 0}, 0.5f, 1 << 3, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"First", "Third"}));
    Physics2D::OverlapCircleAll({0, 0}, 0.5f, 1 << 7, found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f, 1 << 4)->gameObject().name, "Second");
    // With several colliders in reach the single result is the first in join order, not the
    // nearest: Second is centred on the circle, yet First is returned.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f)->gameObject().name, "First");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 2}, 0.5f), nullptr);
    // A circle that only touches the box's corner region misses it.
    EXPECT_EQ(Physics2D::OverlapCircle({5.6f, 0.6f}, 0.12f), nullptr);

    // Leaving and joining again puts a collider at the end.
    first->SetActive(false);
    // Both switches happen with no step or query between them, and must still count as leaving and
    // joining.
    first->SetActive(true);
    Physics2D::OverlapCircleAll({0, 0}, 0.5f, kAllLayers, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Second", "Third", "First"}));
}

TEST_F(PhysicsTest, QueriesNeverSeeInactiveObjectsOrDisabledColliders) {
    GameObject *group = nullptr, *box = nullptr;
    Load([&](Scene& s) {
        group = s.CreateObject("Group");
        box = AddStaticBox(s, "Box", {2, 0}, {1, 1}, group);
        AddStaticBox(s, "Behind", {4, 0}, {1, 1});
    });
    // The small circle sees the Box alone, while the ray tells what is nearest. With the Box gone
    // the count drops to 0 and the ray goes on to Behind, so both kinds of query are checked at
    // once.
    auto seen = [] {
        std::vector<Collider2D*> found;
        Physics2D::OverlapCircleAll({2, 0}, 0.2f, kAllLayers, found);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
        return std::make_pair(found.size(), hit ? hit.collider->gameObject().name : std::string());
    };
    EXPECT_EQ(seen(), std::make_pair(size_t{1}, std::string("Box")));
    // The box's own active flag is not touched; being under an inactive parent is enough to hide
    // it.
    group->SetActive(false);
    EXPECT_EQ(seen(), std::make_pair(size_t{0}, std::string("Behind"))) << "a parent deactivated";
    group->SetActive(true);
    EXPECT_EQ(seen(), std::make_pair(size_t{1}, std::string("Box")));
    box->GetComponent<BoxCollider2D>()->enabled = false;
    EXPECT_EQ(seen(), std::make_pair(size_t{0}, std::string("Behind"))) << "the collider disabled";
}

TEST_F(PhysicsTest, QueriesWithoutASceneFindNothing) {
    Load([](Scene& s) { AddStaticBox(s, "Box", {2, 0}, {1, 1}); });
    // With no scene loaded there is no world to ask, and the queries must answer with no hit and
    // null.
    runtime->UnloadScene();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 1), nullptr);
}

TEST_F(PhysicsTest, LayerOutsideTheRangeIsToldOnceAndActsAsLayerZero) {
    Load([](Scene& s) { AddOnLayer(s, "Odd", {0, 0}, 40); });
    // The mask holds layer 0 alone, so finding the collider shows that layer 40 is treated as 0.
    // The repeated queries and the steps after them give the message several chances to appear
    // again.
    for (int i = 0; i < 3; ++i) EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 0.1f, 1 << 0), nullptr);
    Steps(3);
    int told = 0;
    for (const auto& line : log.lines())
        if (line.message == "'Odd' has layer 40, outside 0..31; its colliders use layer 0") ++told;
    EXPECT_EQ(told, 1);
}

// Queries between steps see what code did since the last one: each change is made, then a ray is
// cast along the x axis at once, with no step in between.
TEST_F(PhysicsTest, QueriesSeeMovesAndNewCollidersWithoutAStep) {
    GameObject *group = nullptr, *box = nullptr, *shot = nullptr;
    Load([&](Scene& s) {
        // The group starts at the origin with scale 1, so the box's local and world positions
        // agree until a case below moves the group.
        group = s.CreateObject("Group");
        box = AddStaticBox(s, "Box", {6, 0}, {1, 1}, group);
        AddStaticBox(s, "Far", {9, 0}, {1, 1});
        // Waits at y = 5, off the ray, and without gravity it stays there until a case moves it.
        shot = physics_scenes::AddBodyBox(s, "Shot", {0, 5}, {1, 1});
        shot->GetComponent<Rigidbody2D>()->gravityScale = 0;
    });
    Steps(1);
    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* hit;
        float hitX;
    };
    // The order of the rows matters: a change is never undone, so each hitX follows from all the
    // rows above it.
    const Case cases[] = {
        {"nothing", [] {}, "Box", 5.5f},
        {"collider moved",
         [&] {
             box->SetLocalPosition({4, 0, 0});
         },
         "Box", 3.5f},
        {"its parent moved",
         [&] {
             // The box is now at -1 + 4 = 3, with its near face at 2.5.
             group->SetLocalPosition({-1, 0, 0});
         },
         "Box", 2.5f},
        {"parent scaled",
         [&] {
             // The scale acts on the local position as well as the size: the centre goes to -1 + 2
             // * 4 = 7 and the width to 2, so the face is at 6.
             group->SetLocalScale({2, 1, 1});
         },
         "Box", 6},
        {"body moved onto the ray",
         [&] {
             shot->SetPosition({2, 0, 0});
         },
         "Shot", 1.5f},
        {"body's collider grown",
         [&] {
             // The body at 2 is now 2 wide and begins at 1.
             shot->GetComponent<BoxCollider2D>()->size = {2, 1};
         },
         "Shot", 1},
        {"body's collider switched off", [&] { shot->GetComponent<BoxCollider2D>()->enabled = false; }, "Box", 6},
        {"resting collider grown",
         [&] {
             // Width 3 times the parent's scale 2 is 6, so the face lies at 7 - 3 = 4.
             box->GetComponent<BoxCollider2D>()->size = {3, 1};
         },
         "Box", 4},
        {"collider created on the ray",
         [&] {
             GameObject* o = CreateObject("New");
             o->SetLocalPosition({3, 0, 0});
             o->AddComponent<CircleCollider2D>()->radius = 0.25f;
         },
         "New", 2.75f},
        {"moved to another parent", [&] { box->SetParent(nullptr); }, "New", 2.75f},
    };
    // In the last row New must stay nearest at 2.75. Had the box kept its local position 4 and
    // width 3 on leaving its parent, its face at 2.5 would have come first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name, c.hit);
        EXPECT_NEAR(hit.point.x, c.hitX, 0.012f);
    }
}
