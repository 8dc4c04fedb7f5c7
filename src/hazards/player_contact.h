#pragma once

#include "platform/physics.h"

namespace hazards {

/// The character's body collider entering a hazard: tagged "Player" and exactly a capsule. Other
/// colliders on the character never count.
inline bool IsPlayerCapsule(const platform::Collider2D& c) {
    return c.gameObject().CompareTag("Player") && c.shape() == platform::ColliderShape::Capsule;
}

} // namespace hazards
