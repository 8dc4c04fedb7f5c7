/*
 * Describes a bounce pad for the level loader and builds it on demand. The returned KindSpec
 * carries the parameters and a build function that turns one object's values into a child of the
 * level root. That child gets a sprite, a box collider, an animator with two one-frame clips, and
 * a core::Boost that receives the animator and the start time.
 */
#include "content/prefabs/bounce_pad_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/boost.h"
#include "platform/animator.h"
#include "platform/assets.h"

#include <memory>
#include <vector>

namespace content {

KindSpec BouncePadKind() {
    KindSpec k;
    k.kind = "bouncePad";
    k.summary = "bounces the character at jump + 1.3 and shows its pressed look";
    k.params = {ParamSpec::Number("width").Optional(1.0).AtLeast(0, true),
                ParamSpec::Number("boostStartTime", "s").Optional(0.1).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        // The level sets just the width. The collider is 0.3 high and the sprite below 0.4, so the
        // art is 0.1 taller than the box.
        platform::Vector2 size{p.Number("width"), 0.3f};
        platform::GameObject& o = parts::Child(root, "BouncePad", "Boost", layers::kGround, p.Position());
        parts::Sprite(o, "bounce_pad", {size.x, 0.4f}, platform::Color::Rgb(235, 80, 165));
        parts::Box(o, size);
        auto& animator = *o.AddComponent<platform::Animator>();
        // The pressed look while "IsPlayerTouched" holds, the resting one otherwise.
        auto still = [](const char* name, const char* sprite) {
            platform::AnimationClip clip;
            clip.name = name;
            clip.sprites.push_back({0, platform::Assets::FindSprite(sprite)});
            return clip;
        };
        animator.clips = std::make_shared<const std::vector<platform::AnimationClip>>(
            std::vector<platform::AnimationClip>{still("rest", "bounce_pad"), still("pressed", "bounce_pad_pressed")});
        animator.states = {{"pressed", {{"IsPlayerTouched", true}}}, {"rest", {}}};
        auto& pad = *o.AddComponent<core::Boost>();
        // The script is handed the animator of its own object, so the animator has to be added
        // before this point.
        pad.animator = &animator;
        pad.boostStartTime = p.Number("boostStartTime");
    };
    return k;
}

} // namespace content
