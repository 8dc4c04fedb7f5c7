#include "engine/physics_world.h"

namespace engine {

// Placeholder until the Box2D world lands.
struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
PhysicsWorld* PhysicsWorld::Current() { return nullptr; }
void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchContacts() {}

} // namespace engine
