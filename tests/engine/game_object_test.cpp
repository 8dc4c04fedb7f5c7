/*
 * Checks component lookup by type, conversion between local and world transforms, and reparenting.
 * The first two tests work on templates and load no scene; the last loads one, because it looks
 * objects up by name and path and counts the roots.
 */
#include "support/runtime_fixture.h"

#include "platform/physics.h"
#include "platform/scene.h"

#include <cmath>

using namespace platform;
using testing_support::RuntimeFixture;

namespace {

// Common base for the lookups: GetComponent<Base> has to match by inheritance, not just by exact
// type.
class Base : public Component {
public:
    int kind = 0;
};
class DerivedA final : public Base {
    DORVEL_COMPONENT(DerivedA)
};
class DerivedB final : public Base {
    DORVEL_COMPONENT(DerivedB)
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class GameObjectTest : public RuntimeFixture {};

} // namespace

TEST_F(GameObjectTest, GetComponentFindsExactFinalTypesAndBases) {
    GameObject* o = runtime->CreateTemplate("o");
    o->AddComponent<BoxCollider2D>();
    auto* b = o->AddComponent<DerivedB>();
    auto* a = o->AddComponent<DerivedA>();
    EXPECT_EQ(o->GetComponent<DerivedA>(), a);
    EXPECT_EQ(o->GetComponent<DerivedB>(), b);
    EXPECT_EQ(o->GetComponent<Base>(), b) << "a base type finds the first derived one";
    EXPECT_NE(o->GetComponent<Collider2D>(), nullptr);
    EXPECT_EQ(o->GetComponent<CircleCollider2D>(), nullptr);
    std::vector<Base*> all;
    o->GetComponents(all);
    EXPECT_EQ(all.size(), 2u);
}

TEST_F(GameObjectTest, WorldAndLocalTransformsConvertThroughParents) {
    GameObject* root = runtime->CreateTemplate("root");
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalRotationDeg(90);
    root->SetLocalScale({2, 2, 1});
    GameObject* child = root->CreateChild("child");
    child->SetLocalPosition({1, 0, 0});

    struct Case {
        Vector3 local;
        Vector3 world;
    };
    // Scale 2, then a quarter turn counter-clockwise, then +10 on x.
    const Case cases[] = {{{1, 0, 0}, {10, 2, 0}}, {{0, 1, 0}, {8, 0, 0}}, {{0, 0, 3}, {10, 0, 3}}};
    for (const Case& c : cases) {
        ExpectNear(root->TransformPoint(c.local), c.world);
        ExpectNear(root->InverseTransformPoint(c.world), c.local);
    }
    ExpectNear(child->GetPosition(), {10, 2, 0});
    EXPECT_NEAR(child->GetRotationDeg(), 90, 1e-4f);
    ExpectNear(child->GetLossyScale(), {2, 2, 1});
    EXPECT_NEAR(child->Right().y, 1, 1e-5f);

    // Undoes the parent step by step: 6 - 10 = -4 on x, turned back a quarter to 4 on y, halved by
    // the scale to 2.
    child->SetPosition({6, 0, 0});
    ExpectNear(child->GetLocalPosition(), {0, 2, 0});
    // World 0 under a parent turned by 90 means -90 locally.
    child->SetRotationDeg(0);
    EXPECT_NEAR(child->GetLocalRotationDeg(), -90, 1e-4f);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPlacement) {
    LoadScene("S", [](Scene& s) {
        GameObject* a = s.CreateObject("a");
        a->SetLocalPosition({5, 5, 0});
        a->SetLocalScale({0.5f, 0.5f, 1});
        GameObject* b = s.CreateObject("b");
        b->SetLocalPosition({1, 2, 0});
    });
    GameObject* a = scene().Find("a");
    GameObject* b = scene().Find("b");
    // The local values change so that the world ones don't: under a at 5, 5 with scale 0.5, b gets
    // (1 - 5) / 0.5 = -8 and (2 - 5) / 0.5 = -6, with scale 2.
    b->SetParent(a);
    EXPECT_EQ(b->parent(), a);
    ExpectNear(b->GetPosition(), {1, 2, 0});
    ExpectNear(b->GetLossyScale(), {1, 1, 1});
    // a is b's parent by now, so this would make a loop; the call is refused and the tree stays as
    // it was.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr) << "an object cannot go under its own descendant";
    EXPECT_EQ(scene().FindPath("a/b"), b);
    b->SetParent(nullptr);
    EXPECT_EQ(scene().roots().size(), 2u);
}
