/*
 * Builds a thin breakable panel in one of two colours. The returned spec holds the parameters with
 * their defaults and a builder that adds a single child under the given root.
 */
#include "content/prefabs/panel_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/breakable_box.h"

namespace content {

KindSpec PanelKind() {
    KindSpec k;
    k.kind = "panel";
    k.summary = "a thin panel that breaks under the character's bounce, with the pink or blue jump effect";
    k.params = {ParamSpec::Choice("color", {"pink", "blue"}), ParamSpec::Number("width").Optional(1.2).AtLeast(0, true),
                ParamSpec::Number("height").Optional(0.3).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        // One flag picks name, sprite and fallback colour together, so the three cannot disagree.
        bool pink = p.Text("color") == "pink";
        // Sprite and collider share this size, which keeps the drawn panel and the solid one
        // equal.
        platform::Vector2 size{p.Number("width"), p.Number("height")};
        platform::GameObject& o =
            parts::Child(root, pink ? "PinkPanel" : "BluePanel", "BreakableBox", layers::kGround, p.Position());
        parts::Sprite(o, pink ? "pink_panel" : "blue_panel", size,
                      pink ? platform::Color::Rgb(245, 120, 190) : platform::Color::Rgb(80, 150, 245));
        parts::Box(o, size);
        o.AddComponent<core::BreakableBox>();
    };
    return k;
}

} // namespace content
