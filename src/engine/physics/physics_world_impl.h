#pragma once

// The Box2D world behind PhysicsWorld, shared by the files of engine/physics/. See the notes at the
// top of physics_world.cpp for the rules it keeps.

#include "engine/physics_world.h"
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Process-wide physics settings; every world reads them before each step and each query.
struct PhysicsSettings {
    platform::Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    std::array<std::uint32_t, 32> collides; ///< bit b of entry a: layers a and b collide
    std::uint32_t matrixGeneration = 0;     ///< bumped on every change of `collides`
    PhysicsSettings() { collides.fill(~0u); }
};
PhysicsSettings& Settings();

/// An object's transform as the world last wrote or saw it: its own local position and rotation,
/// and a digest of its parents' transforms. Equal means nobody moved the object or a parent since.
struct Pose {
    float x = 0;
    float y = 0;
    float rotDeg = 0;
    std::uint64_t chain = 0;
    bool operator==(const Pose&) const = default;
};

/// Everything a collider's fixtures are built from, in the frame of the body they sit on.
struct ShapeKey {
    platform::ColliderShape shape = platform::ColliderShape::Box;
    platform::CapsuleDirection2D direction = platform::CapsuleDirection2D::Vertical;
    bool trigger = false;
    float cx = 0, cy = 0, angle = 0; // centre and rotation (radians) in the body frame
    float sx = 0, sy = 0;            // box or capsule size, or circle radius in sx
    float friction = 0, bounciness = 0;
    bool operator==(const ShapeKey&) const = default;
};

/// A collider component's own fields that its fixtures are built from.
struct ColliderInputs {
    bool enabled = false;
    bool trigger = false;
    platform::Vector2 offset;
    float friction = 0, bounciness = 0;
    platform::Vector2 size; // box or capsule; circle: radius in x
    int direction = 0;      // capsule
    bool operator==(const ColliderInputs&) const = default;
};

/// A Rigidbody2D's fields as the b2Body has them.
struct BodyInputs {
    b2BodyType type = b2_staticBody;
    float gravityScale = 0;
    float linearDrag = 0;
    bool bullet = false;
    bool fixedRotation = false;
};

struct BodyRecord {
    platform::Rigidbody2D* rb = nullptr; // null: a free slot
    platform::Ref<platform::Rigidbody2D> ref;
    b2Body* body = nullptr; // null until the next sync, and while the component is not enabled
    Pose pose;
    std::uint64_t seen = 0; // GameObject::TransformClock() when `pose` was last compared or written
    float angle = 0;        // the body's angle when physics last wrote or set it
    float appliedMass = -1;
    BodyInputs applied; // what the b2Body was last given
    bool massDirty = true;
    b2Vec2 hold{0, 0}; // position held by FreezePositionX/Y across the step
    float pendingAngularDeg = 0;
    bool hasPendingAngular = false;
};

struct ColliderRecord {
    platform::Collider2D* collider = nullptr;     // null: a free slot
    const platform::GameObject* object = nullptr; // the collider's, for fetching it ahead
    platform::Ref<platform::Collider2D> ref;
    std::uint64_t joinOrder = 0; // order of joining the world; the order of overlap results
    b2Body* body = nullptr;      // the body its fixtures are on; null: no fixtures
    std::uint32_t bodyIndex = 0; // the body record it is attached to; 0: static, its own body
    b2Body* ownBody = nullptr;   // static body of its own, when no Rigidbody2D carries it
    Pose pose;                   // of ownBody
    std::array<b2Fixture*, 3> fixtures{};
    int fixtureCount = 0;
    ShapeKey key;
    int layer = 0; // the layer the filter uses
};

/// What the last full look at a collider saw, so that one nobody touched since is passed over.
/// Kept apart from ColliderRecord, in an array of its own, because every sync before every query
/// reads it for every collider: small entries side by side are read at a fraction of the cost.
struct ColliderWatch {
    const platform::Collider2D* collider = nullptr; // null: a free slot
    const platform::GameObject* object = nullptr;
    std::uint64_t seen = 0;              // GameObject::TransformClock() then
    std::uint64_t hierarchySeen = ~0ull; // engine::HierarchyVersion() then
    std::uint32_t matrixGeneration = ~0u;
    int rawLayer = -1000;     // the object's layer then
    bool hasFixtures = false; // the record's `body` is set
    bool stale = true;        // a body may have come on the object or above it
    platform::ColliderShape shape = platform::ColliderShape::Box;
    ColliderInputs inputs; // the component's own fields then
};

/// Two colliders in contact, however many of their fixtures touch.
struct ContactPair {
    std::uint32_t a = 0, b = 0; // colliders in the order the first contact gave them
    int touching = 0;           // touching Box2D contacts between their fixtures
    std::uint64_t beganStep = 0;
    std::uint64_t stayStep = ~0ull;
    std::uint32_t stayEvent = 0;
    bool trigger = false;
    bool suspended = false; // all contacts went with a fixture rebuild; decided after the next step
};

enum class ContactKind { Enter, Stay, Exit };

struct ContactEvent {
    ContactKind kind = ContactKind::Enter;
    bool trigger = false;
    platform::Ref<platform::Collider2D> a, b;
    platform::Ref<platform::Rigidbody2D> rbA, rbB;
    platform::Vector2 velocityA, velocityB;
    platform::Vector2 normal; // from a towards b
    int pointCount = 0;
    std::array<platform::Vector2, 2> points{};
};

struct PhysicsWorld::Impl {
    class Listener final : public b2ContactListener {
    public:
        explicit Listener(Impl& w) : w_(w) {}
        void BeginContact(b2Contact* c) override { w_.OnBegin(c); }
        void EndContact(b2Contact* c) override { w_.OnEnd(c); }

    private:
        Impl& w_;
    };
    class Filter final : public b2ContactFilter {
    public:
        explicit Filter(Impl& w) : w_(w) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        Impl& w_;
    };

    Impl();
    ~Impl();

    // Membership, from the components' OnEnable and OnDisable.
    void AddBody(platform::Rigidbody2D& rb);
    void RemoveBody(platform::Rigidbody2D& rb);
    void AddCollider(platform::Collider2D& c);
    void RemoveCollider(platform::Collider2D& c);
    BodyRecord* RecordOf(const platform::Rigidbody2D& rb);
    ColliderRecord* RecordOf(const platform::Collider2D& c);
    ColliderRecord* ColliderOf(const b2Fixture* f);

    // Brings the Box2D world in line with the components; before every step and every query.
    void Sync();
    void StepWorld(float dt);

    // Contacts (physics_contacts.cpp).
    void OnBegin(b2Contact* c);
    void OnEnd(b2Contact* c);
    void FinishSuspendedPairs();
    void FinishPairsOf(std::uint32_t collider);
    void GatherStays();
    void Dispatch();

    Listener listener{*this};
    Filter filter{*this};
    b2World world{b2Vec2(0, -9.81f)};

    std::vector<BodyRecord> bodies;
    std::vector<std::uint32_t> freeBodies;
    std::vector<ColliderRecord> colliders;
    std::vector<ColliderWatch> watches; // one per entry of `colliders`
    std::vector<std::uint32_t> freeColliders;
    std::vector<std::pair<const platform::GameObject*, std::uint32_t>> bodyOwners; // sorted, bodies in the world
    bool ownersDirty = false;
    std::uint64_t joinCounter = 0;
    std::uint64_t stepIndex = 0;
    std::uint64_t syncedClock = ~0ull; // GameObject::TransformClock() at the end of the last sync
    bool suspendEnds = false;          // fixtures are being rebuilt: ending contacts may resume after the next step

    std::unordered_map<std::uint64_t, ContactPair> pairs;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> dispatching;

    // Query scratch, reused.
    std::vector<std::pair<std::uint64_t, platform::Collider2D*>> overlapScratch;

private:
    void SyncBody(std::uint32_t index, bool anyMoved);
    void SyncCollider(std::uint32_t index);
    void CreateB2Body(std::uint32_t index);
    void DestroyB2Body(std::uint32_t index);
    void DestroyFixtures(std::uint32_t index, bool leaving);
    void DestroyOwnBody(ColliderRecord& c);
    void BuildFixtures(std::uint32_t index, const ShapeKey& key, b2Body* target, std::uint32_t bodyIndex);
    void ApplyMass(BodyRecord& r);
    std::uint32_t FindBodyFor(const platform::GameObject& o) const;
    void RebuildOwners();
    void MarkCollidersStale(const platform::GameObject& o);
    void PreStep();
    void PostStep();
};

/// The world of the live runtime's current scene, synced for a query; null when there is none.
PhysicsWorld::Impl* WorldForQuery();

} // namespace engine
