/*
 * Builds two patrolling creatures from shared pieces: PatrolParams supplies the parameters, and
 * Creature makes the trigger body with its walk animation. Each build then adds its own script and
 * passes it the speed, the axis and the far end. They differ in how the far end is held: the
 * monster gets a separate marker object, the octopus a plain position.
 */
#include "content/prefabs/monster_prefab.h"

#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "hazards/mnster.h"
#include "hazards/octobus_script.h"
#include "platform/animator.h"
#include "platform/assets.h"

#include <memory>
#include <vector>

namespace content {

namespace {
constexpr float kFrameSec = 0.25f;

// The far end has no default, since no general value would suit a patrol. The arguments are the
// size used when the level gives none.
std::vector<ParamSpec> PatrolParams(double width, double height) {
    return {ParamSpec::Number("endX"),
            ParamSpec::Number("endY"),
            ParamSpec::Number("speed", "m/s").Optional(1.0).AtLeast(0),
            ParamSpec::Bool("isHorizontal").Optional(true),
            ParamSpec::Number("width").Optional(width).AtLeast(0, true),
            ParamSpec::Number("height").Optional(height).AtLeast(0, true)};
}

// The body: a trigger area and a two-frame loop of its art.
platform::GameObject& Creature(platform::GameObject& root, const char* name, const ObjectParams& p, const char* frame1,
                               const char* frame2, platform::Color color) {
    platform::Vector2 size{p.Number("width"), p.Number("height")};
    // The tag is "Octobus" whatever name is passed in, so code that goes by tag treats both
    // creatures alike.
    platform::GameObject& o = parts::Child(root, name, "Octobus", layers::kHazard, p.Position());
    // The art is 1.15 times the trigger area: a 0.7 monster is drawn about 0.8 wide, so brushing
    // the outermost edge of the picture is not yet a touch.
    parts::Sprite(o, frame1, size * 1.15f, color, 6);
    parts::Box(o, size, true);
    platform::AnimationClip walk;
    walk.name = "Walk";
    // Two frames of 0.25 seconds make a clip of 0.5. The second frame starts at 0.25, and the
    // length past that point is what gives it as much time as the first.
    walk.lengthSec = 2 * kFrameSec;
    walk.sprites = {{0, platform::Assets::FindSprite(frame1)}, {kFrameSec, platform::Assets::FindSprite(frame2)}};
    auto& animator = *o.AddComponent<platform::Animator>();
    animator.clips =
        std::make_shared<const std::vector<platform::AnimationClip>>(std::vector<platform::AnimationClip>{walk});
    animator.states = {{"Walk", {}}};
    return o;
}
} // namespace

KindSpec MonsterKind() {
    KindSpec k;
    k.kind = "monster";
    k.summary = "a monster gliding between its place and the end marker (endX, endY) along one axis";
    k.params = PatrolParams(0.7, 0.7);
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        // The yeti on ice, the gummy in candy land.
        const char* art = p.World() == 2   ? "monster_ice_walk_1"
                          : p.World() == 3 ? "monster_candy_walk_1"
                                           : "monster_walk_1";
        const char* art2 = p.World() == 2   ? "monster_ice_walk_2"
                           : p.World() == 3 ? "monster_candy_walk_2"
                                            : "monster_walk_2";
        platform::GameObject& o = Creature(root, "Monster", p, art, art2, platform::Color::Rgb(140, 80, 170));
        // A sibling: a child would travel with the monster.
        platform::GameObject& end =
            parts::Child(root, "MonsterEnd", "Untagged", layers::kDefault, {p.Number("endX"), p.Number("endY")});
        auto& script = *o.AddComponent<hazards::Mnster>();
        script.speed = p.Number("speed");
        script.isHorizontal = p.Bool("isHorizontal");
        // The marker hangs under the same root as the monster, so both places are given in the
        // same coordinates and the far end stays put while the monster moves.
        script.EndPosObj = &end;
    };
    return k;
}

KindSpec OctopusKind() {
    KindSpec k;
    k.kind = "octopus";
    k.summary = "an octopus gliding between its place and the world point (endX, endY) along one axis";
    k.params = PatrolParams(0.8, 0.8);
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::GameObject& o =
            Creature(root, "Octopus", p, "octopus_1", "octopus_2", platform::Color::Rgb(170, 90, 190));
        auto& script = *o.AddComponent<hazards::OctobusScript>();
        script.speed = p.Number("speed");
        script.isHorizontal = p.Bool("isHorizontal");
        // The far end is stored as a value, so unlike the monster an octopus adds no second object
        // to the level.
        script.endPos = {p.Number("endX"), p.Number("endY")};
    };
    return k;
}

} // namespace content
