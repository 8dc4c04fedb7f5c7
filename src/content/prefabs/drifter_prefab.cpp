/*
 * Builds a background cloud as a body steered by core::BackgroundScaleScript, which gets its speed
 * and starting direction from the level. The box collider is what lets the cloud meet the markers
 * that turn it.
 */
#include "content/prefabs/drifter_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/background_scale_script.h"

namespace content {

KindSpec DrifterKind() {
    KindSpec k;
    k.kind = "drifter";
    k.summary = "a cloud drifting at 1 / speed m/s, turning at finish markers";
    // The unit is seconds per metre, so a larger value is slower: the default 2 gives 1 / 2 = 0.5
    // m/s, and 4 gives 0.25 m/s. Zero would have no meaning as a divisor.
    k.params = {ParamSpec::Number("speed", "s/m").Optional(2.0).AtLeast(0, true),
                ParamSpec::Bool("isMovingLeft").Optional(false),
                ParamSpec::Number("width").Optional(2.0).AtLeast(0, true),
                ParamSpec::Number("height").Optional(0.8).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "Drifter", "Untagged", layers::kDecor, p.Position());
        parts::Sprite(o, "smoke_puff", size, platform::Color::Rgb(255, 255, 255, 150), -50);
        parts::Box(o, size);
        auto& body = *o.AddComponent<platform::Rigidbody2D>();
        body.gravityScale = 0;
        // With no gravity and y frozen the cloud keeps its height, while x stays free for the
        // drift.
        body.constraints = platform::FreezeRotation | platform::FreezePositionY;
        auto& script = *o.AddComponent<core::BackgroundScaleScript>();
        script.speed = p.Number("speed");
        script.isMovingLeft = p.Bool("isMovingLeft");
    };
    return k;
}

} // namespace content
