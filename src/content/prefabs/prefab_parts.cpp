/*
 * Wraps the repeated steps of building level objects: create a child, add a component, set its
 * fields, and hand back a reference so the caller can adjust what the defaults do not cover. Two
 * further helpers turn a base sprite name and a world number into the name to look up.
 */
#include "content/prefabs/prefab_parts.h"

#include "platform/assets.h"

namespace content::parts {

namespace {
// Much heavier than the 1 kg character: a landing moves it by millimetres.
constexpr float kMovedBodyMassKg = 1000;
} // namespace

// The position is relative to the parent, with z fixed at 0. Name and tag are taken by value and
// moved on.
platform::GameObject& Child(platform::GameObject& parent, std::string name, std::string tag, int layer,
                            platform::Vector2 at) {
    platform::GameObject& o = *parent.CreateChild(std::move(name));
    o.tag = std::move(tag);
    o.layer = layer;
    o.SetLocalPosition({at.x, at.y, 0});
    return o;
}

platform::SpriteRenderer& Sprite(platform::GameObject& o, std::string_view spriteName, platform::Vector2 size,
                                 platform::Color color, int sortingOrder) {
    auto& r = *o.AddComponent<platform::SpriteRenderer>();
    r.sprite = platform::Assets::FindSprite(spriteName);
    // Drawn art carries its own colours; the plain rectangle needs the kind's colour.
    r.color = r.sprite ? platform::Color::White() : color;
    r.size = size;
    r.sortingOrder = sortingOrder;
    return r;
}

// Worlds outside 1 to 3 fall back to 1, so world 0 or 7 turns "box" into "box_w1" and the name
// always carries a valid suffix.
std::string WorldSprite(const std::string& base, int world) {
    return base + "_w" + std::to_string(world < 1 || world > 3 ? 1 : world);
}

// Tests for the sprite before choosing, so a kind may have art for some worlds and share the base
// in the rest.
std::string WorldVariant(const std::string& base, int world) {
    std::string own = WorldSprite(base, world);
    return platform::Assets::HasSprite(own) ? own : base;
}

platform::BoxCollider2D& Box(platform::GameObject& o, platform::Vector2 size, bool isTrigger) {
    auto& c = *o.AddComponent<platform::BoxCollider2D>();
    c.size = size;
    c.isTrigger = isTrigger;
    return c;
}

platform::CircleCollider2D& Circle(platform::GameObject& o, float radius, bool isTrigger) {
    auto& c = *o.AddComponent<platform::CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = isTrigger;
    return c;
}

platform::Rigidbody2D& MovedBody(platform::GameObject& o, int constraints) {
    auto& b = *o.AddComponent<platform::Rigidbody2D>();
    b.bodyType = platform::BodyType::Dynamic;
    b.gravityScale = 0;
    b.mass = kMovedBodyMassKg;
    b.constraints = constraints;
    return b;
}

platform::ParticleSystem& Burst(platform::GameObject& o, platform::Color color, int count, bool playOnAwake) {
    auto& ps = *o.AddComponent<platform::ParticleSystem>();
    ps.settings.playOnAwake = playOnAwake;
    ps.settings.looping = false;
    ps.settings.burstCount = count;
    ps.settings.startColor = color;
    // Same colour with alpha 0, so the particles fade out instead of changing hue.
    ps.settings.endColor = {color.r, color.g, color.b, 0};
    ps.settings.gravity = 4;
    return ps;
}

} // namespace content::parts
