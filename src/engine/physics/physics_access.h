#pragma once

// The physics world's access to the private state of the physics components. Only the files of
// engine/physics/ include this header.

#include "platform/physics.h"

#include <cstdint>

namespace platform {

struct PhysicsAccess {
    static std::uint32_t& bodyId(Rigidbody2D& rb) { return rb.bodyId_; }
    static Vector2& pendingVelocity(Rigidbody2D& rb) { return rb.pendingVelocity_; }
    static bool& hasPendingVelocity(Rigidbody2D& rb) { return rb.hasPendingVelocity_; }
    static Vector2& pendingForce(Rigidbody2D& rb) { return rb.pendingForce_; }
    static std::uint32_t& colliderId(Collider2D& c) { return c.fixtureId_; }
};

} // namespace platform
