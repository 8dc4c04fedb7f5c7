/*
 * Builds a booster block from a sprite and a 0.6 by 0.6 box, and adds no script to it. The colour
 * picks the name, tint and art, while the tag is the same for all three.
 */
#include "content/prefabs/jump_booster_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"

namespace content {

KindSpec JumpBoosterKind() {
    KindSpec k;
    k.kind = "jumpBooster";
    k.summary = "bounces the character at jump + 1.3 once, then bursts";
    k.params = {ParamSpec::Choice("color", {"blue", "green", "pink"})};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        std::string color = p.Text("color");
        // Pink is the fallback here and in the tint below. A fourth colour added to the parameter
        // would be named PinkBoost until both choices are extended, though its sprite name would
        // follow the new text.
        const char* name = color == "blue" ? "BlueBoost" : color == "green" ? "GreenBoost" : "PinkBoost";
        platform::Color tint = color == "blue"    ? platform::Color::Rgb(70, 140, 250)
                               : color == "green" ? platform::Color::Rgb(70, 200, 110)
                                                  : platform::Color::Rgb(245, 110, 190);
        platform::GameObject& o = parts::Child(root, name, "JBoost", layers::kGround, p.Position());
        parts::Sprite(o, "jump_booster_" + color, {0.6f, 0.6f}, tint, 1);
        parts::Box(o, {0.6f, 0.6f});
    };
    return k;
}

} // namespace content
