// The physics world of a scene, on Box2D 2.4.1. Rules it keeps, and the choices behind them:
//
// Membership. Rigidbody2D and Collider2D register in OnEnable and leave in OnDisable (deactivation,
// destruction, scene unload). Box2D bodies and fixtures are made lazily: before every step and
// every query, Sync() decides for each registered collider which body carries it: the nearest
// Rigidbody2D on its object or an ancestor that is in the world (registered and `enabled`), else a
// static body of its own at the collider object's transform. So the order in which components were
// added or enabled does not matter. A collider or body with `enabled` false is not in the world.
//
// Shapes. Sizes and offsets are local units scaled by the object's lossy scale (a circle by the
// larger of |x| and |y|); a collider on a child sits in the body's frame through the local
// transforms between the two objects. Fixtures are rebuilt whenever what they are built from
// changes (size, scale, offset, placement under the body, trigger flag, material, the carrying
// body). A capsule is two circles and a box (or one circle when it is no longer than wide); every
// fixture maps back to its one collider. A rebuild does not end the collider's contacts: pairs
// whose contacts all went with a rebuild are decided after the next step (exit if they no longer
// touch, stay otherwise).
//
// Transforms. The world remembers, for each body, the object's local position and rotation as it
// last wrote or saw them, with a digest of the parents' transforms; any difference before a step or
// query means code moved the object or a parent, and the body is teleported to the object's world
// pose, keeping its velocity. No world position is recomputed for the test, so rounding in the
// world-to-local round trip never reads as a move. After a step, dynamic and kinematic bodies write
// their pose back through the parent's transform (rotation only when the body turned). Static
// colliders of their own follow their objects the same way.
//
// Constraints. FreezeRotation is Box2D's fixed rotation. FreezePositionX/Y zero that velocity
// component before the step and put the body back on the held coordinate after it, so contacts
// cannot push it either. `mass` is the body's total mass whatever its colliders (Box2D's mass scaled
// to it, which keeps the centre and scales the inertia). Bodies never sleep: code moves static
// colliders and triggers into resting bodies and expects contacts at once.
//
// Contacts. Box2D's begin/end are queued during the step (or when fixtures are destroyed) and
// counted per collider pair, so a capsule's three fixtures give one enter and one exit. After the
// step, every pair that touched before it and still touches gets a stay (collisions only; triggers
// have no stay hook and no points). Dispatch calls the hooks on every component of the collider's
// object and of its rigidbody's object (when that is a parent), on both sides, whatever the
// component's `enabled` flag and whether it has had its Start. Objects deactivated or destroyed
// during dispatch get no further hooks. A collider that leaves the world while touching (disabled,
// deactivated, body removed) gives an exit at the next dispatch, to the components of both sides
// that can still hear it. When one side was destroyed by then, no exit is reported at all: a
// Collision2D would name nothing. Enter points and relative velocity (other body's velocity minus
// own) are taken when Box2D reports the contact, before the step's solve; exits carry no points.
//
// Layers. A custom b2ContactFilter reads the 32x32 matrix of Physics2D::IgnoreLayerCollision (Box2D's
// own filter bits are only 16 wide); a layer or matrix change refilters the fixtures.
//
// Syncing. Every record is looked at before each step and query, but a collider is rebuilt from
// its object only when something it depends on changed: its own fields, its layer, the layer
// matrix, a transform on the way up (every GameObject carries the tick of its last transform
// change), a new parent, or a body that came on its object or above it. Fields are plain data that
// code may change at any time, so the look cannot be skipped; it is kept cheap instead, since a
// level with many lasers syncs a hundred times a frame: what it reads sits in a dense array of its
// own (ColliderWatch), a body's fields reach Box2D only when they differ from what it was given,
// and while the transform clock has not moved since the last sync nobody walks up the parents.
// None of this changes which Box2D calls are made, or when.
//
// Queries. Raycast: the nearest collider on the ray within `distance` (at most kMaxRayLength); a ray
// that starts inside a collider does not see that collider (Box2D's rule). OverlapCircleAll: in the
// order the colliders joined the world (first enabled first). Both see triggers unless
// queriesHitTriggers is false, and never see colliders of inactive objects (those left the world).
//
// Determinism: one thread, fixed step, no sleeping, iteration in record order, no dependence on
// pointer values for order. Allocation: records, pairs and event queues keep their capacity; steady
// play allocates only what Box2D and new contact pairs need.

#include "engine/physics_world.h"

#include "engine/access.h"
#include "engine/lifecycle.h"
#include "engine/physics/physics_access.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/runtime.h"
#include "platform/assert.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

using platform::BodyType;
using platform::Collider2D;
using platform::GameObject;
using platform::PhysicsAccess;
using platform::Rigidbody2D;
using platform::Vector2;
using platform::Vector3;

namespace {

// Box2D misbehaves with degenerate shapes; nothing in a level is smaller than a millimetre.
constexpr float kMinExtent = 0.0005f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

void Mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 1099511628211ull; }
void Mix(std::uint64_t& h, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Mix(h, std::uint64_t{bits});
}

// The object's own transform as it stands, and a digest of every parent's (who they are, where,
// turned and scaled how). No world position is recomputed, so nothing rounds.
Pose PoseOf(const GameObject& o) {
    const platform::LocalTransform& l = o.local();
    Pose pose{l.position.x, l.position.y, l.rotationDeg, 14695981039346656037ull};
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        const platform::LocalTransform& pl = p->local();
        Mix(pose.chain, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
        Mix(pose.chain, pl.position.x);
        Mix(pose.chain, pl.position.y);
        Mix(pose.chain, pl.rotationDeg);
        Mix(pose.chain, pl.scale.x);
        Mix(pose.chain, pl.scale.y);
    }
    return pose;
}

// True when code (or the world's own write-back) changed the transform of `o` or of a parent since
// the clock read `seen`. False guarantees that PoseOf, the lossy scale and the chain to any parent
// body are what they were then.
bool MovedSince(const GameObject& o, std::uint64_t seen) {
    for (const GameObject* n = &o; n; n = n->parent())
        if (n->transformStamp() > seen) return true;
    return false;
}

b2Vec2 WorldPosition(const GameObject& o) {
    Vector3 p = o.GetPosition();
    return {p.x, p.y};
}

float WorldAngle(const GameObject& o) { return o.GetRotationDeg() * platform::kDegToRad; }

b2BodyType ToB2(BodyType t) {
    switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

BodyInputs BodyInputsOf(const Rigidbody2D& rb) {
    return {ToB2(rb.bodyType), rb.gravityScale, rb.linearDrag, rb.isBullet,
            (rb.constraints & platform::FreezeRotation) != 0};
}

b2Vec2 Rotate(b2Vec2 v, float rad) {
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The collider's geometry in the frame of the body at `bodyObject` (null: its own static body).
ShapeKey ComputeKey(const Collider2D& col, const GameObject& o, const GameObject* bodyObject) {
    ShapeKey k;
    k.shape = col.shape();
    k.trigger = col.isTrigger;
    k.friction = col.friction;
    k.bounciness = col.bounciness;
    Vector3 ls = o.GetLossyScale();
    float ax = std::fabs(ls.x), ay = std::fabs(ls.y);
    if (!bodyObject || bodyObject == &o) {
        k.cx = col.offset.x * ls.x;
        k.cy = col.offset.y * ls.y;
    } else {
        // Up the local transforms to the body's object, whose own scale applies last.
        float px = col.offset.x, py = col.offset.y, deg = 0;
        for (const GameObject* n = &o; n && n != bodyObject; n = n->parent()) {
            const platform::LocalTransform& l = n->local();
            float rad = l.rotationDeg * platform::kDegToRad;
            float c = std::cos(rad), s = std::sin(rad);
            float x = px * l.scale.x, y = py * l.scale.y;
            px = l.position.x + x * c - y * s;
            py = l.position.y + x * s + y * c;
            deg += l.rotationDeg;
        }
        Vector3 bs = bodyObject->GetLossyScale();
        k.cx = px * bs.x;
        k.cy = py * bs.y;
        k.angle = deg * platform::kDegToRad;
    }
    switch (k.shape) {
    case platform::ColliderShape::Box: {
        const auto& box = static_cast<const platform::BoxCollider2D&>(col);
        k.sx = std::fabs(box.size.x) * ax;
        k.sy = std::fabs(box.size.y) * ay;
        break;
    }
    case platform::ColliderShape::Circle: {
        const auto& circle = static_cast<const platform::CircleCollider2D&>(col);
        k.sx = std::fabs(circle.radius) * std::max(ax, ay);
        break;
    }
    case platform::ColliderShape::Capsule: {
        const auto& capsule = static_cast<const platform::CapsuleCollider2D&>(col);
        k.sx = std::fabs(capsule.size.x) * ax;
        k.sy = std::fabs(capsule.size.y) * ay;
        k.direction = capsule.direction;
        break;
    }
    }
    return k;
}

ColliderInputs InputsOf(const Collider2D& col, platform::ColliderShape shape) {
    ColliderInputs in;
    in.enabled = col.enabled;
    in.trigger = col.isTrigger;
    in.offset = col.offset;
    in.friction = col.friction;
    in.bounciness = col.bounciness;
    switch (shape) {
    case platform::ColliderShape::Box: in.size = static_cast<const platform::BoxCollider2D&>(col).size; break;
    case platform::ColliderShape::Circle:
        in.size = {static_cast<const platform::CircleCollider2D&>(col).radius, 0};
        break;
    case platform::ColliderShape::Capsule: {
        const auto& capsule = static_cast<const platform::CapsuleCollider2D&>(col);
        in.size = capsule.size;
        in.direction = static_cast<int>(capsule.direction);
        break;
    }
    }
    return in;
}

// Nothing a collider is built from changed since the last look: no transform on the way up, no
// new parent, no new body above it, not its layer, the layer matrix or its own fields.
// `anyMoved` false: the transform clock has not moved since the last sync.
bool IsUnchanged(const ColliderWatch& w, std::uint32_t matrix, std::uint64_t hierarchy, bool anyMoved) {
    if (!w.hasFixtures || w.stale || w.hierarchySeen != hierarchy || w.matrixGeneration != matrix) return false;
    const GameObject& o = *w.object;
    if (o.layer != w.rawLayer || (anyMoved && MovedSince(o, w.seen))) return false;
    const Collider2D& col = *w.collider;
    const ColliderInputs& in = w.inputs;
    if (col.enabled != in.enabled || col.isTrigger != in.trigger || !(col.offset == in.offset) ||
        col.friction != in.friction || col.bounciness != in.bounciness)
        return false;
    return InputsOf(col, w.shape) == in;
}

int CheckedLayer(const GameObject& o) {
    if (o.layer >= 0 && o.layer < 32) return o.layer;
    platform::LogWarning("physics", "'" + o.name + "' has layer " + std::to_string(o.layer) +
                                        ", outside 0..31; its colliders use layer 0");
    return 0;
}

} // namespace

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? &rt->physics() : nullptr;
}

void PhysicsWorld::Step(float dt) { impl_->StepWorld(dt); }
void PhysicsWorld::DispatchContacts() { impl_->Dispatch(); }

PhysicsWorld::Impl* WorldForQuery() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return nullptr;
    w->impl().Sync();
    return &w->impl();
}

// ---- Impl ----

PhysicsWorld::Impl::Impl() {
    world.SetContactListener(&listener);
    world.SetContactFilter(&filter);
    world.SetAllowSleeping(false);
    bodies.resize(1); // index 0 means "none"
    colliders.resize(1);
    watches.resize(1);
    pairs.reserve(256);
    events.reserve(64);
    dispatching.reserve(64);
}

PhysicsWorld::Impl::~Impl() {
    // Components that still name this world forget it; the b2World goes without callbacks.
    for (BodyRecord& r : bodies)
        if (Rigidbody2D* rb = r.ref.Get()) PhysicsAccess::bodyId(*rb) = 0;
    for (ColliderRecord& c : colliders)
        if (Collider2D* col = c.ref.Get()) PhysicsAccess::colliderId(*col) = 0;
    world.SetContactListener(nullptr);
}

bool PhysicsWorld::Impl::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderRecord* ca = w_.ColliderOf(a);
    const ColliderRecord* cb = w_.ColliderOf(b);
    if (!ca || !cb) return false;
    DORVEL_ASSERT(ca->layer >= 0 && ca->layer < 32 && cb->layer >= 0 && cb->layer < 32,
                  "a collider's layer is checked when its object's layer is read");
    return (Settings().collides[static_cast<size_t>(ca->layer)] >> cb->layer) & 1u;
}

BodyRecord* PhysicsWorld::Impl::RecordOf(const Rigidbody2D& rb) {
    std::uint32_t id = PhysicsAccess::bodyId(const_cast<Rigidbody2D&>(rb));
    if (id == 0 || id >= bodies.size() || bodies[id].rb != &rb) return nullptr;
    return &bodies[id];
}

ColliderRecord* PhysicsWorld::Impl::RecordOf(const Collider2D& c) {
    std::uint32_t id = PhysicsAccess::colliderId(const_cast<Collider2D&>(c));
    if (id == 0 || id >= colliders.size() || colliders[id].collider != &c) return nullptr;
    return &colliders[id];
}

ColliderRecord* PhysicsWorld::Impl::ColliderOf(const b2Fixture* f) {
    auto id = static_cast<std::uint32_t>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
    if (id == 0 || id >= colliders.size() || !colliders[id].collider) return nullptr;
    return &colliders[id];
}

void PhysicsWorld::Impl::AddBody(Rigidbody2D& rb) {
    if (RecordOf(rb)) return;
    std::uint32_t id;
    if (!freeBodies.empty()) {
        id = freeBodies.back();
        freeBodies.pop_back();
    } else {
        id = static_cast<std::uint32_t>(bodies.size());
        bodies.emplace_back();
    }
    bodies[id] = BodyRecord{};
    bodies[id].rb = &rb;
    bodies[id].ref = &rb;
    PhysicsAccess::bodyId(rb) = id;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody2D& rb) {
    BodyRecord* r = RecordOf(rb);
    if (!r) return;
    std::uint32_t id = PhysicsAccess::bodyId(rb);
    if (r->body) DestroyB2Body(id);
    bodies[id] = BodyRecord{};
    freeBodies.push_back(id);
    PhysicsAccess::bodyId(rb) = 0;
}

void PhysicsWorld::Impl::AddCollider(Collider2D& c) {
    if (RecordOf(c)) return;
    std::uint32_t id;
    if (!freeColliders.empty()) {
        id = freeColliders.back();
        freeColliders.pop_back();
    } else {
        id = static_cast<std::uint32_t>(colliders.size());
        colliders.emplace_back();
        watches.emplace_back();
    }
    colliders[id] = ColliderRecord{};
    colliders[id].collider = &c;
    colliders[id].object = &c.gameObject();
    watches[id] = ColliderWatch{};
    watches[id].collider = &c;
    watches[id].object = &c.gameObject();
    watches[id].shape = c.shape();
    colliders[id].ref = &c;
    colliders[id].joinOrder = ++joinCounter;
    PhysicsAccess::colliderId(c) = id;
}

void PhysicsWorld::Impl::RemoveCollider(Collider2D& c) {
    ColliderRecord* r = RecordOf(c);
    if (!r) return;
    std::uint32_t id = PhysicsAccess::colliderId(c);
    if (r->body) DestroyFixtures(id, true);
    FinishPairsOf(id);
    DestroyOwnBody(colliders[id]);
    colliders[id] = ColliderRecord{};
    watches[id] = ColliderWatch{};
    freeColliders.push_back(id);
    PhysicsAccess::colliderId(c) = 0;
}

// ---- Sync ----

void PhysicsWorld::Impl::Sync() {
    const PhysicsSettings& s = Settings();
    world.SetGravity({s.gravity.x, s.gravity.y});
    // After a sync every record has seen every transform; while the clock stands still (two queries
    // in a row), no object can have moved and the walks up the parents are spared.
    const bool anyMoved = GameObject::TransformClock() != syncedClock;
    for (std::uint32_t i = 1; i < bodies.size(); ++i)
        if (bodies[i].rb) SyncBody(i, anyMoved);
    if (ownersDirty) RebuildOwners();
    // Most colliders are passed over after a glance at the component and its object, which lie
    // elsewhere in memory: fetch those a few records ahead so that the waits overlap.
    constexpr std::uint32_t kAhead = 8;
    const auto n = static_cast<std::uint32_t>(colliders.size());
    const std::uint32_t matrix = s.matrixGeneration;
    const std::uint64_t hierarchy = HierarchyVersion();
    for (std::uint32_t i = 1; i < n; ++i) {
        const ColliderWatch& w = watches[i];
        if (i + kAhead < n && watches[i + kAhead].collider) {
            // The fields read lie past the first cache line of both: the collider's own after the
            // component's, the object's layer, stamp and parent after its name and tag.
            const auto* col = reinterpret_cast<const char*>(watches[i + kAhead].collider);
            const auto* layer = reinterpret_cast<const char*>(&watches[i + kAhead].object->layer);
            __builtin_prefetch(col);
            __builtin_prefetch(col + sizeof(platform::Collider2D) - 1);
            __builtin_prefetch(layer);
            __builtin_prefetch(layer + 48);
        }
        if (w.collider && !IsUnchanged(w, matrix, hierarchy, anyMoved)) SyncCollider(i);
    }
    for (BodyRecord& r : bodies)
        if (r.body && (r.massDirty || r.appliedMass != r.rb->mass)) ApplyMass(r);
    syncedClock = GameObject::TransformClock();
}

void PhysicsWorld::Impl::SyncBody(std::uint32_t index, bool anyMoved) {
    BodyRecord& r = bodies[index];
    Rigidbody2D& rb = *r.rb;
    if (!rb.enabled) {
        if (r.body) DestroyB2Body(index);
        return;
    }
    if (!r.body) {
        CreateB2Body(index);
        return;
    }
    b2Body& b = *r.body;
    // The b2Body is touched only where a field changed: its memory lies elsewhere, and this runs
    // for every body before every query.
    BodyInputs in = BodyInputsOf(rb);
    if (in.type != r.applied.type) {
        b.SetType(in.type);
        r.massDirty = true;
    }
    if (anyMoved && MovedSince(rb.gameObject(), r.seen)) {
        Pose now = PoseOf(rb.gameObject());
        if (!(now == r.pose)) {
            r.angle = WorldAngle(rb.gameObject());
            b.SetTransform(WorldPosition(rb.gameObject()), r.angle);
            b.SetAwake(true);
            r.pose = now;
        }
        r.seen = GameObject::TransformClock();
    }
    if (in.gravityScale != r.applied.gravityScale) b.SetGravityScale(in.gravityScale);
    if (in.linearDrag != r.applied.linearDrag) b.SetLinearDamping(in.linearDrag);
    if (in.bullet != r.applied.bullet) b.SetBullet(in.bullet);
    if (in.fixedRotation != r.applied.fixedRotation) {
        b.SetFixedRotation(in.fixedRotation);
        r.massDirty = true;
    }
    r.applied = in;
}

void PhysicsWorld::Impl::CreateB2Body(std::uint32_t index) {
    BodyRecord& r = bodies[index];
    Rigidbody2D& rb = *r.rb;
    r.pose = PoseOf(rb.gameObject());
    r.seen = GameObject::TransformClock();
    r.angle = WorldAngle(rb.gameObject());
    b2BodyDef def;
    const BodyInputs in = BodyInputsOf(rb);
    def.type = in.type;
    def.position = WorldPosition(rb.gameObject());
    def.angle = r.angle;
    def.gravityScale = in.gravityScale;
    def.linearDamping = in.linearDrag;
    def.bullet = in.bullet;
    def.fixedRotation = in.fixedRotation;
    def.userData.pointer = index;
    r.body = world.CreateBody(&def);
    r.applied = in;
    if (PhysicsAccess::hasPendingVelocity(rb)) {
        Vector2 v = PhysicsAccess::pendingVelocity(rb);
        r.body->SetLinearVelocity({v.x, v.y});
        PhysicsAccess::hasPendingVelocity(rb) = false;
        PhysicsAccess::pendingVelocity(rb) = {};
    }
    if (r.hasPendingAngular) {
        r.body->SetAngularVelocity(r.pendingAngularDeg * platform::kDegToRad);
        r.hasPendingAngular = false;
    }
    r.massDirty = true;
    ownersDirty = true;
    // Colliders on the object or below it may be carried by this body from now on.
    MarkCollidersStale(rb.gameObject());
}

void PhysicsWorld::Impl::MarkCollidersStale(const GameObject& o) {
    for (const auto& c : o.components())
        if (const auto* col = dynamic_cast<const Collider2D*>(c.get()))
            if (const ColliderRecord* record = RecordOf(*col))
                watches[static_cast<std::size_t>(record - colliders.data())].stale = true;
    for (const auto& child : o.children()) MarkCollidersStale(*child);
}

void PhysicsWorld::Impl::DestroyB2Body(std::uint32_t index) {
    BodyRecord& r = bodies[index];
    // Its colliders go elsewhere (or leave) at the next sync; until then their contacts are suspended.
    for (std::uint32_t i = 1; i < colliders.size(); ++i)
        if (colliders[i].collider && colliders[i].body == r.body) DestroyFixtures(i, false);
    world.DestroyBody(r.body);
    r.body = nullptr;
    ownersDirty = true;
}

void PhysicsWorld::Impl::RebuildOwners() {
    bodyOwners.clear();
    for (std::uint32_t i = 1; i < bodies.size(); ++i)
        if (bodies[i].body) bodyOwners.emplace_back(&bodies[i].rb->gameObject(), i);
    // Sorted by address for lookup only; no order of results depends on it.
    std::sort(bodyOwners.begin(), bodyOwners.end());
    ownersDirty = false;
}

std::uint32_t PhysicsWorld::Impl::FindBodyFor(const GameObject& o) const {
    for (const GameObject* n = &o; n; n = n->parent()) {
        auto it = std::lower_bound(bodyOwners.begin(), bodyOwners.end(), std::make_pair(n, std::uint32_t{0}));
        if (it != bodyOwners.end() && it->first == n) return it->second;
    }
    return 0;
}

void PhysicsWorld::Impl::SyncCollider(std::uint32_t index) {
    ColliderRecord& c = colliders[index];
    Collider2D& col = *c.collider;
    const GameObject& o = col.gameObject();
    ColliderWatch& w = watches[index];
    if (IsUnchanged(w, Settings().matrixGeneration, HierarchyVersion(), true)) return;
    w.seen = GameObject::TransformClock();
    w.hierarchySeen = HierarchyVersion();
    w.stale = false;
    w.inputs = InputsOf(col, w.shape);
    if (!col.enabled) {
        if (c.body) DestroyFixtures(index, true);
        DestroyOwnBody(c);
        return;
    }
    std::uint32_t bodyIndex = FindBodyFor(o);
    b2Body* target;
    const GameObject* bodyObject = nullptr;
    if (bodyIndex) {
        if (c.ownBody) {
            if (c.body == c.ownBody) DestroyFixtures(index, false);
            DestroyOwnBody(c);
        }
        target = bodies[bodyIndex].body;
        bodyObject = &bodies[bodyIndex].rb->gameObject();
    } else {
        Pose now = PoseOf(o);
        if (!c.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = WorldPosition(o);
            def.angle = WorldAngle(o);
            c.ownBody = world.CreateBody(&def);
            c.pose = now;
        } else if (!(now == c.pose)) {
            c.ownBody->SetTransform(WorldPosition(o), WorldAngle(o));
            c.pose = now;
        }
        target = c.ownBody;
    }
    // The layer first: the filter reads it when Box2D pairs new fixtures. A bad layer is told once.
    bool refilter = w.matrixGeneration != Settings().matrixGeneration;
    if (o.layer != w.rawLayer) {
        w.rawLayer = o.layer;
        int layer = CheckedLayer(o);
        refilter = refilter || layer != c.layer;
        c.layer = layer;
    }
    w.matrixGeneration = Settings().matrixGeneration;
    ShapeKey key = ComputeKey(col, o, bodyObject);
    if (c.body != target || !(key == c.key)) {
        if (c.body) DestroyFixtures(index, false);
        BuildFixtures(index, key, target, bodyIndex);
    } else if (refilter) {
        for (int i = 0; i < c.fixtureCount; ++i) c.fixtures[static_cast<size_t>(i)]->Refilter();
    }
}

void PhysicsWorld::Impl::BuildFixtures(std::uint32_t index, const ShapeKey& key, b2Body* target,
                                       std::uint32_t bodyIndex) {
    ColliderRecord& c = colliders[index];
    c.key = key;
    c.body = target;
    watches[index].hasFixtures = true;
    c.bodyIndex = bodyIndex;
    c.fixtureCount = 0;

    b2FixtureDef def;
    def.density = 1; // rescaled to the body's `mass` afterwards
    def.friction = key.friction;
    def.restitution = key.bounciness;
    def.isSensor = key.trigger;
    def.userData.pointer = index;
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures[static_cast<size_t>(c.fixtureCount++)] = target->CreateFixture(&def);
    };
    auto addCircle = [&](b2Vec2 centre, float radius) {
        b2CircleShape circle;
        circle.m_p = centre;
        circle.m_radius = std::max(radius, kMinExtent);
        add(circle);
    };
    const b2Vec2 centre{key.cx, key.cy};
    switch (key.shape) {
    case platform::ColliderShape::Box: {
        b2PolygonShape box;
        box.SetAsBox(std::max(key.sx / 2, kMinExtent), std::max(key.sy / 2, kMinExtent), centre, key.angle);
        add(box);
        break;
    }
    case platform::ColliderShape::Circle: addCircle(centre, key.sx); break;
    case platform::ColliderShape::Capsule: {
        bool vertical = key.direction == platform::CapsuleDirection2D::Vertical;
        float radius = (vertical ? key.sx : key.sy) / 2;
        float half = (vertical ? key.sy : key.sx) / 2 - radius;
        if (half <= kMinExtent) {
            addCircle(centre, radius);
            break;
        }
        b2Vec2 axis = Rotate(vertical ? b2Vec2(0, half) : b2Vec2(half, 0), key.angle);
        b2PolygonShape box;
        box.SetAsBox(vertical ? std::max(radius, kMinExtent) : half, vertical ? half : std::max(radius, kMinExtent),
                     centre, key.angle);
        add(box);
        addCircle(centre + axis, radius);
        addCircle(centre - axis, radius);
        break;
    }
    }
    if (bodyIndex) bodies[bodyIndex].massDirty = true;
}

void PhysicsWorld::Impl::DestroyFixtures(std::uint32_t index, bool leaving) {
    ColliderRecord& c = colliders[index];
    suspendEnds = !leaving;
    for (int i = 0; i < c.fixtureCount; ++i) c.body->DestroyFixture(c.fixtures[static_cast<size_t>(i)]);
    suspendEnds = false;
    if (c.bodyIndex && bodies[c.bodyIndex].body == c.body) bodies[c.bodyIndex].massDirty = true;
    c.fixtures = {};
    c.fixtureCount = 0;
    c.body = nullptr;
    watches[index].hasFixtures = false;
    c.bodyIndex = 0;
    c.key = ShapeKey{};
    if (leaving) FinishPairsOf(index);
}

void PhysicsWorld::Impl::DestroyOwnBody(ColliderRecord& c) {
    if (!c.ownBody) return;
    world.DestroyBody(c.ownBody);
    c.ownBody = nullptr;
}

void PhysicsWorld::Impl::ApplyMass(BodyRecord& r) {
    r.massDirty = false;
    r.appliedMass = r.rb->mass;
    if (r.body->GetType() != b2_dynamicBody) return;
    r.body->ResetMassData();
    b2MassData md;
    r.body->GetMassData(&md);
    if (r.rb->mass > 0 && md.mass > 0) {
        float k = r.rb->mass / md.mass;
        md.mass = r.rb->mass;
        md.I *= k;
        r.body->SetMassData(&md);
    }
}

// ---- Step ----

void PhysicsWorld::Impl::StepWorld(float dt) {
    Sync();
    PreStep();
    ++stepIndex;
    world.Step(dt, kVelocityIterations, kPositionIterations);
    PostStep();
    FinishSuspendedPairs();
    GatherStays();
}

void PhysicsWorld::Impl::PreStep() {
    for (BodyRecord& r : bodies) {
        if (!r.body) continue;
        Rigidbody2D& rb = *r.rb;
        Vector2& force = PhysicsAccess::pendingForce(rb);
        if (force.x != 0 || force.y != 0) {
            r.body->ApplyForceToCenter({force.x, force.y}, true);
            force = {};
        }
        // Box2D lets a set angular velocity turn a fixed-rotation body; frozen means frozen.
        if (r.body->IsFixedRotation() && r.body->GetAngularVelocity() != 0) r.body->SetAngularVelocity(0);
        if (rb.constraints & platform::FreezePosition) {
            b2Vec2 v = r.body->GetLinearVelocity();
            if (rb.constraints & platform::FreezePositionX) v.x = 0;
            if (rb.constraints & platform::FreezePositionY) v.y = 0;
            r.body->SetLinearVelocity(v);
            r.hold = r.body->GetPosition();
        }
    }
}

void PhysicsWorld::Impl::PostStep() {
    for (BodyRecord& r : bodies) {
        if (!r.body) continue;
        Rigidbody2D& rb = *r.rb;
        b2Body& b = *r.body;
        if (rb.constraints & platform::FreezePosition) {
            b2Vec2 p = b.GetPosition();
            b2Vec2 v = b.GetLinearVelocity();
            if (rb.constraints & platform::FreezePositionX) p.x = r.hold.x, v.x = 0;
            if (rb.constraints & platform::FreezePositionY) p.y = r.hold.y, v.y = 0;
            if (!(p == b.GetPosition())) b.SetTransform(p, b.GetAngle());
            b.SetLinearVelocity(v);
        }
        if (b.GetType() == b2_staticBody) continue;
        GameObject& o = rb.gameObject();
        b2Vec2 p = b.GetPosition();
        GameObject* parent = o.parent();
        Vector3 local = o.GetLocalPosition();
        if (parent) {
            Vector3 lp = parent->InverseTransformPoint({p.x, p.y, 0});
            local.x = lp.x;
            local.y = lp.y;
        } else {
            local.x = p.x;
            local.y = p.y;
        }
        o.SetLocalPosition(local);
        // Only a turn is written, so a body that never turns keeps its rotation bit for bit.
        if (b.GetAngle() != r.angle) {
            r.angle = b.GetAngle();
            float deg = r.angle / platform::kDegToRad;
            o.SetLocalRotationDeg(parent ? deg - parent->GetRotationDeg() : deg);
        }
        r.pose = PoseOf(o);
        r.seen = GameObject::TransformClock(); // the world's own write is no move
    }
}

} // namespace engine
