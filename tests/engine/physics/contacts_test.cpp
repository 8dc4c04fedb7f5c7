/*
 * Runs small scenes through the physics engine and checks which contact and trigger hooks their
 * objects receive, on which step and with what data. A test builds its scene in Load, advances it
 * with Steps and then reads the log: ContactLog components append their hooks to gHits, stamped
 * with gStep, and HitsOf returns copies filtered by object name and kind. Neither Load nor Steps
 * empties the log, so tests that load several logged scenes under the same names clear gHits
 * between them.
 */
#include "engine/physics/physics_fixture.h"

#include "platform/time.h"

using namespace platform;
using physics_scenes::AddBodyBox;
using physics_scenes::AddStaticBox;
using physics_test::ContactLog;
using physics_test::gHits;
using physics_test::Hit;
using physics_test::PhysicsTest;

namespace {

// Reacts to its first collision by destroying or deactivating its own object.
class SelfRemover : public Component {
    DORVEL_COMPONENT(SelfRemover)
public:
    // Picks the way out: true destroys the object, false only deactivates it, so that pointers to
    // it stay valid.
    bool destroy = true;

protected:
    void OnCollisionEnter2D(const Collision2D&) override {
        if (destroy)
            Destroy(&gameObject());
        else
            gameObject().SetActive(false);
    }
};

// Moves its object along x by code every frame, as the game's bullets do.
class CodeMover : public Component {
    DORVEL_COMPONENT(CodeMover)
public:
    float speed = 2;

protected:
    void Update() override {
        Vector3 p = gameObject().GetPosition();
        // Writes the transform and leaves the body's velocity alone, so a hit depends on the
        // physics following moves made from outside. Speed is in units per second, being scaled by
        // the frame time.
        gameObject().SetPosition({p.x + speed * GetTime().deltaTime(), p.y, p.z});
    }
};

// The box is 1 high and centred at y = -0.5, which puts its top at y = 0; the heights expected in
// the tests count from there.
GameObject* AddLoggedFloor(Scene& s) {
    GameObject* floor = AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1});
    floor->AddComponent<ContactLog>();
    return floor;
}

// The box is 1 by 1 with a dynamic body, so it rests with its centre at y = 0.5. Starting at y =
// 0.6 leaves a gap of 0.1 to the floor.
GameObject* AddLoggedBox(Scene& s, Vector2 at) {
    GameObject* box = AddBodyBox(s, "Box", at);
    box->AddComponent<ContactLog>();
    return box;
}

} // namespace

TEST_F(PhysicsTest, ContactEntersOnceStaysEveryStepAndExitsWhenSeparated) {
    GameObject *floor = nullptr, *box = nullptr;
    Load([&](Scene& s) {
        floor = AddLoggedFloor(s);
        // The underside starts 1 above the floor, so under a gravity of 9.81 the box lands at
        // about sqrt(2 * 9.81 * 1) = 4.4, clear of the 3 that the velocity checks ask for.
        box = AddLoggedBox(s, {0, 1.5f});
    });
    Steps(60);
    auto enters = HitsOf("Box", "Enter");
    // An ASSERT, because the code below indexes enters[0]; an EXPECT would go on into an empty
    // vector.
    ASSERT_EQ(enters.size(), 1u);
    ASSERT_EQ(HitsOf("Floor", "Enter").size(), 1u);
    auto stays = HitsOf("Box", "Stay");
    // The step of the enter has no stay, and each later one has exactly one: an enter on step 25
    // with the clock at 60 makes 35 stays, on steps 26 to 60.
    ASSERT_EQ(static_cast<int>(stays.size()), physics_test::gStep - enters[0].step);
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i].step, enters[0].step + 1 + static_cast<int>(i));
    EXPECT_EQ(HitsOf("Floor", "Stay").size(), stays.size());

    // The box's view: the other side is the floor, static; the points lie on the floor's top and
    // the normal points from the floor up into the box.
    const Collision2D& mine = enters[0].collision;
    EXPECT_EQ(mine.gameObject, floor);
    EXPECT_EQ(mine.collider, floor->GetComponent<Collider2D>());
    EXPECT_EQ(mine.otherCollider, box->GetComponent<Collider2D>());
    // The floor has a collider but no Rigidbody2D, so there is no body to name.
    EXPECT_FALSE(mine.rigidbody);
    // Velocity of the other side as seen from this one: a still floor minus a box falling at -4.4
    // gives about +4.4. The floor's own record has the opposite sign.
    EXPECT_GT(mine.relativeVelocity.y, 3) << "the floor comes up at the falling box";
    // A box lying flat touches along its whole lower edge, which is reported as the two ends of
    // that edge.
    ASSERT_EQ(mine.contactCount, 2);
    for (int i = 0; i < mine.contactCount; ++i) {
        const ContactPoint2D& p = mine.contacts[static_cast<size_t>(i)];
        EXPECT_NEAR(p.point.y, 0, 0.03f);
        // Half the box's width is 0.5; the rest is slack for the solver.
        EXPECT_LE(std::abs(p.point.x), 0.51f);
        EXPECT_NEAR(p.normal.x, 0, 1e-5f);
        EXPECT_NEAR(p.normal.y, 1, 1e-5f);
    }
    // The floor's view is the mirror image.
    const Collision2D theirs = HitsOf("Floor", "Enter")[0].collision;
    EXPECT_EQ(theirs.gameObject, box);
    EXPECT_EQ(theirs.rigidbody, box->GetComponent<Rigidbody2D>());
    EXPECT_LT(theirs.relativeVelocity.y, -3);
    ASSERT_EQ(theirs.contactCount, 2);
    EXPECT_NEAR(theirs.contacts[0].normal.y, -1, 1e-5f);
    EXPECT_EQ(HitsOf("Box", "Stay").back().collision.contactCount, 2) << "stays carry points too";

    // Without gravity the lifted box stays up, so it cannot land again and add a second enter.
    box->GetComponent<Rigidbody2D>()->gravityScale = 0;
    box->SetPosition({0, 5});
    Steps(3);
    auto exits = HitsOf("Box", "Exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].collision.gameObject, floor);
    EXPECT_EQ(HitsOf("Floor", "Exit").size(), 1u);
    EXPECT_EQ(HitsOf("Box", "Stay").back().step, exits[0].step - 1) << "no stay after the exit";
    EXPECT_EQ(HitsOf("Box", "Enter").size(), 1u);
}

TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToItsBodysObject) {
    GameObject *player = nullptr, *feet = nullptr, *floor = nullptr;
    Load([&](Scene& s) {
        floor = AddLoggedFloor(s);
        player = s.CreateObject("Player");
        player->SetLocalPosition({0, 1});
        // The body sits on the player and the only collider on its child, so the player can hear
        // of contacts only through its body.
        player->AddComponent<Rigidbody2D>();
        player->AddComponent<ContactLog>();
        feet = s.CreateObject("Feet", player);
        // The feet are 0.5 high and centred 0.25 below the player, so their underside is 0.5 below
        // it. That is why the player comes to rest at y = 0.5.
        feet->SetLocalPosition({0, -0.25f});
        feet->AddComponent<BoxCollider2D>()->size = {1, 0.5f};
        feet->AddComponent<ContactLog>();
    });
    Steps(40);
    ASSERT_EQ(HitsOf("Player", "Enter").size(), 1u);
    ASSERT_EQ(HitsOf("Feet", "Enter").size(), 1u);
    EXPECT_EQ(HitsOf("Player", "Enter")[0].collision.otherCollider, feet->GetComponent<Collider2D>());
    // Copied rather than bound by reference, because HitsOf returns a temporary vector that is
    // gone at the end of this statement.
    const Collision2D seen = HitsOf("Floor", "Enter")[0].collision;
    EXPECT_EQ(seen.gameObject, feet) << "the object that carries the collider";
    EXPECT_EQ(seen.rigidbody, player->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(player->GetPosition().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitOnBothSidesAndNoCollision) {
    GameObject* ball = nullptr;
    Load([&](Scene& s) {
        GameObject* zone = AddStaticBox(s, "Zone", {0, 0}, {4, 1});
        // The zone spans y from -0.5 to 0.5. A ball of radius 0.25 starts to overlap it with its
        // centre at 0.75 and has left it below -0.75, so a centre under -2 means it passed right
        // through.
        zone->GetComponent<BoxCollider2D>()->isTrigger = true;
        zone->AddComponent<ContactLog>();
        ball = s.CreateObject("Ball");
        ball->SetLocalPosition({0, 2});
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
        ball->AddComponent<ContactLog>();
    });
    Steps(60);
    EXPECT_LT(ball->GetPosition().y, -2) << "a trigger does not stop bodies";
    for (const char* side : {"Ball", "Zone"}) {
        SCOPED_TRACE(side);
        ASSERT_EQ(HitsOf(side, "TriggerEnter").size(), 1u);
        ASSERT_EQ(HitsOf(side, "TriggerExit").size(), 1u);
        EXPECT_LT(HitsOf(side, "TriggerEnter")[0].step, HitsOf(side, "TriggerExit")[0].step);
    }
    EXPECT_EQ(HitsOf("Ball", "TriggerEnter")[0].other, "Zone");
    EXPECT_EQ(HitsOf("Zone", "TriggerEnter")[0].other, "Ball");
    // rfind with position 0 matches only at the start of the string, so this is a prefix test:
    // "TriggerEnter" gives 0, while "Enter" gives npos and fails.
    for (const Hit& h : gHits) EXPECT_EQ(h.kind.rfind("Trigger", 0), 0u) << h.kind << " on " << h.self;
}

TEST_F(PhysicsTest, CapsuleGivesOneEnterAndOneStayPerStepHoweverManyFixturesTouch) {
    GameObject* capsule = nullptr;
    Load([&](Scene& s) {
        AddLoggedFloor(s);
        capsule = s.CreateObject("Capsule");
        capsule->SetLocalPosition({0, 1});
        // Keeps the capsule lying flat, so that its whole length stays on the floor.
        capsule->AddComponent<Rigidbody2D>()->constraints = FreezeRotation;
        auto* c = capsule->AddComponent<CapsuleCollider2D>();
        c->direction = CapsuleDirection2D::Horizontal;
        c->size = {2, 0.5f}; // lies on the floor with both ends and the middle
        capsule->AddComponent<ContactLog>();
    });
    Steps(40);
    ASSERT_EQ(HitsOf("Capsule", "Enter").size(), 1u);
    auto stays = HitsOf("Capsule", "Stay");
    ASSERT_FALSE(stays.empty());
    // A difference of exactly 1 rules out both faults at once: two stays in one step would give 0,
    // a skipped step 2 or more.
    for (size_t i = 1; i < stays.size(); ++i) EXPECT_EQ(stays[i].step, stays[i - 1].step + 1);
    // However many fixtures touch, the merged collision carries one or two points.
    EXPECT_GE(stays.back().collision.contactCount, 1);
    EXPECT_LE(stays.back().collision.contactCount, 2);
    EXPECT_NEAR(capsule->GetPosition().y, 0.25f, 0.03f);

    capsule->SetPosition({0, 4});
    capsule->GetComponent<Rigidbody2D>()->gravityScale = 0;
    Steps(2);
    EXPECT_EQ(HitsOf("Capsule", "Exit").size(), 1u);
}

TEST_F(PhysicsTest, RebuildingATouchingColliderKeepsItsContact) {
    GameObject *floor = nullptr, *box = nullptr;
    Load([&](Scene& s) {
        floor = AddLoggedFloor(s);
        box = AddLoggedBox(s, {0, 0.6f});
    });
    Steps(30);
    ASSERT_EQ(HitsOf("Box", "Enter").size(), 1u);
    // The baseline for the count after the rebuild. Five more steps must add exactly five stays,
    // so even one step without contact would show.
    size_t staysBefore = HitsOf("Box", "Stay").size();
    floor->SetLocalScale({0.5f, 1, 1}); // narrower, still under the box
    // Only the width changes. The height stays 1, so the box still rests at the same level and the
    // edit itself does not lift it off the floor.
    box->GetComponent<BoxCollider2D>()->size = {0.8f, 1};
    Steps(5);
    EXPECT_EQ(HitsOf("Box", "Enter").size(), 1u) << "no second enter";
    EXPECT_TRUE(HitsOf("Box", "Exit").empty());
    EXPECT_EQ(HitsOf("Box", "Stay").size(), staysBefore + 5) << "the stays go on through the rebuild";

    floor->GetComponent<BoxCollider2D>()->offset = {30, 0}; // rebuilt out from under the box
    Steps(2);
    EXPECT_EQ(HitsOf("Box", "Exit").size(), 1u);
    EXPECT_EQ(HitsOf("Floor", "Exit").size(), 1u);
}

TEST_F(PhysicsTest, ColliderLeavingTheWorldWhileTouchingGivesAnExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject& box)> leave;
        // Zero for the deactivated object, whose own components no longer get hooks. The floor
        // stays active and must hear one exit in every case.
        size_t boxExits; // the box's own components, when it can still hear
    };
    const Case cases[] = {
        {"collider disabled", [](GameObject& b) { b.GetComponent<BoxCollider2D>()->enabled = false; }, 1},
        {"object deactivated", [](GameObject& b) { b.SetActive(false); }, 0},
        // Its collider moves to a static body of its own; Box2D pairs no two static bodies.
        {"body disabled", [](GameObject& b) { b.GetComponent<Rigidbody2D>()->enabled = false; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the names "Box" and "Floor", so hits left from the previous one would
        // be counted again.
        gHits.clear();
        GameObject* box = nullptr;
        Load([&](Scene& s) {
            AddLoggedFloor(s);
            box = AddLoggedBox(s, {0, 0.6f});
        });
        Steps(20);
        c.leave(*box);
        Steps(2);
        EXPECT_EQ(HitsOf("Floor", "Exit").size(), 1u);
        EXPECT_EQ(HitsOf("Box", "Exit").size(), c.boxExits);
    }
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    struct Case {
        const char* name;
        bool ignore;
        bool fallsThrough;
    };
    const Case cases[] = {{"colliding layers", false, false}, {"ignored pair", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layer matrix is process-wide and outlives a scene, so each case sets its own value
        // instead of relying on a default.
        Physics2D::IgnoreLayerCollision(9, 10, c.ignore);
        GameObject* box = nullptr;
        Load([&](Scene& s) {
            AddStaticBox(s, "Floor", {0, -0.5f}, {20, 1})->layer = 10;
            box = AddBodyBox(s, "Box", {0, 1});
            box->layer = 9;
        });
        Steps(50);
        // A box that is stopped rests at y = 0.5, one that falls through is well below the floor's
        // top; -1 separates the two.
        EXPECT_EQ(box->GetPosition().y < -1, c.fallsThrough);
    }
    // Relies on the ignored pair being the last case, which leaves the setting on. It was set as
    // (9, 10) and is read back as (10, 9).
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, 9)) << "the matrix is symmetric";
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9));

    // A change at run time ends contacts that already touch.
    Physics2D::IgnoreLayerCollision(9, 10, false);
    // The scenes above carry no ContactLog, so the log is still empty here and the enter counted
    // below belongs to this scene.
    GameObject* box = nullptr;
    Load([&](Scene& s) {
        AddLoggedFloor(s)->layer = 10;
        box = AddLoggedBox(s, {0, 0.6f});
        box->layer = 9;
    });
    Steps(20);
    ASSERT_EQ(HitsOf("Box", "Enter").size(), 1u);
    // Given in the reverse order on purpose: the change must reach a contact whose layers were set
    // up as 9 and 10.
    Physics2D::IgnoreLayerCollision(10, 9);
    Steps(40);
    EXPECT_EQ(HitsOf("Box", "Exit").size(), 1u);
    EXPECT_LT(box->GetPosition().y, -1);

    // 32 is the first number past the valid range, and the call must be refused with a message.
    Physics2D::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(log.Contains("IgnoreLayerCollision(3, 32): layers go from 0 to 31; nothing changed"));
}

TEST_F(PhysicsTest, BulletsWithoutGravityHitStaticWalls) {
    struct Case {
        const char* name;
        bool byCode; // moved through the transform every frame, else by its velocity
        float speed;
    };
    const Case cases[] = {{"moved by code", true, 2}, {"fast body with a velocity", false, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gHits.clear();
        GameObject* bullet = nullptr;
        Load([&](Scene& s) {
            // The wall's near face is at x = 2.9, so a bullet of radius 0.1 touches it with its
            // centre at 2.8. At 40 units per second, any step longer than 0.005 s carries the
            // bullet farther than the wall's thickness of 0.2.
            AddStaticBox(s, "Wall", {3, 0}, {0.2f, 2})->AddComponent<ContactLog>();
            bullet = s.CreateObject("Bullet");
            auto* rb = bullet->AddComponent<Rigidbody2D>();
            rb->gravityScale = 0;
            rb->constraints = FreezeRotation;
            rb->isBullet = true;
            bullet->AddComponent<CircleCollider2D>()->radius = 0.1f;
            bullet->AddComponent<ContactLog>();
            if (c.byCode)
                bullet->AddComponent<CodeMover>()->speed = c.speed;
            else
                rb->SetVelocity({c.speed, 0});
        });
        // From x = 0 the slow bullet needs 2.8 / 2 = 1.4 s to reach the wall, the fast one 2.8 /
        // 40 = 0.07 s.
        Steps(c.byCode ? 90 : 10);
        ASSERT_EQ(HitsOf("Bullet", "Enter").size(), 1u);
        EXPECT_EQ(HitsOf("Bullet", "Enter")[0].other, "Wall");
        EXPECT_EQ(HitsOf("Wall", "Enter").size(), 1u);
        EXPECT_LT(bullet->GetPosition().x, 3) << "did not tunnel through";
    }
}

TEST_F(PhysicsTest, ObjectsRemovedDuringDispatchGetNoFurtherHooks) {
    struct Case {
        const char* name;
        bool destroy;
    };
    const Case cases[] = {{"destroyed", true}, {"deactivated", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gHits.clear();
        GameObject* bullet = nullptr;
        // Reads null once the object is destroyed, whereas the raw pointer beside it would dangle.
        Ref<GameObject> bulletRef;
        Load([&](Scene& s) {
            AddStaticBox(s, "Wall", {2, 0}, {0.2f, 2})->AddComponent<ContactLog>();
            bullet = s.CreateObject("Bullet");
            bullet->AddComponent<Rigidbody2D>()->gravityScale = 0;
            bullet->AddComponent<CircleCollider2D>()->radius = 0.1f;
            // Must be added before the ContactLog: the test is about a component whose turn comes
            // after its object was removed in the same dispatch.
            bullet->AddComponent<SelfRemover>()->destroy = c.destroy;
            bullet->AddComponent<ContactLog>(); // after the remover: must not hear the enter
            bullet->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
        });
        bulletRef = bullet;
        Steps(20);
        EXPECT_TRUE(HitsOf("Bullet", "Enter").empty());
        ASSERT_EQ(HitsOf("Wall", "Enter").size(), 1u) << "the other side still hears it";
        // The raw pointer is only compared here, never followed, and only in the case where the
        // object still exists.
        EXPECT_EQ(HitsOf("Wall", "Enter")[0].collision.gameObject.Get(), c.destroy ? nullptr : bullet)
            << "the wall's copy of the collision reads null once the bullet is gone";
        EXPECT_EQ(bulletRef.Get() == nullptr, c.destroy);
        // A destroyed side is not reported as leaving; a deactivated one is.
        EXPECT_EQ(HitsOf("Wall", "Exit").size(), c.destroy ? 0u : 1u);
    }
}

TEST_F(PhysicsTest, ContactsOfAnObjectDestroyedAfterTheStepAreDroppedSafely) {
    // Box and floor touch; the box is destroyed at the end of a frame, which queues an exit that
    // names it; by the next dispatch it is gone.
    GameObject* box = nullptr;
    Load([&](Scene& s) {
        AddLoggedFloor(s);
        box = AddLoggedBox(s, {0, 0.6f});
        // Stands at x = 3, clear of the first box, so its contact with the floor is independent of
        // the one being destroyed.
        AddBodyBox(s, "Other", {3, 0.6f})->AddComponent<ContactLog>();
    });
    Steps(20);
    Destroy(box);
    Steps(5);
    EXPECT_FALSE(scene().Find("Box"));
    // The floor was touching the box, yet hears no exit, since the object the exit would name no
    // longer exists.
    EXPECT_TRUE(HitsOf("Floor", "Exit").empty());
    EXPECT_FALSE(HitsOf("Other", "Stay").empty()) << "the other contacts go on";
    // The newest stay bears the current step, so dropping the stale contact did not cut short the
    // dispatch for the others.
    EXPECT_EQ(HitsOf("Other", "Stay").back().step, physics_test::gStep);
}
