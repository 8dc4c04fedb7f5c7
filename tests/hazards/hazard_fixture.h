#pragma once

// The play scene in miniature with one hazard built by its level kind: a floor, the hazard, the
// character. Deaths reload the scene, which the fixture notices by the first character being gone.

#include "content/levels/level_kinds.h"
#include "content/prefabs/hazard_kinds.h"
#include "core/play_fixture.h"
#include "platform/physics.h"

#include <map>
#include <string>

namespace testing_support {

class HazardFixture : public PlayFixture {
public:
    // Open to the tables of cases that build levels.
    using PlayFixture::AddBlock;
    using PlayFixture::AddPlayer;
    using PlayFixture::level;

    HazardFixture() {
        content::layers::ConfigureHazardCollisions();
        prefs.SetInt("Vibration", 1);
    }

    /// Builds kind `kind` into the level template at `at`, with its defaults and `overrides`.
    void AddKind(const std::string& kind, platform::Vector2 at,
                 const std::map<std::string, content::ObjectParams::Value>& overrides = {}) {
        content::KindRegistry registry;
        content::AddHazardKinds(registry);
        const content::KindSpec* spec = registry.Find(kind);
        ASSERT_NE(spec, nullptr) << kind;
        content::ObjectParams p;
        for (const content::ParamSpec& param : spec->params) {
            switch (param.type) {
            case content::ParamType::Number:
            case content::ParamType::Integer: p.Set(param.name, param.number); break;
            case content::ParamType::Bool: p.Set(param.name, param.flag); break;
            default: p.Set(param.name, param.text); break;
            }
        }
        p.Set("x", static_cast<double>(at.x));
        p.Set("y", static_cast<double>(at.y));
        for (const auto& [name, value] : overrides) p.Set(name, value);
        spec->build(*level, p);
    }

    /// A floor whose top is at y = 0 that does not bounce the character.
    void AddFloor(float width = 20) { AddBlock("Floor", "Untagged", {0, -0.25f}, {width, 0.5f}); }

    /// Starts the scene and remembers its character.
    void Begin() {
        Start();
        firstPlayer = Placed("playerrrr");
    }
    platform::GameObject* first() const { return firstPlayer.Get(); }
    bool isFrozen() const {
        platform::GameObject* p = first();
        auto* body = p ? p->GetComponent<platform::Rigidbody2D>() : nullptr;
        return body && body->constraints == platform::FreezeAll;
    }
    bool deathEffectShown() const { return first() && first()->GetChild(0)->activeSelf(); }
    /// The first character is gone and a new one plays.
    bool reloaded() const { return !first() && core::Managers::Level() && placed() && Placed("playerrrr"); }
    int deaths() const { return prefs.GetInt("PlayerDeadCounter"); }

    platform::Ref<platform::GameObject> firstPlayer;
};

} // namespace testing_support
