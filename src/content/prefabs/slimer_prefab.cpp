/*
 * Builds the slime monster and the two invisible areas its shots react to. The monster's timing
 * lives in its animation: a looping clip calls AttackTime at its end, and a second clip, chosen by
 * the isEx flag, squashes the body and then calls DestroyOwn. The script gets a mouth point and a
 * shot template prepared here with the mass and gravity from the parameters. Both areas come from
 * one helper and differ in kind, tag and summary.
 */
#include "content/prefabs/slimer_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "hazards/slimer.h"
#include "hazards/slimer_bullet.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/scene.h"

#include <memory>
#include <vector>

namespace content {

namespace {
constexpr platform::Vector2 kSlimerSize{1, 0.875f};
// The body reaches 0.5 sideways and a shot has radius 0.15, so a shot centred at 0.72 starts at
// 0.57, clear of the monster's own box by 0.07.
constexpr float kMouthOut = 0.72f;
constexpr float kMouthUp = 0.1f;
constexpr float kShotRadius = 0.15f;
// The attack look shows for the last part of each cycle, ending with the shot.
constexpr float kAttackLookSec = 0.4f;
constexpr float kExSec = 0.5f;

// Makes the object the script uses as its shot. Each slimer gets its own, since mass and gravity
// are parameters of the single monster.
platform::GameObject* ShotTemplate(float massKg, float gravity) {
    platform::GameObject* shot = platform::CreateTemplate("SlimerBullet");
    parts::Sprite(*shot, "slime_shot", {0.375f, 0.375f}, platform::Color::Rgb(120, 220, 80), 7);
    platform::GameObject& splash = parts::Child(*shot, "Slime", "Untagged", layers::kDefault, {0, 0});
    parts::Sprite(splash, "slime_splash", {0.75f, 0.5f}, platform::Color::Rgb(120, 220, 80), 7);
    // Hidden from the start; the bullet script holds the pointer to it.
    splash.SetActive(false);
    auto& body = *shot->AddComponent<platform::Rigidbody2D>();
    body.mass = massKg;
    body.gravityScale = gravity;
    parts::Circle(*shot, kShotRadius);
    shot->AddComponent<hazards::SlimerBullet>()->Slime = &splash;
    return shot;
}

// Shared recipe for a trigger area. The name serves as both object name and tag.
KindSpec Area(const char* kind, const char* name, const char* summary) {
    KindSpec k;
    k.kind = kind;
    k.summary = summary;
    k.params = {ParamSpec::Number("width").Optional(0.5).AtLeast(0, true),
                ParamSpec::Number("height").Optional(2.0).AtLeast(0, true)};
    // The builder runs after this function has returned, so it captures an owned string instead of
    // the bare pointer.
    std::string tag = name;
    k.build = [tag](platform::GameObject& root, const ObjectParams& p) {
        // Invisible, and on the layer rays skip, so beams cross it.
        platform::GameObject& o = parts::Child(root, tag, tag, layers::kIgnoreRaycast, p.Position());
        parts::Box(o, {p.Number("width"), p.Number("height")}, true);
    };
    return k;
}
} // namespace

KindSpec SlimerKind() {
    KindSpec k;
    k.kind = "slimer";
    k.summary = "a slime monster spitting shots sideways; landing on it bounces and removes it";
    k.params = {ParamSpec::Bool("rightDirection").Optional(true),
                ParamSpec::Number("attackEverySec", "s").Optional(2.5).AtLeast(0.5),
                ParamSpec::Number("shotMass", "kg").Optional(0.5).AtLeast(0, true),
                ParamSpec::Number("shotGravity").Optional(0.2).AtLeast(0)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        bool right = p.Bool("rightDirection");
        // On the ground layer, so the character's ground test sees it.
        platform::GameObject& o = parts::Child(root, "Slimer", "ExSlimer", layers::kGround, p.Position());
        platform::GameObject& mouth =
            parts::Child(o, "SlimerPosition", "Untagged", layers::kDefault, {right ? kMouthOut : -kMouthOut, kMouthUp});
        // Mirrored when facing left, so the art has to be drawn facing right. The same flag sets
        // the mouth's side and the script's direction; all three must agree.
        parts::Sprite(o, "slimer_idle", kSlimerSize, platform::Color::Rgb(110, 200, 90), 4).flipX = !right;
        parts::Box(o, kSlimerSize);
        auto& script = *o.AddComponent<hazards::slimer>();
        script.rightDirection = right;
        script.SlimerPosition = &mouth;
        script.SlimerBullet = ShotTemplate(p.Number("shotMass"), p.Number("shotGravity"));

        float cycle = p.Number("attackEverySec");
        const platform::Sprite* idle = platform::Assets::FindSprite("slimer_idle");
        const platform::Sprite* attack = platform::Assets::FindSprite("slimer_attack");
        platform::AnimationClip calm;
        calm.name = "Idle";
        calm.lengthSec = cycle;
        calm.loop = true;
        // With the default cycle of 2.5 s the attack look starts at 2.1 s and the shot follows at
        // 2.5 s. The parameter's minimum of 0.5 s keeps the start positive: 0.5 - 0.4 = 0.1.
        calm.sprites = {{0, idle}, {cycle - kAttackLookSec, attack}};
        calm.events = {{cycle, "AttackTime"}};
        platform::AnimationClip ex;
        ex.name = "isEx";
        ex.lengthSec = kExSec;
        ex.loop = false;
        ex.sprites = {{0, attack}};
        // Over half a second the body flattens to a fifth of its height and widens to 1.4; the
        // removal event sits at the same end time, so the squash plays out first.
        ex.scales = {{0, {1, 1, 1}}, {kExSec, {1.4f, 0.2f, 1}}};
        ex.events = {{kExSec, "DestroyOwn"}};
        auto& animator = *o.AddComponent<platform::Animator>();
        animator.clips = std::make_shared<const std::vector<platform::AnimationClip>>(
            std::vector<platform::AnimationClip>{calm, ex});
        // Idle has no conditions and would fit at any time, so isEx is listed ahead of it.
        animator.states = {{"isEx", {{"isEx", true}}}, {"Idle", {}}};
    };
    return k;
}

KindSpec SlimeBoxKind() { return Area("slimeBox", "SlimerBox", "an invisible trigger area slime shots burst against"); }

KindSpec SlimeBoxPreKind() {
    return Area("slimeBoxPre", "SlimerBoxPre",
                "an invisible trigger area: a shot crossing it fades after 2 s and goes after 4 s (real time)");
}

} // namespace content
