/*
 * Builds a key as a trigger circle on the pickup layer, with a sprite and a core::KeyScript. The
 * build stores no link to a frame, so a level does not pair keys with frames.
 */
#include "content/prefabs/key_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/key_script.h"

namespace content {

KindSpec KeyKind() {
    KindSpec k;
    k.kind = "key";
    k.summary = "opens every frame of the level when touched";
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::GameObject& o = parts::Child(root, "Key", "Key", layers::kPickup, p.Position());
        parts::Sprite(o, "key", {0.6f, 0.4f}, platform::Color::Rgb(120, 210, 255), 5);
        parts::Circle(o, 0.3f, true);
        o.AddComponent<core::KeyScript>();
    };
    return k;
}

} // namespace content
