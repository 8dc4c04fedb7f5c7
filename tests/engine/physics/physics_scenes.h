#pragma once

// Small physics scenes shared by the physics tests and the frame benchmark.

#include "platform/physics.h"
#include "platform/scene.h"

#include <string>

namespace physics_scenes {

/// A static box (a collider without a body) centred at `position`.
inline platform::GameObject* AddStaticBox(platform::Scene& s, const std::string& name, platform::Vector2 position,
                                          platform::Vector2 size, platform::GameObject* parent = nullptr) {
    platform::GameObject* o = s.CreateObject(name, parent);
    o->SetLocalPosition(position);
    o->AddComponent<platform::BoxCollider2D>()->size = size;
    return o;
}

/// A box with a body of `type`.
inline platform::GameObject* AddBodyBox(platform::Scene& s, const std::string& name, platform::Vector2 position,
                                        platform::Vector2 size = {1, 1},
                                        platform::BodyType type = platform::BodyType::Dynamic) {
    platform::GameObject* o = s.CreateObject(name);
    o->SetLocalPosition(position);
    o->AddComponent<platform::Rigidbody2D>()->bodyType = type;
    o->AddComponent<platform::BoxCollider2D>()->size = size;
    return o;
}

/// A floor 40 m wide whose top is at y = 0, and `count` boxes of 0.5 m dropped in rows of 20 above
/// it, slightly offset so that the stacks settle rather than balance.
inline void BodyField(platform::Scene& s, int count) {
    AddStaticBox(s, "Floor", {0, -0.5f}, {40, 1});
    for (int i = 0; i < count; ++i) {
        int column = i % 20, row = i / 20;
        platform::Vector2 at{-9.5f + column * 1.0f + (row % 2) * 0.1f, 0.5f + row * 0.6f};
        AddBodyBox(s, "Body" + std::to_string(i), at, {0.5f, 0.5f});
    }
}

} // namespace physics_scenes
