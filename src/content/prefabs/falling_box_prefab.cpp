/*
 * Builds a box that hangs until it is bounced on, from a sprite, a collider of the same size, a
 * moved body and a core::FallingBoxScript. Nothing in the build starts the fall; it just settles
 * which ways the body may move.
 */
#include "content/prefabs/falling_box_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/falling_box_script.h"

namespace content {

KindSpec FallingBoxKind() {
    KindSpec k;
    k.kind = "fallingBox";
    k.summary = "hangs in the air; the character's bounce makes it fall until it lands";
    k.params = {ParamSpec::Number("width").Optional(1.0).AtLeast(0, true),
                ParamSpec::Number("height").Optional(1.0).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "FallingBox", "FallingBox", layers::kGround, p.Position());
        parts::Sprite(o, "falling_box", size, platform::Color::Rgb(175, 85, 60));
        parts::Box(o, size);
        // Freezing x and rotation leaves y as the one free direction, so the box drops straight
        // down without tipping.
        parts::MovedBody(o, platform::FreezePositionX | platform::FreezeRotation);
        o.AddComponent<core::FallingBoxScript>();
    };
    return k;
}

} // namespace content
