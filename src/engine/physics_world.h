#pragma once

#include <memory>

namespace engine {

/// The physics world of the current scene (Box2D behind it). The runtime makes a new one for every
/// scene; bodies and colliders join it from their OnEnable and leave it in OnDisable.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the live runtime's current scene; null when there is none.
    static PhysicsWorld* Current();

    /// One step of `dt` scaled seconds: transforms moved by code go to their bodies, the world steps,
    /// bodies go back to their transforms, and the step's contacts are queued.
    void Step(float dt);
    /// Calls the contact and trigger hooks for the contacts queued by the last Step.
    void DispatchContacts();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
