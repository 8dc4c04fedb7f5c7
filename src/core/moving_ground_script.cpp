/*
 * Moves a platform back and forth by stepping it towards a goal each frame and swapping the goal
 * on arrival. The start step records the starting point and takes the first goal from the end
 * marker. Whenever the goal changes, its locked coordinate has to be set again, or the platform
 * would drift off its axis.
 */
#include "core/moving_ground_script.h"

#include "platform/time.h"

namespace core {

namespace {

// Arrival: squared distance below this.
constexpr float kArrivedSq = 1e-10f;

float DistanceSq(platform::Vector2 a, platform::Vector2 b) {
    platform::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

platform::Vector2 MoveTowards(platform::Vector2 from, platform::Vector2 to, float maxStep) {
    platform::Vector2 d = to - from;
    float len = d.Length();
    // Returning the target itself avoids overshooting and makes the arrival exact. Otherwise a
    // step of 1 from (0, 0) towards (3, 4) gives (0.6, 0.8).
    if (len <= maxStep || len == 0) return to;
    return from + d / len * maxStep;
}

} // namespace

// Gives the goal the platform's own cross coordinate: a horizontal platform at (0, 2) with its
// marker at (5, 3) heads for (5, 2).
void MovingGroundScript::LockAxis() {
    platform::Vector3 p = gameObject().GetPosition();
    if (isHorizontal)
        goalPos.y = p.y;
    else
        goalPos.x = p.x;
}

void MovingGroundScript::Start() {
    startPos = gameObject().GetPosition().xy();
    if (auto* end = EndPosObj.Get()) goalPos = end->GetPosition().xy();
    LockAxis();
}

void MovingGroundScript::Update() {
    platform::GameObject& o = gameObject();
    platform::Vector2 next = MoveTowards(o.GetPosition().xy(), goalPos, speed * platform::GetTime().deltaTime());
    o.SetPosition({next.x, next.y, 0});
    if (DistanceSq(next, goalPos) >= kArrivedSq) return;
    // A goal away from the start means the far end was reached, so the way back begins. At the
    // start the marker is read again, so a marker that has moved counts from the next trip on.
    if (DistanceSq(goalPos, startPos) >= kArrivedSq)
        goalPos = startPos;
    else if (auto* end = EndPosObj.Get())
        goalPos = end->GetPosition().xy();
    LockAxis();
}

void MovingGroundScript::fields(platform::Fields& f) {
    f.Field("speed", speed);
    f.Field("startPos", startPos);
    f.Field("endPos", endPos);
    f.Field("goalPos", goalPos);
    f.Field("isHorizontal", isHorizontal);
    f.Field("EndPosObj", EndPosObj);
}

} // namespace core
