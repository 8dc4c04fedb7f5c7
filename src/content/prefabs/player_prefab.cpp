/*
 * Assembles the playable character from a parameter set: a solid capsule that cannot rotate, a
 * hidden death effect, a foot point for the ground test, and an animator with four still looks.
 * The controller script comes last because it is handed the foot point and the ground mask made
 * before it. Movement itself is left to that script; here it gets its speed, jump and check
 * radius.
 */
#include "content/prefabs/player_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/player_script.h"
#include "platform/animator.h"
#include "platform/assets.h"

#include <memory>
#include <vector>

namespace content {

namespace {
// Half the height is 0.8 / 2 = 0.4, which is where kFootY comes from; change the two together or
// the foot point leaves the capsule's bottom.
constexpr platform::Vector2 kBodySize{0.5f, 0.8f};
constexpr platform::Vector2 kSpriteSize{0.85f, 0.85f};
// The foot point sits at the bottom of the capsule.
constexpr float kFootY = -0.4f;
} // namespace

KindSpec PlayerKind() {
    KindSpec k;
    k.kind = "player";
    k.summary = "the character; exactly one per level";
    k.params = {ParamSpec::Number("speed", "m/s").Optional(1.7).AtLeast(0, true),
                ParamSpec::Number("jump", "m/s").Optional(5.6).AtLeast(0, true),
                ParamSpec::Number("groundCheckRadius").Optional(0.2).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::GameObject& o = parts::Child(root, "playerrrr", "Player", layers::kPlayer, p.Position());
        // First child: the death effect, hidden while the character lives.
        platform::GameObject& death = parts::Child(o, "DeathEffect", "Untagged", layers::kDefault, {0, 0});
        parts::Burst(death, platform::Color::Rgb(230, 60, 60), 24, true).settings.sprite =
            platform::Assets::FindSprite("particle_dot");
        parts::Sprite(death, "player_burst", {1, 1}, platform::Color::Rgb(255, 240, 200, 200), 11);
        death.SetActive(false);
        // Made after the death effect, which must keep its place as first child. As a child it
        // travels with the body.
        platform::GameObject& foot = parts::Child(o, "groundCheck", "Untagged", layers::kDefault, {0, kFootY});

        parts::Sprite(o, "player_right", kSpriteSize, platform::Color::Rgb(255, 160, 40), 10);
        auto& body = *o.AddComponent<platform::Rigidbody2D>();
        body.constraints = platform::FreezeRotation;
        auto& capsule = *o.AddComponent<platform::CapsuleCollider2D>();
        capsule.size = kBodySize;
        capsule.friction = 0; // slides along walls instead of sticking to them
        // The look follows the two flags the controller sets: facing left, rising.
        auto& animator = *o.AddComponent<platform::Animator>();
        // Makes a one-frame clip named after its sprite. The states below use the same names, so a
        // renamed sprite has to be renamed in both lists.
        auto still = [](const char* sprite) {
            platform::AnimationClip clip;
            clip.name = sprite;
            clip.sprites.push_back({0, platform::Assets::FindSprite(sprite)});
            return clip;
        };
        animator.clips =
            std::make_shared<const std::vector<platform::AnimationClip>>(std::vector<platform::AnimationClip>{
                still("player_rise_left"), still("player_rise_right"), still("player_left"), still("player_right")});
        // Listed from most to least demanding. With both flags set the conditions of all four
        // entries hold, so the entry asking for both has to come first to be picked by a search
        // from the top. The last one has no conditions and is the fallback: facing right, not
        // rising.
        animator.states = {{"player_rise_left", {{"IsJumpingUp", true}, {"IsJumpingLeft", true}}},
                           {"player_rise_right", {{"IsJumpingUp", true}}},
                           {"player_left", {{"IsJumpingLeft", true}}},
                           {"player_right", {}}};
        auto& script = *o.AddComponent<core::PlayerScript>();
        script.speed = p.Number("speed");
        script.jump = p.Number("jump");
        script.groundCheckRadius = p.Number("groundCheckRadius");
        script.groundCheck = &foot;
        // A bit mask, not a layer number: 1 << 8 = 256.
        script.whatisGround = layers::kWhatIsGround;
    };
    return k;
}

} // namespace content
