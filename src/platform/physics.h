#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// Bit set of frozen degrees of freedom.
enum RigidbodyConstraints2D : int {
    FreezeNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Collider2D;

/// A body of the 2D physics world (Box2D). Lives in the world while its object is active in a running
/// scene. The object's transform follows the body after each step; moving the transform by code moves
/// the body before the next step.
class Rigidbody2D final : public Component {
    DORVEL_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1; ///< kg, spread over the body's colliders
    float linearDrag = 0;
    int constraints = FreezeNone; ///< RigidbodyConstraints2D bits
    bool isBullet = false;        ///< continuous collision against fast tunnelling

    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 v);
    float GetAngularVelocityDeg() const;
    void SetAngularVelocityDeg(float degPerSec);
    /// Force: acts during the next step only (m·a over one step). Impulse: changes velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void SetConstraints(int bits);
    /// World position of the body (the object's position when not simulated).
    Vector2 GetPosition() const;

    void fields(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsAccess;
    std::uint32_t bodyId_ = 0; // index into the scene's physics world; 0 = not in a world
    Vector2 pendingVelocity_;
    bool hasPendingVelocity_ = false;
    Vector2 pendingForce_;
};

enum class ColliderShape { Box, Circle, Capsule };
enum class CapsuleDirection2D { Vertical, Horizontal };

/// Base of the collider shapes. Without a Rigidbody2D on the object or a parent, the collider is
/// static. Sizes are in the object's local units and follow its world scale.
class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    virtual ColliderShape shape() const = 0;
    /// The body this collider is attached to, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    void fields(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsAccess;
    std::uint32_t fixtureId_ = 0;
};

class BoxCollider2D final : public Collider2D {
    DORVEL_COMPONENT(BoxCollider2D)
public:
    Vector2 size{1, 1};
    ColliderShape shape() const override { return ColliderShape::Box; }
    void fields(Fields& f) override;
};

class CircleCollider2D final : public Collider2D {
    DORVEL_COMPONENT(CircleCollider2D)
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Circle; }
    void fields(Fields& f) override;
};

/// A stadium: two half circles joined by a box. Its own collider type, whatever fixtures build it.
class CapsuleCollider2D final : public Collider2D {
    DORVEL_COMPONENT(CapsuleCollider2D)
public:
    Vector2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    void fields(Fields& f) override;
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal; ///< from the other collider towards this one
};

/// A contact as one of its two objects sees it.
struct Collision2D {
    Ref<GameObject> gameObject;    ///< the other object (the one carrying the other collider)
    Ref<Collider2D> collider;      ///< the other collider
    Ref<Collider2D> otherCollider; ///< this object's collider
    Ref<Rigidbody2D> rigidbody;    ///< the other collider's body, or null when static
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

/// Queries and settings of the current scene's physics world. Queries see trigger colliders unless
/// `queriesHitTriggers` is false; they never see colliders of inactive objects.
class Physics2D {
public:
    /// The nearest collider the ray meets within `distance`, or an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e9f,
                                int layerMask = kDefaultRaycastLayers);
    /// Colliders overlapping the circle, in the physics world's order; `out` is cleared first.
    static void OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out);
    /// The first collider overlapping the circle, or null.
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);

    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Collision matrix: layers `a` and `b` pass through each other when `ignore` is true.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

} // namespace platform
