#include "content/prefabs/effect_prefabs.h"

#include "content/prefabs/prefab_parts.h"
#include "platform/assets.h"
#include "platform/scene.h"

namespace content {

namespace {

platform::GameObject* MakeBurst(const char* name, platform::Color color, int count, float directionDeg, float spreadDeg,
                                const char* sprite = "particle_dot") {
    platform::GameObject* t = platform::CreateTemplate(name);
    auto& ps = parts::Burst(*t, color, count, true);
    ps.settings.directionDeg = directionDeg;
    ps.settings.spreadDeg = spreadDeg;
    ps.settings.sprite = platform::Assets::FindSprite(sprite);
    return t;
}

// A box breaking throws chunks big enough to read as its own pieces, falling as they fade.
platform::GameObject* MakeBreak(const char* name, platform::Color tint, const char* shard) {
    platform::GameObject* t = MakeBurst(name, tint, 18, 90, 360, shard);
    auto& ps = *t->GetComponent<platform::ParticleSystem>();
    ps.settings.startSize = 0.3f;
    ps.settings.endSize = 0.14f;
    ps.settings.speedMin = 1.5f;
    ps.settings.speedMax = 3.2f;
    ps.settings.lifetimeSec = 0.75f;
    return t;
}

bool AllPresent(const EffectTemplates& e) {
    return e.leftImpact && e.rightImpact && e.breakWorld1 && e.breakWorld2 && e.breakWorld3 && e.frameEffect &&
           e.keyEffect;
}

} // namespace

const EffectTemplates& GetEffectTemplates() {
    static EffectTemplates cache;
    if (AllPresent(cache)) return cache;
    // Impacts spray away from the side the bullet came from.
    cache.leftImpact = MakeBurst("ImpactLeft", platform::Color::Rgb(255, 230, 150), 10, 180, 90, "impact_burst");
    cache.rightImpact = MakeBurst("ImpactRight", platform::Color::Rgb(255, 230, 150), 10, 0, 90, "impact_burst");
    // Wood splinters in the forest, ice splinters on ice, chocolate chunks in candy land.
    cache.breakWorld1 = MakeBreak("BreakWorld1", platform::Color::Rgb(255, 240, 225), "wood_shard_1");
    cache.breakWorld2 = MakeBreak("BreakWorld2", platform::Color::Rgb(235, 248, 255), "ice_shard_1");
    cache.breakWorld3 = MakeBreak("BreakWorld3", platform::Color::Rgb(255, 240, 248), "candy_shard_1");
    cache.frameEffect = MakeBurst("FrameEffect", platform::Color::Rgb(190, 200, 230), 24, 90, 360);
    cache.keyEffect = MakeBurst("KeyEffect", platform::Color::Rgb(120, 210, 255), 16, 90, 360);
    return cache;
}

} // namespace content
