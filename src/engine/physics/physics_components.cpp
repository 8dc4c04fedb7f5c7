// Rigidbody2D and the colliders: their fields, and the calls that reach the world (or wait for it).

#include "platform/physics.h"

#include "engine/physics/physics_access.h"
#include "engine/physics/physics_world_impl.h"

namespace platform {

using engine::BodyRecord;
using engine::PhysicsWorld;

namespace {

// Null when no world is current, so callers can skip the physics side or fall back to stored
// values.
PhysicsWorld::Impl* World() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? &w->impl() : nullptr;
}

// The component's Box2D body when it has one now; null before the world's next sync.
b2Body* BodyOf(const Rigidbody2D& rb, BodyRecord** record = nullptr) {
    // Null covers three cases: no world, no record of this component, or a record whose body is
    // not built yet. In the last case the record still comes back through `record`, so callers can
    // leave values in it.
    PhysicsWorld::Impl* w = World();
    BodyRecord* r = w ? w->RecordOf(rb) : nullptr;
    if (record) *record = r;
    return r ? r->body : nullptr;
}

} // namespace

// ---- Rigidbody2D ----

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), bodyType(o.bodyType), gravityScale(o.gravityScale), mass(o.mass), linearDrag(o.linearDrag),
      constraints(o.constraints), isBullet(o.isBullet) {}

Rigidbody2D::~Rigidbody2D() {
    // A zero id leaves the world alone; otherwise the component is removed from the world here,
    // even if OnDisable did not run first.
    if (bodyId_ == 0) return;
    if (PhysicsWorld::Impl* w = World()) w->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld::Impl* w = World()) w->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld::Impl* w = World()) w->RemoveBody(*this);
}

Vector2 Rigidbody2D::GetVelocity() const {
    if (b2Body* b = BodyOf(*this)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    // Until there is a body, the getter returns what SetVelocity or an impulse stored.
    return hasPendingVelocity_ ? pendingVelocity_ : Vector2{};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (b2Body* b = BodyOf(*this)) {
        b->SetLinearVelocity({v.x, v.y});
        return;
    }
    pendingVelocity_ = v;
    hasPendingVelocity_ = true;
}

float Rigidbody2D::GetAngularVelocityDeg() const {
    BodyRecord* r = nullptr;
    // Box2D works in radians per second, so 90 degrees per second is held as about 1.57 and
    // divided back here.
    if (b2Body* b = BodyOf(*this, &r)) return b->GetAngularVelocity() / kDegToRad;
    return r && r->hasPendingAngular ? r->pendingAngularDeg : 0;
}

void Rigidbody2D::SetAngularVelocityDeg(float degPerSec) {
    // With rotation frozen the call is ignored, so it leaves no pending spin either.
    if (constraints & FreezeRotation) return;
    BodyRecord* r = nullptr;
    if (b2Body* b = BodyOf(*this, &r)) {
        b->SetAngularVelocity(degPerSec * kDegToRad);
    } else if (r) {
        // Unlike linear velocity, a waiting spin is kept in the world's record, not in the
        // component.
        r->pendingAngularDeg = degPerSec;
        r->hasPendingAngular = true;
    }
}

// Force adds up over calls until the step; any other mode is treated as an impulse and changes the
// velocity at once.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Force) {
        pendingForce_ += force; // applied by the next step, then cleared
        return;
    }
    if (b2Body* b = BodyOf(*this)) {
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        return;
    }
    // Box2D applies impulses only to dynamic bodies; with no body yet, the same rule has to be
    // kept here.
    if (bodyType != BodyType::Dynamic) return;
    // An impulse changes velocity by impulse / mass: (6, 0) on mass 2 adds (3, 0) to whatever is
    // pending. A mass of zero or less counts as 1.
    float m = mass > 0 ? mass : 1;
    pendingVelocity_ = (hasPendingVelocity_ ? pendingVelocity_ : Vector2{}) + force / m;
    hasPendingVelocity_ = true;
}

void Rigidbody2D::SetConstraints(int bits) {
    constraints = bits; // the world applies it (and the mass it changes) before the next step or query
}

Vector2 Rigidbody2D::GetPosition() const {
    if (b2Body* b = BodyOf(*this)) return {b->GetPosition().x, b->GetPosition().y};
    return gameObject().GetPosition().xy();
}

void Rigidbody2D::fields(Fields& f) {
    f.Field("bodyType", bodyType);
    f.Field("gravityScale", gravityScale);
    f.Field("mass", mass);
    f.Field("linearDrag", linearDrag);
    f.Field("constraints", constraints);
    f.Field("isBullet", isBullet);
}

// ---- Collider2D ----

Collider2D::Collider2D(const Collider2D& o)
    : Component(o), isTrigger(o.isTrigger), offset(o.offset), friction(o.friction), bounciness(o.bounciness) {}

Collider2D::~Collider2D() {
    if (fixtureId_ == 0) return;
    if (PhysicsWorld::Impl* w = World()) w->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld::Impl* w = World()) w->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld::Impl* w = World()) w->RemoveCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The same rule as the world's: the nearest enabled Rigidbody2D on the object or above it.
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* rb = ComponentCast<Rigidbody2D>(c.get()); rb && rb->enabled && o->activeInHierarchy()) return rb;
    }
    return nullptr;
}

void Collider2D::fields(Fields& f) {
    f.Field("isTrigger", isTrigger);
    f.Field("offset", offset);
    f.Field("friction", friction);
    f.Field("bounciness", bounciness);
}

void BoxCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f.Field("size", size);
}

void CircleCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f.Field("radius", radius);
}

void CapsuleCollider2D::fields(Fields& f) {
    Collider2D::fields(f);
    f.Field("size", size);
    f.Field("direction", direction);
}

} // namespace platform
