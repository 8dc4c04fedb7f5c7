/*
 * Turns a breakable box from the level into one object on the ground layer: a sprite and a solid
 * box of the same size, then a core::BreakableBox that gets no settings from here. The world
 * number goes into the choice of art alone, so size and collision do not depend on the world.
 */
#include "content/prefabs/breakable_box_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/breakable_box.h"

namespace content {

KindSpec BreakableBoxKind() {
    KindSpec k;
    k.kind = "breakableBox";
    k.summary = "breaks under the character's bounce, with the world's breaking effect";
    k.params = {ParamSpec::Number("width").Optional(1.0).AtLeast(0, true),
                ParamSpec::Number("height").Optional(1.0).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "BreakableBox", "BreakableBox", layers::kGround, p.Position());
        parts::Sprite(o, parts::WorldVariant("breakable_box", p.World()), size, platform::Color::Rgb(214, 160, 100));
        parts::Box(o, size);
        o.AddComponent<core::BreakableBox>();
    };
    return k;
}

} // namespace content
