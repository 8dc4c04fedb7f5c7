#pragma once

#include "platform/drawing.h"
#include "platform/game_object.h"
#include "platform/particles.h"
#include "platform/physics.h"

#include <string>
#include <string_view>

// Small building blocks the prefab factories share.
namespace content::parts {

/// A child of `parent` with name, tag, layer and local position.
platform::GameObject& Child(platform::GameObject& parent, std::string name, std::string tag, int layer,
                            platform::Vector2 at);
/// The sprite named `spriteName` (or, until the art exists, a plain rectangle of `color`) of world
/// size `size` before scale.
platform::SpriteRenderer& Sprite(platform::GameObject& o, std::string_view spriteName, platform::Vector2 size,
                                 platform::Color color, int sortingOrder = 0);
/// "box" in world 2 is "box_w2": the name of a sprite drawn for each world.
std::string WorldSprite(const std::string& base, int world);
/// The world's own version of a sprite where the kit draws one ("turret_5" in world 3 is
/// "turret_5_w3"), otherwise the shared `base`.
std::string WorldVariant(const std::string& base, int world);
platform::BoxCollider2D& Box(platform::GameObject& o, platform::Vector2 size, bool isTrigger = false);
platform::CircleCollider2D& Circle(platform::GameObject& o, float radius, bool isTrigger = false);
/// A body moved by code that must still meet static colliders: dynamic, no gravity, heavy enough
/// that the character landing on it does not push it, with the given frozen axes.
platform::Rigidbody2D& MovedBody(platform::GameObject& o, int constraints);
/// A one-off burst of `count` particles of `color`.
platform::ParticleSystem& Burst(platform::GameObject& o, platform::Color color, int count, bool playOnAwake);

} // namespace content::parts
