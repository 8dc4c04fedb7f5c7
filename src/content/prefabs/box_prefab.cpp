/*
 * Builds three kinds of solid box through one shared routine. Each KindSpec has a build function
 * that calls BuildBox, which makes a child tagged "Box" with a sprite, a collider and a
 * core::BoxScript. The kinds then differ in default size, art and name, and the sliding one also
 * gets a moved body and fills in the script's speed and axes.
 */
#include "content/prefabs/box_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/box_script.h"

namespace content {

namespace {

// The arguments are defaults, not limits: ground with no size in the level is 4 by 0.5, and with
// just a width of 6 it is 6 by 0.5.
std::vector<ParamSpec> SizeParams(double width, double height) {
    return {ParamSpec::Number("width").Optional(width).AtLeast(0, true),
            ParamSpec::Number("height").Optional(height).AtLeast(0, true)};
}

// Sprite and collider share one size, so the drawn box is the box that is hit. The object is
// returned so that a caller can rename it or set up its script.
platform::GameObject& BuildBox(platform::GameObject& root, const ObjectParams& p, const std::string& sprite,
                               platform::Color color) {
    platform::Vector2 size{p.Number("width"), p.Number("height")};
    platform::GameObject& o = parts::Child(root, "Box", "Box", layers::kGround, p.Position());
    parts::Sprite(o, sprite, size, color);
    parts::Box(o, size);
    o.AddComponent<core::BoxScript>();
    return o;
}

} // namespace

KindSpec BoxKind() {
    KindSpec k;
    k.kind = "box";
    k.summary = "a solid box; the character bounces on it";
    k.params = SizeParams(1, 1);
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        BuildBox(root, p, parts::WorldSprite("box", p.World()), platform::Color::Rgb(181, 126, 66));
    };
    return k;
}

KindSpec GroundKind() {
    KindSpec k;
    k.kind = "ground";
    k.summary = "a stretch of the world's ground; bounces the character like a box";
    k.params = SizeParams(4, 0.5);
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        // Just the name changes. The tag stays "Box", so rules that go by tag treat ground as a
        // box.
        BuildBox(root, p, parts::WorldSprite("ground_top", p.World()), platform::Color::Rgb(120, 170, 70)).name =
            "Ground";
    };
    return k;
}

KindSpec SlidingBoxKind() {
    KindSpec k;
    k.kind = "slidingBox";
    k.summary = "a box sliding at 2 × speed along its x (or y) axis, turning at turn points";
    k.params = SizeParams(1, 1);
    // Unlike the other parameters of this kind, the speed is given no default.
    k.params.push_back(ParamSpec::Number("speed", "m/s"));
    k.params.push_back(ParamSpec::Bool("isMovingHorizontal").Optional(true));
    k.params.push_back(ParamSpec::Bool("isMovingVertical").Optional(false));
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::GameObject& o = BuildBox(root, p, "sliding_box", platform::Color::Rgb(150, 105, 55));
        o.name = "SlidingBox";
        parts::MovedBody(o, platform::FreezeAll);
        // BuildBox has already added the script, so it is fetched here; adding another would leave
        // two on one box.
        auto& script = *o.GetComponent<core::BoxScript>();
        script.speed = p.Number("speed");
        script.isMovingHorizontal = p.Bool("isMovingHorizontal");
        script.isMovingVertical = p.Bool("isMovingVertical");
    };
    return k;
}

} // namespace content
