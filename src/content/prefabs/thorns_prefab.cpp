/*
 * Builds a patch of thorns as one child object: a sprite, a trigger box of the same size, and the
 * script that holds its behaviour.
 */
#include "content/prefabs/thorns_prefab.h"

#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/prefab_parts.h"
#include "hazards/thorn_script.h"

namespace content {

KindSpec ThornsKind() {
    KindSpec k;
    k.kind = "thorns";
    k.summary = "a thorn patch (trigger) that kills until a falling box drops into it";
    k.params = {ParamSpec::Number("width").Optional(1.0).AtLeast(0, true),
                ParamSpec::Number("height").Optional(0.375).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "Thorns", "Thorn", layers::kHazard, p.Position());
        // Uses the world's own art where it exists, otherwise the shared sprite.
        parts::Sprite(o, parts::WorldVariant("thorns", p.World()), size, platform::Color::Rgb(130, 60, 140), 3);
        // A trigger reports overlaps without blocking, so bodies can enter the patch.
        parts::Box(o, size, true);
        o.AddComponent<hazards::ThornScript>();
    };
    return k;
}

} // namespace content
