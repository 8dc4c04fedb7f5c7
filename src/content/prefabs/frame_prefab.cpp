/*
 * Builds a cage as a solid box on the ground layer, with a sprite of the same size and a
 * core::FrameScript. The build makes no link to the coins beneath or to the key, which the level
 * places as objects of their own. The sprite order of 6 is above the 5 that coins use, which keeps
 * the chest in front.
 */
#include "content/prefabs/frame_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/frame_script.h"

namespace content {

KindSpec FrameKind() {
    KindSpec k;
    k.kind = "frame";
    k.summary = "a solid cage the character bounces on; place it over coins and add a key";
    k.params = {ParamSpec::Number("width").Optional(1.2).AtLeast(0, true),
                ParamSpec::Number("height").Optional(1.2).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "Frame", "Frame", layers::kGround, p.Position());
        // A locked chest drawn over the coin it holds.
        parts::Sprite(o, "frame_chest", size, platform::Color::Rgb(150, 160, 190, 170), 6);
        parts::Box(o, size);
        o.AddComponent<core::FrameScript>();
    };
    return k;
}

} // namespace content
