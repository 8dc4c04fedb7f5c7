// Physics2D: the process-wide settings and the queries on the current scene's world.

#include "engine/physics/physics_world_impl.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

namespace platform {

using engine::ColliderRecord;
using engine::PhysicsWorld;
using engine::Settings;

namespace {

// Longer rays are cut here: Box2D's ray maths loses precision on astronomic segments, and no level
// is anywhere near this wide.
constexpr float kMaxRayLength = 10000;

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Shifting the mask right by the layer brings that layer's bit to the bottom: with mask 5 (layers
// 0 and 2), layer 2 gives 5 >> 2 = 1 and passes, layer 1 gives 2, whose low bit is 0, and is
// dropped. The layer and trigger flag come from the record as last synced, which is why queries go
// through WorldForQuery first.
bool Passes(const ColliderRecord& c, int layerMask) {
    if ((static_cast<std::uint32_t>(layerMask) >> c.layer & 1u) == 0) return false;
    if (c.key.trigger && !Settings().queriesHitTriggers) return false;
    return c.collider->gameObject().activeInHierarchy();
}

class NearestRay final : public b2RayCastCallback {
public:
    NearestRay(PhysicsWorld::Impl& w, int mask) : w_(w), mask_(mask) {}
    // Box2D reports fixtures in no order of distance. Returning the fraction clips the ray there,
    // so farther fixtures drop out and the last one kept is the nearest.
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2& normal, float fraction) override {
        ColliderRecord* c = w_.ColliderOf(f);
        if (!c || !Passes(*c, mask_)) return -1; // not there: the ray goes on unclipped
        // bestFraction starts at 1, so without the test for no hit yet, a collider exactly at the
        // ray's end would be missed.
        if (!best || fraction < bestFraction) {
            best = c->collider;
            bestFraction = fraction;
            bestNormal = {normal.x, normal.y};
        }
        return fraction;
    }

    Collider2D* best = nullptr;
    float bestFraction = 1;
    Vector2 bestNormal;

private:
    PhysicsWorld::Impl& w_;
    int mask_;
};

class CircleOverlap final : public b2QueryCallback {
public:
    CircleOverlap(PhysicsWorld::Impl& w, int mask, const b2CircleShape& circle) : w_(w), mask_(mask), circle_(circle) {}
    // QueryAABB only finds candidates by their boxes, so the exact shape test still follows.
    // Returning true keeps the search going.
    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* c = w_.ColliderOf(f);
        if (!c || !Passes(*c, mask_)) return true;
        auto& found = w_.overlapScratch;
        for (const auto& entry : found)
            if (entry.second == c->collider) return true; // another fixture of a capsule
        // The circle is already in world coordinates and needs no transform; the fixture's shape
        // is local to its body.
        b2Transform identity;
        identity.SetIdentity();
        if (b2TestOverlap(&circle_, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            found.emplace_back(c->joinOrder, c->collider);
        return true;
    }

private:
    PhysicsWorld::Impl& w_;
    int mask_;
    const b2CircleShape& circle_;
};

} // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    PhysicsWorld::Impl* w = engine::WorldForQuery();
    Vector2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is refused too.
    if (!w || (dir.x == 0 && dir.y == 0) || !(distance > 0)) return hit;
    float length = std::min(distance, kMaxRayLength);
    NearestRay ray(*w, layerMask);
    b2Vec2 from{origin.x, origin.y};
    b2Vec2 to{origin.x + dir.x * length, origin.y + dir.y * length};
    w->world.RayCast(&ray, from, to);
    if (!ray.best) return hit;
    hit.collider = ray.best;
    // The fraction is of the cut length, not of the distance asked for: with distance 50000, a hit
    // at 0.5 lies at 5000.
    hit.distance = ray.bestFraction * length;
    hit.point = origin + dir * hit.distance;
    hit.normal = ray.bestNormal;
    return hit;
}

void Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    PhysicsWorld::Impl* w = engine::WorldForQuery();
    if (!w) return;
    b2CircleShape circle;
    circle.m_p = {center.x, center.y};
    // A negative radius counts as 0, which tests a single point and keeps the box's bounds in
    // order.
    circle.m_radius = std::max(radius, 0.f);
    b2AABB box;
    box.lowerBound = {center.x - circle.m_radius, center.y - circle.m_radius};
    box.upperBound = {center.x + circle.m_radius, center.y + circle.m_radius};
    // The scratch list belongs to the world and keeps its capacity, so results of the previous
    // query must go first.
    w->overlapScratch.clear();
    CircleOverlap query(*w, layerMask, circle);
    w->world.QueryAABB(&query, box);
    // Join order: deterministic, and the same whatever Box2D's tree looks like.
    std::sort(w->overlapScratch.begin(), w->overlapScratch.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : w->overlapScratch) out.push_back(entry.second);
}

// With several overlaps the result is the collider that joined the world first, not the one
// closest to the centre.
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    static std::vector<Collider2D*> found; // reused: no allocation per call in steady play
    OverlapCircleAll(center, radius, layerMask, found);
    return found.empty() ? nullptr : found.front();
}

Vector2 Physics2D::gravity() { return Settings().gravity; }
// Takes effect at the next Sync, which hands the value to the Box2D world.
void Physics2D::SetGravity(Vector2 g) { Settings().gravity = g; }
bool Physics2D::queriesHitTriggers() { return Settings().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { Settings().queriesHitTriggers = hit; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        LogError("physics", "IgnoreLayerCollision(" + std::to_string(a) + ", " + std::to_string(b) +
                                "): layers go from 0 to 31; nothing changed");
        return;
    }
    auto& m = Settings().collides;
    // Both halves of the matrix are written because the contact filter reads only the first
    // fixture's row. Ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int row, int bit) {
        auto& entry = m[static_cast<size_t>(row)];
        entry = ignore ? entry & ~(1u << bit) : entry | (1u << bit);
    };
    set(a, b);
    set(b, a);
    // Sync compares this number with the one each collider last saw and refilters its fixtures;
    // without the bump, existing pairs would keep the old rule.
    ++Settings().matrixGeneration;
}

// A layer out of range reads as not ignored, without a log line.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return ((Settings().collides[static_cast<size_t>(a)] >> b) & 1u) == 0;
}

} // namespace platform

namespace engine {

PhysicsSettings& Settings() {
    static PhysicsSettings settings;
    return settings;
}

} // namespace engine
