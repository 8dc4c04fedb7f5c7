/*
 * Builds a laser as a group with a gun child, which holds the line renderer and the hazards::laser
 * script; under the gun sit a fire point and the turned art. The direction text decides where the
 * fire point lies, how the art is turned and which direction flags are set. A continuous laser
 * needs nothing more, while a timed one also gets an animator whose clip events switch the beam.
 */
#include "content/prefabs/laser_prefab.h"

#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "hazards/laser.h"
#include "platform/animator.h"
#include "platform/assets.h"

#include <memory>
#include <vector>

namespace content {

namespace {
// Half the side is 0.375, so a fire point at 0.36 lies just inside the edge of the art.
constexpr platform::Vector2 kEmitterSize{0.75f, 0.75f};
// The lens sits at the emitter's edge.
constexpr float kFirePointOut = 0.36f;
constexpr float kBeamWidth = 0.14f;
} // namespace

KindSpec LaserKind() {
    KindSpec k;
    k.kind = "laser";
    k.summary = "a beam along one direction; kills the character within reach (timed lasers blink)";
    k.params = {ParamSpec::Choice("direction", {"right", "left", "up", "down"}).OptionalText("right"),
                ParamSpec::Integer("reach").Optional(20.0).AtLeast(0), ParamSpec::Bool("continuous").Optional(true),
                ParamSpec::Number("onSeconds", "s").Optional(2.0).AtLeast(0, true),
                ParamSpec::Number("offSeconds", "s").Optional(2.0).AtLeast(0, true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        std::string dir = p.Text("direction");
        platform::GameObject& group = parts::Child(root, "Laser", "laser", layers::kDefault, p.Position());
        platform::GameObject& gun = parts::Child(group, "laserGun", "laserGun", layers::kDefault, {0, 0});
        // Down is the fallback here and in the rotation below, so both have to cover the same
        // words as the parameter. For "up" the fire point lands at (0, 0.36) and the art turns by
        // 90 degrees.
        platform::Vector2 out = dir == "right"  ? platform::Vector2{1, 0}
                                : dir == "left" ? platform::Vector2{-1, 0}
                                : dir == "up"   ? platform::Vector2{0, 1}
                                                : platform::Vector2{0, -1};
        platform::GameObject& fire = parts::Child(gun, "FirePoint", "Untagged", layers::kDefault, out * kFirePointOut);
        // The art faces +x; a child turns it so the gun's own axes stay the level's.
        platform::GameObject& look = parts::Child(gun, "Emitter", "Untagged", layers::kDefault, {0, 0});
        look.SetLocalRotationDeg(dir == "right" ? 0.f : dir == "left" ? 180.f : dir == "up" ? 90.f : -90.f);
        parts::Sprite(look, "laser_emitter", kEmitterSize, platform::Color::Rgb(120, 120, 140), 6);

        auto& line = *gun.AddComponent<platform::LineRenderer>();
        line.width = kBeamWidth;
        line.sprite = platform::Assets::FindSprite("laser_beam");
        // The beam art brings its own colour and is drawn untinted; without a sprite the line
        // falls back to red.
        line.color = line.sprite ? platform::Color::White() : platform::Color::Rgb(255, 60, 60);
        line.sortingOrder = 5;

        auto& l = *gun.AddComponent<hazards::laser>();
        l.laserFirePoint = &fire;
        l.mLineDrawer = &line;
        l.layer = p.Integer("reach");
        // Up has no flag of its own: for that direction all three stay false.
        l.isDown = dir == "down";
        l.isLeft = dir == "left";
        l.isRight = dir == "right";
        l.isContiounus = p.Bool("continuous");
        if (!l.isContiounus) {
            // Off first, then on: the cycle is offSeconds + onSeconds long and starts at the scene's start.
            float off = p.Number("offSeconds");
            platform::AnimationClip blink;
            blink.name = "TimeLaser";
            // With the defaults the clip lasts 2 + 2 = 4 seconds: the beam is off from 0, on from
            // 2, and the loop starts over at 4.
            blink.lengthSec = off + p.Number("onSeconds");
            blink.loop = true;
            blink.events = {{0, "RsetTimeLaser"}, {off, "TimeLaser"}};
            auto& animator = *gun.AddComponent<platform::Animator>();
            animator.clips = std::make_shared<const std::vector<platform::AnimationClip>>(
                std::vector<platform::AnimationClip>{blink});
            animator.states = {{"TimeLaser", {}}};
            // The cycle opens with its off part, so the line is hidden from the start and does not
            // show before the first event has run.
            line.enabled = false;
        }
    };
    return k;
}

} // namespace content
