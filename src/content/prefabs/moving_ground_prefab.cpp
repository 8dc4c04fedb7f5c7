/*
 * Builds a moving platform together with a separate marker for its far end, then hands both the
 * marker and its position to core::MovingGroundScript. The level gives the size, speed and axis,
 * and the world number picks the art.
 */
#include "content/prefabs/moving_ground_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/moving_ground_script.h"

namespace content {

KindSpec MovingGroundKind() {
    KindSpec k;
    k.kind = "movingGround";
    k.summary = "a platform moving at speed to the end marker (endX, endY) and back, along one axis";
    k.params = {ParamSpec::Number("endX"),
                ParamSpec::Number("endY"),
                ParamSpec::Number("speed", "m/s").Optional(1.0).AtLeast(0, true),
                ParamSpec::Bool("isHorizontal").Optional(true),
                ParamSpec::Number("width").Optional(2.0).AtLeast(0, true),
                ParamSpec::Number("height").Optional(0.4).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o = parts::Child(root, "MovingGround", "MovingGround", layers::kGround, p.Position());
        // The end marker is a sibling: a child would travel with the platform.
        platform::GameObject& end =
            parts::Child(root, "MovingGroundEnd", "Untagged", layers::kDefault, {p.Number("endX"), p.Number("endY")});
        parts::Sprite(o, parts::WorldVariant("moving_platform", p.World()), size, platform::Color::Rgb(95, 170, 95));
        parts::Box(o, size);
        // All of the body's axes are frozen, so contacts do not push or tip the platform; its
        // motion is left to the script.
        parts::MovedBody(o, platform::FreezeAll);
        auto& script = *o.AddComponent<core::MovingGroundScript>();
        script.speed = p.Number("speed");
        script.isHorizontal = p.Bool("isHorizontal");
        script.EndPosObj = &end;
        // The marker is a direct child of the root, so its local position is the endX and endY of
        // the level: 6 and 2 give (6, 2). It has to be created before this line, as the value is
        // read from it.
        script.endPos = end.GetLocalPosition().xy();
    };
    return k;
}

} // namespace content
