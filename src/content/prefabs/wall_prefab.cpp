/*
 * Builds a solid wall whose art depends on its shape and world, while the collider matches the
 * given size in either case.
 */
#include "content/prefabs/wall_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "platform/assets.h"

#include <string>

namespace content {

KindSpec WallKind() {
    KindSpec k;
    k.kind = "wall";
    k.summary = "a solid wall, not on the ground layer: it stops the character but never bounces it";
    k.params = {ParamSpec::Number("width").Optional(0.3).AtLeast(0, true),
                ParamSpec::Number("height").Optional(9.0).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "Wall", "Untagged", layers::kDefault, p.Position());
        // An upright wall is the world's pole where it has one; lying walls are its ground.
        std::string art = parts::WorldSprite("ground_fill", p.World());
        // The comparison is strict, so a square wall counts as lying. The default 0.3 by 9 is
        // upright and takes the pole if the world has that sprite, else the ground fill.
        if (size.y > size.x && platform::Assets::HasSprite(parts::WorldSprite("wall", p.World())))
            art = parts::WorldSprite("wall", p.World());
        parts::Sprite(o, art, size, platform::Color::Rgb(75, 80, 100));
        // Without friction, a body pressed against the wall slides instead of hanging on it.
        parts::Box(o, size).friction = 0;
    };
    return k;
}

} // namespace content
