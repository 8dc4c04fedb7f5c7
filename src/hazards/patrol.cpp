/*
 * Advances a patrolling object towards its goal and reports arrival through the same closeness
 * test that callers use to tell the two ends apart.
 */
#include "hazards/patrol.h"

#include <cmath>

namespace hazards {

namespace {
// Compared with a squared distance, which saves SamePoint a square root.
constexpr float kArrivedSqr = 9.9999994e-11f;
} // namespace

bool SamePoint(platform::Vector2 a, platform::Vector2 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy < kArrivedSqr;
}

bool PatrolStep(platform::GameObject& o, platform::Vector2 goalPos, float maxStep) {
    platform::Vector3 p = o.GetPosition();
    float dx = goalPos.x - p.x;
    float dy = goalPos.y - p.y;
    float dist = std::sqrt(dx * dx + dy * dy);
    platform::Vector2 next = goalPos;
    // From (0, 0) to (3, 4) the distance is 5: a step of 1 lands on (0.6, 0.8), while a step of 5
    // or more lands exactly on the goal instead of passing it.
    if (dist > maxStep && dist > 0) next = {p.x + dx / dist * maxStep, p.y + dy / dist * maxStep};
    o.SetPosition({next.x, next.y, 0});
    return SamePoint(next, goalPos);
}

} // namespace hazards
