/*
 * Builds a coin as a trigger circle on the pickup layer, with a sprite, a core::CoinScript and a
 * child that holds its sparkle burst. The kind declares no parameters of its own, so the size is
 * fixed here.
 */
#include "content/prefabs/coin_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/coin_script.h"
#include "platform/assets.h"

namespace content {

KindSpec CoinKind() {
    KindSpec k;
    k.kind = "coin";
    k.summary = "a coin; taking the last one wins the level";
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        // A direct child of the level: only those are counted.
        platform::GameObject& o = parts::Child(root, "Coin", "Coin", layers::kPickup, p.Position());
        platform::GameObject& sparkle = parts::Child(o, "PickupEffect", "Untagged", layers::kDefault, {0, 0});
        parts::Burst(sparkle, platform::Color::Rgb(255, 230, 90), 14, true).settings.sprite =
            platform::Assets::FindSprite("coin_sparkle");
        // The effect starts inactive so that it does not show while the coin is still waiting to
        // be taken.
        sparkle.SetActive(false);
        parts::Sprite(o, "coin", {0.55f, 0.55f}, platform::Color::Rgb(255, 205, 0), 5);
        parts::Circle(o, 0.25f, true);
        o.AddComponent<core::CoinScript>();
    };
    return k;
}

} // namespace content
