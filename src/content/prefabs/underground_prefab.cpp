#include "content/prefabs/underground_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"

namespace content {

KindSpec UndergroundKind() {
    KindSpec k;
    k.kind = "underground";
    k.summary = "the deadly bottom of the level";
    k.params = {ParamSpec::Number("width").Optional(18.0).AtLeast(0, true),
                ParamSpec::Number("height").Optional(0.4).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        // On the ground layer so that the ground test finds it under the feet (the fall rule).
        platform::GameObject& o = parts::Child(root, "Underground", "Underground", layers::kGround, p.Position());
        parts::Sprite(o, parts::WorldSprite("underground", p.World()), size, platform::Color::Rgb(70, 25, 40), -1);
        parts::Box(o, size);
    };
    return k;
}

} // namespace content
