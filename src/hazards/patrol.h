#pragma once

#include "platform/game_object.h"
#include "platform/geometry.h"

namespace hazards {

/// The axis lock of a patrol goal: a horizontal patrol keeps the object's y, a vertical one its x.
inline platform::Vector2 LockAxis(platform::Vector2 goal, const platform::GameObject& o, bool isHorizontal) {
    platform::Vector3 p = o.GetPosition();
    return isHorizontal ? platform::Vector2{goal.x, p.y} : platform::Vector2{p.x, goal.y};
}

/// One patrol step: towards `goalPos` by at most `maxStep`, written back with z = 0. True on arrival.
bool PatrolStep(platform::GameObject& o, platform::Vector2 goalPos, float maxStep);

/// Closer than 0.00001 units.
bool SamePoint(platform::Vector2 a, platform::Vector2 b);

} // namespace hazards
