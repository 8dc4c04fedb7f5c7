#include "content/prefabs/trap_spike_prefab.h"

#include "content/prefabs/hazard_kinds.h"
#include "content/prefabs/physics_layers.h"
#include "content/prefabs/prefab_parts.h"
#include "core/ground_spike_script.h"
#include "hazards/trap_spike_script.h"

namespace content {

namespace {
constexpr platform::Vector2 kBaseSize{1, 0.5f};
constexpr platform::Vector2 kSpikeSize{0.9f, 0.45f};
constexpr platform::Vector2 kKillArea{0.8f, 0.4f};
// The foot (the spike's only solid part) meets the stoppers; its bottom is 0.25 below the spike.
constexpr platform::Vector2 kFootSize{0.2f, 0.1f};
constexpr float kFootY = -0.2f;
constexpr float kStopperThick = 0.1f;
// The spike rests 0.1 above the bottom stopper, so it starts free of it.
constexpr float kBottomStopperY = -0.4f;
// A spike that never moves stands this much short of its top stopper, so it never touches it (a
// touch would start the halt and set it moving).
constexpr float kStandingGap = 0.05f;

platform::GameObject& Stopper(platform::GameObject& base, const char* name, float y, bool isTrigger) {
    platform::GameObject& s = parts::Child(base, name, "ThornStopper", layers::kStopper, {0, y});
    parts::Box(s, {0.6f, kStopperThick}, isTrigger);
    return s;
}
} // namespace

KindSpec TrapSpikeKind() {
    KindSpec k;
    k.kind = "trapSpike";
    k.summary = "a spike rising out of its base to `travel` and back, halting 3 s at each end";
    k.params = {ParamSpec::Number("travel").Optional(1.0).AtLeast(0.2), ParamSpec::Bool("isMovingUp").Optional(true),
                ParamSpec::Bool("isThornATrap").Optional(true), ParamSpec::Bool("solidTop").Optional(false),
                ParamSpec::Bool("solidBottom").Optional(true)};
    k.build = [](platform::GameObject& root, const ObjectParams& p) {
        platform::GameObject& base = parts::Child(root, "SpikeBase", "FireUp", layers::kGround, p.Position());
        parts::Sprite(base, parts::WorldVariant("spike_base", p.World()), kBaseSize, platform::Color::Rgb(90, 70, 110),
                      3);
        parts::Box(base, kBaseSize);
        auto& ground = *base.AddComponent<core::GroundSpikeScript>();
        // Children 0 to 2: the lamps.
        for (const char* name : {"spike_fill_1", "spike_fill_2", "spike_fill_3"}) {
            platform::GameObject& fill = parts::Child(base, name, "Untagged", layers::kDefault, {0, 0});
            parts::Sprite(fill, name, kBaseSize, platform::Color::Rgb(250, 200, 60), 4);
            fill.SetActive(false);
            ground.filledImages.push_back(&fill);
        }
        // Child 3: the bottom stopper; child 4: the spike (the boosts panel finds it there).
        Stopper(base, "BottomStopper", kBottomStopperY, !p.Bool("solidBottom"));
        // A spike that never moves stands out of its base by its travel: buried, it could not kill.
        const float travel = p.Number("travel");
        const bool moves = p.Bool("isThornATrap");
        const float spikeY = moves ? 0.f : travel - kStandingGap;
        platform::GameObject& spike = parts::Child(base, "TrapSpike", "Untagged", layers::kHazard, {0, spikeY});
        parts::Sprite(spike, parts::WorldVariant("trap_spike", p.World()), kSpikeSize,
                      platform::Color::Rgb(200, 200, 215), 2);
        parts::Box(spike, kKillArea, true);
        parts::MovedBody(spike, platform::FreezeAll);
        platform::GameObject& foot = parts::Child(spike, "SpikeFoot", "Untagged", layers::kStopper, {0, kFootY});
        parts::Box(foot, kFootSize);
        auto& script = *spike.AddComponent<hazards::TrapSpikeScript>();
        script.isMovingUp = p.Bool("isMovingUp");
        script.isThornATrap = moves;
        // The foot's top (0.15 below the spike) meets the top stopper when the spike is up by `travel`.
        Stopper(base, "TopStopper", travel + kFootY + kFootSize.y / 2 + kStopperThick / 2, !p.Bool("solidTop"));
    };
    return k;
}

} // namespace content
