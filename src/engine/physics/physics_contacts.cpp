// Contact bookkeeping of the physics world: Box2D's per-fixture begin/end counted per collider pair,
// queued during the step, dispatched to the components after it. See physics_world.cpp for the rules.

#include "engine/access.h"
#include "engine/lifecycle.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

using platform::Collider2D;
using platform::Collision2D;
using platform::Component;
using platform::ComponentAccess;
using platform::GameObject;
using platform::GameObjectAccess;
using platform::Ref;
using platform::Rigidbody2D;
using platform::Vector2;

namespace {

// Order does not matter: (7, 3) and (3, 7) both give 3 in the high half and 7 in the low half. The
// cast comes before the shift, because shifting a 32-bit value by 32 is undefined.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

bool CanReceive(const GameObject& o) { return o.activeInHierarchy() && !GameObjectAccess::isDestroyed(o) && IsLive(o); }

} // namespace

namespace {

// Copies a pair's state into an event when it happens, so the hooks can run later without the
// Box2D contact.
struct EventBuilder {
    PhysicsWorld::Impl& w;

    std::uint32_t IndexOf(const ColliderRecord* r) const { return static_cast<std::uint32_t>(r - w.colliders.data()); }

    Vector2 VelocityOf(const ColliderRecord& c) const {
        if (!c.body) return {};
        b2Vec2 v = c.body->GetLinearVelocity();
        return {v.x, v.y};
    }

    void AddPoints(ContactEvent& e, const ContactPair& p, b2Contact* contact) const {
        int n = contact->GetManifold()->pointCount;
        if (n == 0) return;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to fixture B, but p.a was fixed at the pair's first
        // begin and may be B's collider now. Flipping keeps the event's normal pointing from p.a
        // to p.b.
        bool flipped = IndexOf(w.ColliderOf(contact->GetFixtureA())) != p.a;
        if (e.pointCount == 0)
            e.normal = flipped ? Vector2{-wm.normal.x, -wm.normal.y} : Vector2{wm.normal.x, wm.normal.y};
        // The limit covers all contacts of the pair together: two contacts of two points each
        // still yield two points, and the normal comes from the first.
        for (int i = 0; i < n && e.pointCount < 2; ++i)
            e.points[static_cast<size_t>(e.pointCount++)] = {wm.points[i].x, wm.points[i].y};
    }

    ContactEvent Make(ContactKind kind, const ContactPair& p, b2Contact* contact) const {
        ContactEvent e;
        e.kind = kind;
        e.trigger = p.trigger;
        const ColliderRecord& a = w.colliders[p.a];
        const ColliderRecord& b = w.colliders[p.b];
        e.a = a.ref;
        e.b = b.ref;
        // Index 0 stands for no body, so the Rigidbody2D reference stays empty.
        if (a.bodyIndex) e.rbA = w.bodies[a.bodyIndex].ref;
        if (b.bodyIndex) e.rbB = w.bodies[b.bodyIndex].ref;
        e.velocityA = VelocityOf(a);
        e.velocityB = VelocityOf(b);
        // Exits pass a null contact and so carry no points; triggers have none either.
        if (contact && !p.trigger) AddPoints(e, p, contact);
        return e;
    }
};

// Calls the hooks of one side: every component of the collider's object, then of its body's object.
void DeliverSide(const ContactEvent& e, const Ref<Collider2D>& ownRef, const Ref<Collider2D>& otherRef,
                 const Ref<Rigidbody2D>& ownRb, const Ref<Rigidbody2D>& otherRb, float normalSign, Vector2 ownVelocity,
                 Vector2 otherVelocity) {
    Collider2D* own = ownRef.Get();
    Collider2D* other = otherRef.Get();
    if (!own || !other) return;
    // The second target is filled only when the body sits on another object; otherwise the same
    // components would be called twice.
    Ref<GameObject> targets[2] = {&own->gameObject(), nullptr};
    if (Rigidbody2D* rb = ownRb.Get(); rb && &rb->gameObject() != &own->gameObject()) targets[1] = &rb->gameObject();

    Collision2D col;
    if (!e.trigger) {
        col.gameObject = &other->gameObject();
        col.collider = other;
        col.otherCollider = own;
        col.rigidbody = otherRb;
        // Seen from the own side: own velocity (3, 0) against a still collider gives (-3, 0).
        col.relativeVelocity = otherVelocity - ownVelocity;
        col.contactCount = e.pointCount;
        for (int i = 0; i < e.pointCount; ++i)
            col.contacts[static_cast<size_t>(i)] = {e.points[static_cast<size_t>(i)], e.normal * normalSign};
    }

    for (const Ref<GameObject>& target : targets) {
        // Hooks may deactivate or destroy anything; look again before every call.
        for (size_t i = 0;; ++i) {
            GameObject* o = target.Get();
            if (!o || !CanReceive(*o)) break;
            auto& components = GameObjectAccess::components(*o);
            if (i >= components.size()) break;
            Component& c = *components[i];
            if (!ComponentAccess::isEnableCalled(c)) continue;
            Collider2D* otherNow = otherRef.Get();
            if (!otherNow) return;
            switch (e.kind) {
            case ContactKind::Enter:
                if (e.trigger)
                    ComponentAccess::OnTriggerEnter2D(c, *otherNow);
                else
                    ComponentAccess::OnCollisionEnter2D(c, col);
                break;
            case ContactKind::Stay:
                if (!e.trigger) ComponentAccess::OnCollisionStay2D(c, col);
                break;
            case ContactKind::Exit:
                if (e.trigger)
                    ComponentAccess::OnTriggerExit2D(c, *otherNow);
                else
                    ComponentAccess::OnCollisionExit2D(c, col);
                break;
            }
        }
    }
}

} // namespace

void PhysicsWorld::Impl::OnBegin(b2Contact* contact) {
    ColliderRecord* ra = ColliderOf(contact->GetFixtureA());
    ColliderRecord* rb = ColliderOf(contact->GetFixtureB());
    if (!ra || !rb) return;
    EventBuilder build{*this};
    std::uint32_t ia = build.IndexOf(ra), ib = build.IndexOf(rb);
    auto [it, inserted] = pairs.try_emplace(PairKey(ia, ib));
    ContactPair& p = it->second;
    if (inserted) {
        p.a = ia;
        p.b = ib;
        p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }
    // Counts touching fixture contacts, so only the first raises Enter: two begins take it to 1,
    // then 2, with one event.
    if (p.touching++ > 0) return;
    if (p.suspended) {
        p.suspended = false; // touching again after a rebuild: the contact goes on
        return;
    }
    p.beganStep = stepIndex;
    events.push_back(build.Make(ContactKind::Enter, p, contact));
}

void PhysicsWorld::Impl::OnEnd(b2Contact* contact) {
    ColliderRecord* ra = ColliderOf(contact->GetFixtureA());
    ColliderRecord* rb = ColliderOf(contact->GetFixtureB());
    if (!ra || !rb) return;
    EventBuilder build{*this};
    auto it = pairs.find(PairKey(build.IndexOf(ra), build.IndexOf(rb)));
    if (it == pairs.end()) return;
    ContactPair& p = it->second;
    // Exit waits for the last fixture contact: from 2, the first end leaves 1 and returns, the
    // second reaches 0.
    if (--p.touching > 0) return;
    // While suspendEnds is set, the pair is kept instead of closed. OnBegin then resumes it
    // silently, or FinishSuspendedPairs sends the Exit.
    if (suspendEnds) {
        p.suspended = true;
        return;
    }
    events.push_back(build.Make(ContactKind::Exit, p, nullptr));
    pairs.erase(it);
}

// Closes pairs that were suspended and did not start touching again; erase returns the next
// iterator, which keeps the loop valid.
void PhysicsWorld::Impl::FinishSuspendedPairs() {
    EventBuilder build{*this};
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->second.suspended && it->second.touching == 0) {
            events.push_back(build.Make(ContactKind::Exit, it->second, nullptr));
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
}

// Sends the Exit for pairs of one collider that no longer touch. Pairs with a count above 0 are
// left for OnEnd.
void PhysicsWorld::Impl::FinishPairsOf(std::uint32_t collider) {
    EventBuilder build{*this};
    for (auto it = pairs.begin(); it != pairs.end();) {
        const ContactPair& p = it->second;
        if ((p.a == collider || p.b == collider) && p.touching == 0) {
            events.push_back(build.Make(ContactKind::Exit, p, nullptr));
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
}

// Box2D has no callback for a contact that merely lasts, so the contact list is walked instead.
// Each solid pair gets at most one Stay per step, and none in the step it began.
void PhysicsWorld::Impl::GatherStays() {
    EventBuilder build{*this};
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        ColliderRecord* ra = ColliderOf(c->GetFixtureA());
        ColliderRecord* rb = ColliderOf(c->GetFixtureB());
        if (!ra || !rb) continue;
        auto it = pairs.find(PairKey(build.IndexOf(ra), build.IndexOf(rb)));
        if (it == pairs.end()) continue;
        ContactPair& p = it->second;
        if (p.beganStep == stepIndex) continue;
        if (p.stayStep != stepIndex) {
            p.stayStep = stepIndex;
            // An index rather than a pointer, since events may reallocate as it grows. It is used
            // only while stayStep equals stepIndex, so an older one is not followed.
            p.stayEvent = static_cast<std::uint32_t>(events.size());
            events.push_back(build.Make(ContactKind::Stay, p, c));
        } else {
            build.AddPoints(events[p.stayEvent], p, c);
        }
    }
}

void PhysicsWorld::Impl::Dispatch() {
    // Hooks may remove colliders, which queues exits: those wait for the next dispatch.
    dispatching.swap(events);
    for (const ContactEvent& e : dispatching) {
        // A collider may be gone by now, and then neither side is told.
        if (!e.a || !e.b) continue;
        // The event normal points from a to b, so the sign -1 turns it towards a for a's own
        // hooks, while b gets it as it is. Each side thus sees a normal pointing at itself.
        DeliverSide(e, e.a, e.b, e.rbA, e.rbB, -1, e.velocityA, e.velocityB);
        DeliverSide(e, e.b, e.a, e.rbB, e.rbA, 1, e.velocityB, e.velocityA);
    }
    dispatching.clear();
}

} // namespace engine
