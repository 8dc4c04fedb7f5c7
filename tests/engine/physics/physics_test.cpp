/*
 * Runs small 2D scenes through the physics world and checks that rigid bodies, colliders and
 * transforms agree. A test builds its scene in the callback given to Load, advances it with Steps
 * or Frames, then reads back positions, velocities or ray hits. Data flows both ways: a step
 * writes body poses into transforms, while poses, sizes and fields changed by code must reach the
 * world by the next step or query. Several tests therefore cast a ray with no step in between.
 * Table-driven tests call Load for each case, so that no case inherits bodies from the one before.
 */
#include "engine/physics/physics_fixture.h"

#include "platform/time.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

using namespace platform;
using physics_scenes::AddBodyBox;
using physics_scenes::AddStaticBox;
using physics_test::PhysicsTest;

namespace {

// Where a ray from `from` along `dir` first meets a collider, or a far-away marker.
Vector2 RayHitPoint(Vector2 from, Vector2 dir, int mask = kAllLayers) {
    // The ray is 100 units long, so colliders must lie within that reach. On a miss the marker at
    // 1e6 fails a later EXPECT_NEAR instead of passing for a hit near the origin.
    RaycastHit2D hit = Physics2D::Raycast(from, dir, 100, mask);
    return hit ? hit.point : Vector2{1e6f, 1e6f};
}

// Sets `mass`, the constraints and the velocity from the moment its object wakes, before the world
// has made a body for it.
class Launcher : public Component {
    DORVEL_COMPONENT(Launcher)
public:
    // Must be filled in before Awake runs. The test that uses it assigns it after AddComponent,
    // inside the Load callback, and so relies on objects waking only once that callback is done.
    Vector2 velocity;
    Vector2 seenBeforeStep;

protected:
    // Writes the velocity and reads it straight back, so seenBeforeStep tells whether the
    // component itself holds the value without help from a step. The object must also carry a
    // Rigidbody2D, as the pointer is used directly.
    void Awake() override {
        auto* rb = GetComponent<Rigidbody2D>();
        rb->SetVelocity(velocity);
        seenBeforeStep = rb->GetVelocity();
    }
};

} // namespace

TEST_F(PhysicsTest, BoxFallsOntoStaticFloorAndRests) {
    GameObject* box = nullptr;
    Load([&](Scene& s) {
        // Centre -0.5 and height 1 put the floor's top at y = 0, so a unit box at rest has its
        // centre at 0.5.
        AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1});
        box = AddBodyBox(s, "Box", {0, 3});
    });
    // Falling 2.5 units takes about sqrt(5 / 9.81) = 0.71 s, or some 36 steps of 0.02 s; the rest
    // of the 150 lets the box settle.
    Steps(150);
    auto* rb = box->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(box->GetPosition().y, 0.5f, 0.03f) << "resting on the floor's top, less Box2D's skin";
    EXPECT_NEAR(box->GetPosition().x, 0, 1e-4f);
    EXPECT_NEAR(rb->GetVelocity().y, 0, 0.01f);
    // Compared exactly, unlike the lines above: the transform must hold the body's own value, not
    // one that was rounded on the way.
    EXPECT_EQ(rb->GetPosition().y, box->GetPosition().y) << "the transform follows the body";
}

TEST_F(PhysicsTest, CollidersJoinTheirBodyWhateverTheOrderTheyWereAdded) {
    struct Case {
        const char* name;
        bool colliderOnChild;
        bool colliderFirst;
    };
    // Covers both places a collider can sit and both orders of adding. With the collider first
    // there is no body to attach to yet, so it has to be taken over when the body arrives.
    const Case cases[] = {{"same object, collider first", false, true},
                          {"same object, body first", false, false},
                          {"child collider, added before the parent's body", true, true},
                          {"child collider, added after the parent's body", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* top = nullptr;
        Load([&](Scene& s) {
            AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1});
            top = s.CreateObject("Top");
            top->SetLocalPosition({0, 2});
        });
        // Added to a running scene, so each component joins the world as it is attached.
        GameObject* holder = c.colliderOnChild ? top->CreateChild("Shape") : top;
        if (c.colliderFirst) holder->AddComponent<BoxCollider2D>();
        top->AddComponent<Rigidbody2D>();
        if (!c.colliderFirst) holder->AddComponent<BoxCollider2D>();
        // Checked before any step, so the link between collider and body must be up to date as
        // soon as both are attached.
        EXPECT_EQ(holder->GetComponent<BoxCollider2D>()->attachedRigidbody(), top->GetComponent<Rigidbody2D>());
        Steps(100);
        // The shape has no offset from the top object, so the body's centre stops half a box, 0.5,
        // above the floor. A collider left behind as static would not hold the body up this way.
        EXPECT_NEAR(top->GetPosition().y, 0.5f, 0.03f) << "fell as one body and landed on its collider";
    }
}

TEST_F(PhysicsTest, TransformMovedByCodeMovesItsBody) {
    GameObject *body = nullptr, *carrier = nullptr, *carried = nullptr, *wall = nullptr;
    Load([&](Scene& s) {
        body = AddBodyBox(s, "Body", {0, 0});
        body->GetComponent<Rigidbody2D>()->gravityScale = 0;
        carrier = s.CreateObject("Carrier");
        carrier->SetLocalPosition({0, 5});
        carried = s.CreateObject("Carried", carrier);
        carried->SetLocalPosition({1, 0});
        carried->AddComponent<Rigidbody2D>()->gravityScale = 0;
        carried->AddComponent<CircleCollider2D>();
        wall = AddStaticBox(s, "Wall", {10, 0}, {1, 4});
    });
    // Lets the world create the bodies and write their poses back first, so that what follows are
    // moves of live bodies and not their starting positions.
    Steps(2);

    body->SetPosition({5, 2});
    body->SetRotationDeg(30);
    // The carried object keeps its local (1, 0), so its world position goes from (1, 5) to (1, -6)
    // without its own transform being touched.
    carrier->SetLocalPosition({0, -6}); // moves the child's body through its parent
    wall->SetLocalPosition({-10, 0});   // a static collider follows its object too
    // The wall is 1 wide and now centred at -10, so the ray going left meets its right face at -10
    // + 0.5 = -9.5.
    EXPECT_NEAR(RayHitPoint({0, 0}, {-1, 0}).x, -9.5f, 1e-4f);
    // No step has run since the move; the ray cast just above is what brought the body to its new
    // place, so these two checks must stay in this order.
    EXPECT_EQ(body->GetComponent<Rigidbody2D>()->GetPosition(), (Vector2{5, 2})) << "a query syncs the world first";
    // The step must start from the new poses. If it wrote back the old ones, the objects would
    // jump to where they were before.
    Steps(1);
    EXPECT_NEAR(body->GetPosition().x, 5, 1e-5f);
    EXPECT_NEAR(body->GetPosition().y, 2, 1e-5f);
    EXPECT_NEAR(body->GetRotationDeg(), 30, 1e-3f);
    EXPECT_NEAR(carried->GetPosition().x, 1, 1e-5f);
    EXPECT_NEAR(carried->GetPosition().y, -6, 1e-5f);
    EXPECT_EQ(carried->GetLocalPosition(), (Vector3{1, 0, 0})) << "written back through the parent's transform";
}

TEST_F(PhysicsTest, BodiesLeftAloneAreNotTeleportedByRoundingOfTheirTransform) {
    // A parent that is rotated and scaled makes the world-to-local round trip inexact; the world
    // must still not mistake its own write-back for a move by code.
    GameObject* ball = nullptr;
    Load([&](Scene& s) {
        GameObject* parent = s.CreateObject("Parent");
        // The ball stays at its parent's origin, so rotation and scale don't shift it and its
        // world position starts at (0.3, 0.7), the values ex and ey begin with.
        parent->SetLocalPosition({0.3f, 0.7f});
        parent->SetLocalRotationDeg(33);
        parent->SetLocalScale({1.7f, 1.7f, 1});
        ball = s.CreateObject("Ball", parent);
        ball->AddComponent<Rigidbody2D>()->gravityScale = 0;
        ball->AddComponent<CircleCollider2D>()->radius = 0.1f;
    });
    // Gives the world one write-back through the rotated parent before the ball gets its velocity.
    Steps(1);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetVelocity({1.25f, -0.5f});
    Steps(50);
    // Box2D integrates c += h * v each step; a teleport from the rounded transform would show in
    // the last bits.
    float ex = 0.3f, ey = 0.7f;
    // Adds step by step as the engine does. Multiplying 50 * step * speed in one go rounds
    // differently and would break the exact comparison below.
    for (int i = 0; i < 50; ++i) {
        ex += Time::kFixedStep * 1.25f;
        ey += Time::kFixedStep * -0.5f;
    }
    // Exact on purpose: a tolerance would hide the last-bit drift this test is looking for.
    EXPECT_EQ(rb->GetPosition().x, ex);
    EXPECT_EQ(rb->GetPosition().y, ey);
}

TEST_F(PhysicsTest, ColliderSizeFollowsWorldScale) {
    struct Case {
        const char* name;
        bool circle;
        Vector3 parentScale;
        Vector3 childScale;
        // Half of the collider's unit size times both scales. For the box scaled twice: 2 * 1.5 /
        // 2 = 1.5 wide and 1 * 0.5 / 2 = 0.25 high. A mirrored scale of -2 counts as 2.
        float halfWidth, halfHeight;
    };
    const Case cases[] = {
        {"box under a scaled parent", false, {2, 3, 1}, {1, 1, 1}, 1, 1.5f},
        {"box scaled twice", false, {2, 1, 1}, {1.5f, 0.5f, 1}, 1.5f, 0.25f},
        {"mirrored box keeps its size", false, {-2, 1, 1}, {1, 1, 1}, 1, 0.5f},
        {"circle takes the larger scale", true, {2, 3, 1}, {1, 1, 1}, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](Scene& s) {
            GameObject* parent = s.CreateObject("Parent");
            parent->SetLocalScale(c.parentScale);
            GameObject* child = s.CreateObject("Child", parent);
            child->SetLocalScale(c.childScale);
            // A circle can't become an ellipse, so it takes the larger factor: radius 0.5 under
            // scale (2, 3) becomes 0.5 * 3 = 1.5 in both directions.
            if (c.circle)
                child->AddComponent<CircleCollider2D>()->radius = 0.5f;
            else
                child->AddComponent<BoxCollider2D>()->size = {1, 1};
        });
        // Rays from both sides are needed, since one alone could not tell a wrong size from a
        // shifted collider.
        EXPECT_NEAR(RayHitPoint({-10, 0}, {1, 0}).x, -c.halfWidth, 0.012f);
        EXPECT_NEAR(RayHitPoint({10, 0}, {-1, 0}).x, c.halfWidth, 0.012f);
        EXPECT_NEAR(RayHitPoint({0, 10}, {0, -1}).y, c.halfHeight, 0.012f);
    }
}

TEST_F(PhysicsTest, ChangingScaleOrSizeRebuildsTheCollider) {
    GameObject* box = nullptr;
    // The box stays in one scene for the whole test and each change adds to those before it. No
    // step is run, so each ray must see the rebuilt shape by itself.
    Load([&](Scene& s) { box = AddStaticBox(s, "Box", {0, 0}, {1, 1}); });
    EXPECT_NEAR(RayHitPoint({-10, 0}, {1, 0}).x, -0.5f, 0.012f);
    // Width 1 times scale 4 is 4, so the left face is at -2.
    box->SetLocalScale({4, 1, 1});
    EXPECT_NEAR(RayHitPoint({-10, 0}, {1, 0}).x, -2, 0.012f);
    // Width 2 times scale 4 is 8, which moves the left face to -4.
    box->GetComponent<BoxCollider2D>()->size = {2, 1};
    EXPECT_NEAR(RayHitPoint({-10, 0}, {1, 0}).x, -4, 0.012f);
    // The offset of 0.5 becomes 0.5 * 4 = 2 in world units, so the left face moves from -4 to -2.
    box->GetComponent<BoxCollider2D>()->offset = {0.5f, 0};
    EXPECT_NEAR(RayHitPoint({-10, 0}, {1, 0}).x, -2, 0.012f) << "the offset scales too";
}

TEST_F(PhysicsTest, CapsuleIsItsOwnShapeAndRoundAtTheEnds) {
    GameObject* player = nullptr;
    Load([&](Scene& s) {
        player = s.CreateObject("playerrrr");
        // Width 1 gives end caps of radius 0.5; with height 3 their centres lie at y = 1 and -1,
        // and the top at 1.5.
        player->AddComponent<CapsuleCollider2D>()->size = {1, 3};
        AddStaticBox(s, "Box", {5, 0}, {1, 1});
        s.CreateObject("Ball")->AddComponent<CircleCollider2D>();
        s.FindPath("Ball")->SetLocalPosition({-5, 0});
    });
    RaycastHit2D hit = Physics2D::Raycast({0, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->shape(), ColliderShape::Capsule);
    EXPECT_EQ(hit.collider, player->GetComponent<CapsuleCollider2D>());
    EXPECT_NEAR(hit.point.y, 1.5f, 0.012f);
    // Off the axis the top is round: 0.4 m aside, the surface is lower than the top.
    RaycastHit2D aside = Physics2D::Raycast({0.4f, 10}, {0, -1});
    ASSERT_TRUE(aside);
    // On the cap's circle, centred at y = 1 with radius 0.5, the height at x = 0.4 is 1 +
    // sqrt(0.25 - 0.16) = 1.3.
    EXPECT_NEAR(aside.point.y, 1 + std::sqrt(0.25f - 0.16f), 0.012f);
    // Both rays start inside the capsule and must report what lies beyond it: a collider that
    // holds the starting point is not hit.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->shape(), ColliderShape::Box);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {-1, 0}).collider->shape(), ColliderShape::Circle);

    std::vector<Collider2D*> found;
    // The box begins at x = 4.5 and the ball lies as far out on the other side, so a radius of 2
    // reaches the capsule alone. A capsule made of several fixtures must still be listed once.
    Physics2D::OverlapCircleAll({0, 0}, 2, kAllLayers, found);
    ASSERT_EQ(found.size(), 1u) << "all fixtures of the capsule are one collider";
    EXPECT_EQ(found[0], player->GetComponent<CapsuleCollider2D>());

    // A horizontal capsule lies along x; one shorter than wide is a circle.
    auto* capsule = player->GetComponent<CapsuleCollider2D>();
    capsule->direction = CapsuleDirection2D::Horizontal;
    // The direction decides which side is the length. Along x, size (3, 1) has radius 0.5 and
    // reaches 1.5 to either side.
    capsule->size = {3, 1};
    EXPECT_NEAR(Physics2D::Raycast({0, 10}, {0, -1}).point.y, 0.5f, 0.012f);
    // The ray starts at x = 4, short of the box's face at 4.5, so that it can't meet the box.
    EXPECT_NEAR(Physics2D::Raycast({4, 0}, {-1, 0}).point.x, 1.5f, 0.012f);
    // Lying along x, the height 4 sets a radius of 2, and the width 3 is less than the diameter.
    // What remains is a circle of radius 2, which reaches past the given width.
    capsule->size = {3, 4};
    EXPECT_NEAR(Physics2D::Raycast({0, 10}, {0, -1}).point.y, 2, 0.012f);
    EXPECT_NEAR(Physics2D::Raycast({4, 0}, {-1, 0}).point.x, 2, 0.012f);
}

TEST_F(PhysicsTest, TimeScaleZeroRunsNoStepsAndHoldsBodies) {
    GameObject* box = nullptr;
    Load([&](Scene& s) { box = AddBodyBox(s, "Box", {0, 3}); });
    // Gets the box falling first, so that the later checks hold a moving body still and not one at
    // rest.
    Steps(5);
    Vector3 before = box->GetPosition();
    int steps = physics_test::gStep;
    runtime->time().SetTimeScale(0);
    // Frames go by while time stands still, so neither the step counter nor the box may change,
    // down to the last bit.
    Frames(60);
    EXPECT_EQ(physics_test::gStep, steps);
    EXPECT_EQ(box->GetPosition(), before);
    runtime->time().SetTimeScale(1);
    Steps(5);
    EXPECT_LT(box->GetPosition().y, before.y);
}

TEST_F(PhysicsTest, FrozenDegreesOfFreedomHold) {
    struct Case {
        const char* name;
        int constraints;
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {"free", FreezeNone, true, true, true},           {"x frozen", FreezePositionX, false, true, true},
        {"y frozen", FreezePositionY, true, false, true}, {"rotation frozen", FreezeRotation, true, true, false},
        {"all frozen", FreezeAll, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* box = nullptr;
        Load([&](Scene& s) {
            box = AddBodyBox(s, "Box", {0, 3});
            // Set while the scene is still being built, so the constraints are there before the
            // first step.
            box->GetComponent<Rigidbody2D>()->constraints = c.constraints;
        });
        auto* rb = box->GetComponent<Rigidbody2D>();
        // Pushes along x and spins in each case, while gravity pulls along y, so that each degree
        // of freedom is driven and a frozen one has something to resist.
        rb->SetVelocity({2, 0});
        rb->SetAngularVelocityDeg(90);
        Steps(20);
        // Compared exactly with the starting pose (0, 3) and angle 0, so a frozen axis may not
        // creep by even one bit.
        EXPECT_EQ(box->GetPosition().x != 0, c.xMoves);
        EXPECT_EQ(box->GetPosition().y != 3, c.yMoves);
        EXPECT_EQ(box->GetRotationDeg() != 0, c.turns);
        // Holding the position is not enough: the velocity on a frozen axis must read zero too,
        // although x was set to 2 and gravity works on y.
        if (!c.xMoves) {
            EXPECT_EQ(rb->GetVelocity().x, 0);
        }
        if (!c.yMoves) {
            EXPECT_EQ(rb->GetVelocity().y, 0);
        }
    }
}

TEST_F(PhysicsTest, MassIsTheBodysTotalWhateverItsColliders) {
    struct Case {
        float mass;
        Vector2 size;
    };
    // The areas are 1, 1, 0.6 and 4, so a mass taken from size and density could not match the
    // given values.
    const Case cases[] = {{1, {1, 1}}, {4, {1, 1}}, {4, {3, 0.2f}}, {0.5f, {2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        GameObject* box = nullptr;
        Load([&](Scene& s) {
            box = AddBodyBox(s, "Box", {0, 0}, c.size);
            box->GetComponent<Rigidbody2D>()->gravityScale = 0;
            box->GetComponent<Rigidbody2D>()->mass = c.mass;
        });
        Steps(1);
        auto* rb = box->GetComponent<Rigidbody2D>();
        rb->AddForce({2, 0}, ForceMode2D::Impulse);
        // For mass 4 the impulse of 2 gives 2 / 4 = 0.5 at once, with no step run.
        EXPECT_NEAR(rb->GetVelocity().x, 2 / c.mass, 1e-5f) << "an impulse changes the velocity at once";
        // Clears the speed left by the impulse, so that the force is measured from zero.
        rb->SetVelocity({});
        rb->AddForce({10, 0}); // one step only
        EXPECT_EQ(rb->GetVelocity().x, 0) << "a force waits for the step";
        Steps(1);
        // For mass 4 this is 10 / 4 * 0.02 = 0.05.
        EXPECT_NEAR(rb->GetVelocity().x, 10 / c.mass * Time::kFixedStep, 1e-5f);
        // Three more steps show that the force was used up: had it been kept, the speed would be
        // four times as high.
        Steps(3);
        EXPECT_NEAR(rb->GetVelocity().x, 10 / c.mass * Time::kFixedStep, 1e-5f) << "and acts in that step alone";
    }
}

TEST_F(PhysicsTest, VelocityAndImpulseBeforeTheBodyExistsAreKept) {
    GameObject* box = nullptr;
    Launcher* launcher = nullptr;
    Load([&](Scene& s) {
        box = s.CreateObject("Box");
        auto* rb = box->AddComponent<Rigidbody2D>();
        rb->gravityScale = 0;
        // Set during the build, and needed by the impulse later on: the result depends on mass 2
        // being known in time.
        rb->mass = 2;
        box->AddComponent<BoxCollider2D>();
        launcher = box->AddComponent<Launcher>();
        launcher->velocity = {3, 0};
    });
    EXPECT_EQ(launcher->seenBeforeStep, (Vector2{3, 0}));
    auto* rb = box->GetComponent<Rigidbody2D>();
    rb->AddForce({0, 4}, ForceMode2D::Impulse);
    // The impulse adds 4 / 2 = 2 along y and must leave the x velocity given in Awake alone.
    EXPECT_EQ(rb->GetVelocity(), (Vector2{3, 2}));
    Steps(10);
    // Ten steps of 0.02 s at (3, 2) lead to (0.6, 0.4), so both values must survive into the body
    // that is stepped.
    EXPECT_NEAR(box->GetPosition().x, 3 * 10 * Time::kFixedStep, 1e-4f);
    EXPECT_NEAR(box->GetPosition().y, 2 * 10 * Time::kFixedStep, 1e-4f);
}

TEST_F(PhysicsTest, DisabledBodyOrColliderLeavesTheWorld) {
    GameObject* box = nullptr;
    Load([&](Scene& s) {
        AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1});
        box = AddBodyBox(s, "Box", {0, 3});
    });
    // Only the body is switched off. The collider stays in the world on its own, so gravity no
    // longer reaches the box and its top is still hit at 3 + 0.5.
    box->GetComponent<Rigidbody2D>()->enabled = false;
    Steps(20);
    EXPECT_EQ(box->GetPosition().y, 3) << "without its body the collider is static at the object";
    EXPECT_NEAR(RayHitPoint({0, 10}, {0, -1}).y, 3.5f, 0.012f);
    box->GetComponent<BoxCollider2D>()->enabled = false;
    // With the collider gone as well, the ray passes through the box's place and meets the floor's
    // top at 0.
    EXPECT_NEAR(RayHitPoint({0, 10}, {0, -1}).y, 0, 0.012f) << "a disabled collider is not in the world";
    // The box still stands at y = 3, so after both are switched on again it must fall as if newly
    // placed.
    box->GetComponent<BoxCollider2D>()->enabled = true;
    box->GetComponent<Rigidbody2D>()->enabled = true;
    Steps(100);
    EXPECT_NEAR(box->GetPosition().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, SameInputsGiveBitIdenticalPositions) {
    auto run = [&]() {
        // Each run loads the field anew, so the second starts from the same setup and not from
        // where the first ended.
        Load([&](Scene& s) { physics_scenes::BodyField(s, 60); });
        // Speeds along x repeat every seven bodies, from -1 for i = 0 to 0.37 * 6 - 1 = 1.22 for i
        // = 6, so that neighbours run into each other.
        for (int i = 0; i < 60; ++i)
            if (GameObject* o = scene().Find("Body" + std::to_string(i)))
                o->GetComponent<Rigidbody2D>()->SetVelocity({0.37f * (i % 7) - 1, 0.5f});
        Steps(200);
        std::uint64_t hash = 1469598103934665603ull;
        for (int i = 0; i < 60; ++i) {
            GameObject* o = scene().Find("Body" + std::to_string(i));
            float v[3] = {o->GetPosition().x, o->GetPosition().y, o->GetRotationDeg()};
            unsigned char bytes[sizeof v];
            // The raw bytes of the floats go into the hash, so a difference in the last bit
            // counts, which printing or a tolerance would hide.
            std::memcpy(bytes, v, sizeof v);
            // The multiplication after each byte makes the result depend on the order of the
            // bytes, so two bodies that swap places give another hash.
            for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
        }
        return hash;
    };
    std::uint64_t first = run();
    std::uint64_t second = run();
    // The hash is printed but not held against a stored value; the test only asks that both runs
    // agree.
    std::printf("[physics] 60 bodies after 200 steps: position hash %016llx\n", static_cast<unsigned long long>(first));
    EXPECT_EQ(first, second) << std::hex << first << " then " << second;
}

TEST_F(PhysicsTest, ChildColliderSitsInItsBodysFrame) {
    GameObject* body = nullptr;
    Load([&](Scene& s) {
        body = s.CreateObject("Body");
        body->AddComponent<Rigidbody2D>()->gravityScale = 0;
        GameObject* arm = s.CreateObject("Arm", body);
        arm->SetLocalPosition({1, 0});
        arm->SetLocalRotationDeg(90);
        arm->AddComponent<BoxCollider2D>()->size = {2, 0.5f}; // turned upright by the arm's rotation
    });
    // Turned by 90 degrees, the 2 by 0.5 box is 0.5 wide and 2 high around (1, 0), so its right
    // face is at 1 + 0.25 and its top at 1.
    EXPECT_NEAR(RayHitPoint({10, 0}, {-1, 0}).x, 1.25f, 1e-4f);
    EXPECT_NEAR(RayHitPoint({1, 10}, {0, -1}).y, 1, 1e-4f);

    body->SetRotationDeg(90); // the arm now points up and lies flat
    // The body's turn takes the arm's centre from (1, 0) to (0, 1) and makes 180 degrees in all,
    // so the box spans y 0.75 to 1.25 and x -1 to 1.
    EXPECT_NEAR(RayHitPoint({0, 10}, {0, -1}).y, 1.25f, 1e-4f);
    EXPECT_NEAR(RayHitPoint({10, 1}, {-1, 0}).x, 1, 1e-4f);
    Steps(3);
    EXPECT_NEAR(RayHitPoint({0, 10}, {0, -1}).y, 1.25f, 1e-4f) << "and stays there through steps";
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityAndStaticOnesNever) {
    GameObject *kinematic = nullptr, *fixed = nullptr;
    Load([&](Scene& s) {
        kinematic = AddBodyBox(s, "Kinematic", {0, 0}, {1, 1}, BodyType::Kinematic);
        fixed = AddBodyBox(s, "Static", {0, 5}, {1, 1}, BodyType::Static);
    });
    kinematic->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    // 50 steps of 0.02 s make one second, so speed 1 covers one unit.
    Steps(50);
    EXPECT_NEAR(kinematic->GetPosition().x, 1, 1e-4f);
    EXPECT_EQ(kinematic->GetPosition().y, 0) << "no gravity on kinematic bodies";
    EXPECT_EQ(fixed->GetPosition(), (Vector3{0, 5, 0}));
}

TEST_F(PhysicsTest, InstantiatedCopiesJoinTheWorldAndTemplatesNever) {
    GameObject* bulletTemplate = runtime->CreateTemplate("Bullet");
    bulletTemplate->AddComponent<Rigidbody2D>()->gravityScale = 0;
    bulletTemplate->AddComponent<CircleCollider2D>()->radius = 0.25f;
    // An empty scene, so that a hit could only come from the template.
    Load([](Scene&) {});
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0})) << "a template is outside every world";

    GameObject* copy = Instantiate(*bulletTemplate, Vector3{2, 0, 0});
    copy->GetComponent<Rigidbody2D>()->SetVelocity({-1, 0}); // before the world made its body
    // No step has run since Instantiate, so the query itself must bring the copy into the world.
    // Its left edge at 2 - 0.25 = 1.75 shows that the radius came along.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, copy->GetComponent<Collider2D>());
    EXPECT_NEAR(hit.point.x, 1.75f, 1e-4f);
    Steps(50);
    // One second at speed -1 takes it from 2 to 1, so the velocity set before the body existed was
    // not lost.
    EXPECT_NEAR(copy->GetPosition().x, 1, 1e-4f);
}

TEST_F(PhysicsTest, EverySceneGetsAWorldOfItsOwn) {
    Load([](Scene& s) {
        AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1});
        AddBodyBox(s, "Box", {0, 0.6f});
    });
    // The gap of 0.1 closes in about 0.14 s, or some 7 steps, so the box is touching the floor
    // when its scene is replaced.
    Steps(10);
    Load([](Scene&) {});
    EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, -1}));
    Steps(5); // nothing of the old world is dispatched into the new scene
}

TEST_F(PhysicsTest, RestingBodiesStillMeetCollidersMovedIntoThem) {
    GameObject* zone = nullptr;
    Load([&](Scene& s) {
        physics_scenes::AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1});
        physics_scenes::AddBodyBox(s, "Box", {0, 0.6f})->AddComponent<physics_test::ContactLog>();
        zone = AddStaticBox(s, "Zone", {10, 0.5f}, {1, 1});
        zone->GetComponent<BoxCollider2D>()->isTrigger = true;
    });
    Steps(200); // long past the time Box2D would put the box to sleep
    // Puts the trigger right over the resting box. The box doesn't move, so the contact must arise
    // from the zone's move alone.
    zone->SetPosition({0, 0.5f});
    Steps(1);
    // One step is enough, and the event must come once, not once for each step of overlap.
    EXPECT_EQ(HitsOf("Box", "TriggerEnter").size(), 1u);
}

// The world passes the body's fields to Box2D only when they differ from what it gave last; a
// field changed after the body exists, or changed and changed back, must still reach the step.
TEST_F(PhysicsTest, BodyFieldsChangedOnALiveBodyTakeEffectAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D&)> change;
        std::function<void(Rigidbody2D&)> changeBack; // null: keep the change
        Vector2 velocityAfter;                        // after 10 steps from (1, 0) at rest in the air
        bool turns;
    };
    // Speed gained in ten steps of free fall: -9.81 * 10 * 0.02 = -1.962.
    const float fall = -9.81f * 10 * Time::kFixedStep;
    const Case cases[] = {
        {"gravity switched on", [](Rigidbody2D& rb) { rb.gravityScale = 1; }, nullptr, {1, fall}, false},
        {"gravity on and off again",
         [](Rigidbody2D& rb) { rb.gravityScale = 1; },
         [](Rigidbody2D& rb) { rb.gravityScale = 0; },
         {1, 0},
         false},
        {"drag", [](Rigidbody2D& rb) { rb.linearDrag = 5; }, nullptr, {0.5f, 0}, false},
        {"made kinematic, gravity on",
         [](Rigidbody2D& rb) {
             rb.gravityScale = 1;
             rb.bodyType = BodyType::Kinematic;
         },
         nullptr,
         {1, 0},
         false},
        {"kinematic and back, gravity on",
         [](Rigidbody2D& rb) {
             // Gravity is switched on while the body becomes kinematic, where it has no effect.
             // Once the body is dynamic again, gravity must act, although gravityScale itself is
             // not touched a second time.
             rb.gravityScale = 1;
             rb.bodyType = BodyType::Kinematic;
         },
         [](Rigidbody2D& rb) { rb.bodyType = BodyType::Dynamic; },
         {1, fall},
         false},
        {"rotation freed", [](Rigidbody2D& rb) { rb.constraints = FreezeNone; }, nullptr, {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* box = nullptr;
        Load([&](Scene& s) {
            box = AddBodyBox(s, "Box", {0, 3});
            auto* rb = box->GetComponent<Rigidbody2D>();
            // Gravity off and rotation frozen are the values the world sees first; the cases
            // change them from there.
            rb->gravityScale = 0;
            rb->constraints = FreezeRotation;
        });
        auto* rb = box->GetComponent<Rigidbody2D>();
        Steps(1);
        c.change(*rb);
        if (c.changeBack) {
            // This step makes the world take over the changed value. Without it, change and
            // changeBack would cancel out before anything was passed on.
            Steps(1);
            c.changeBack(*rb);
        }
        Steps(1); // freeing the rotation stops the turn: spin it after
        // Sets both components, so speed gained by falling in the earlier steps is dropped and
        // velocityAfter covers the ten steps below alone.
        rb->SetVelocity({1, 0});
        rb->SetAngularVelocityDeg(90);
        Steps(10);
        Vector2 v = rb->GetVelocity();
        // An expected x of 1 is checked exactly. Another value is an upper bound: drag 5 scales
        // the speed by about 1 / (1 + 0.02 * 5) per step, leaving near 0.39 after ten, below 0.5.
        if (c.velocityAfter.x == 1)
            EXPECT_EQ(v.x, 1);
        else
            EXPECT_LT(v.x, c.velocityAfter.x) << "slowed by drag";
        EXPECT_NEAR(v.y, c.velocityAfter.y, 1e-3f);
        EXPECT_EQ(box->GetRotationDeg() != 0, c.turns);
    }
}
