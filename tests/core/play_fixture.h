#pragma once

// A play scene in miniature: a camera whose view is 22 units wide (so the level is placed at scale
// 1), the "Managers" object with the registry and the managers, the panels the win shows, and one
// level template that each test fills (a floor, the player, a coin …).

#include "core/audio_manager.h"
#include "core/coin_script.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/player_script.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "core/spawn_manager.h"
#include "engine/access.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/vibration.h"
#include "support/runtime_fixture.h"

#include <string>
#include <vector>

namespace testing_support {

inline constexpr int kGroundLayer = 8;
inline constexpr int kPlayerLayer = 9;

/// Counts the vibrations the game asks for.
class RecordingVibration final : public platform::Vibration {
public:
    void Vibrate(std::int64_t ms) override { calls.push_back(ms); }
    std::vector<std::int64_t> calls;
};

class PlayFixture : public RuntimeFixture {
protected:
    PlayFixture() {
        platform::Services s = platform::GetServices();
        s.vibration = &vibration;
        platform::InstallServices(s);
        level = runtime->CreateTemplate("level");
        level->AddComponent<core::LevelCompleteScript>();
    }

    /// Starts over with a runtime of that screen size (and a new, empty level template).
    void UseScreen(int width, int height) {
        runtime.reset();
        engine::RuntimeConfig config;
        config.screen = {width, height};
        runtime = std::make_unique<engine::Runtime>(config);
        level = runtime->CreateTemplate("level");
        level->AddComponent<core::LevelCompleteScript>();
        levels = {level};
    }

    /// A solid box under the level, tagged `tag`, on the ground layer.
    platform::GameObject* AddBlock(std::string name, std::string tag, platform::Vector2 at,
                                   platform::Vector2 size = {4, 0.5f}, platform::GameObject* parent = nullptr) {
        platform::GameObject* o = (parent ? parent : level)->CreateChild(std::move(name));
        o->tag = std::move(tag);
        o->layer = kGroundLayer;
        o->SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<platform::BoxCollider2D>()->size = size;
        return o;
    }

    /// The character as the levels build it: body, capsule, death effect first, foot point second.
    platform::GameObject* AddPlayer(platform::Vector2 at) {
        platform::GameObject* p = level->CreateChild("playerrrr");
        p->tag = "Player";
        p->layer = kPlayerLayer;
        p->SetLocalPosition({at.x, at.y, 0});
        p->CreateChild("DeathEffect")->SetActive(false);
        platform::GameObject* foot = p->CreateChild("groundCheck");
        foot->SetLocalPosition({0, -0.4f, 0});
        p->AddComponent<platform::Rigidbody2D>()->constraints = platform::FreezeRotation;
        auto* capsule = p->AddComponent<platform::CapsuleCollider2D>();
        capsule->size = {0.5f, 0.8f};
        capsule->friction = 0;
        auto* script = p->AddComponent<core::PlayerScript>();
        script->groundCheck = foot;
        script->whatisGround = 1 << kGroundLayer;
        return p;
    }

    /// A coin as the levels build it: trigger circle, sprite, hidden pickup effect first.
    platform::GameObject* AddCoin(platform::Vector2 at, platform::GameObject* parent = nullptr) {
        platform::GameObject* c = (parent ? parent : level)->CreateChild("Coin");
        c->tag = "Coin";
        c->layer = 10;
        c->SetLocalPosition({at.x, at.y, 0});
        c->CreateChild("PickupEffect")->SetActive(false);
        c->AddComponent<platform::CircleCollider2D>()->isTrigger = true;
        c->GetComponent<platform::CircleCollider2D>()->radius = 0.25f;
        c->AddComponent<platform::SpriteRenderer>()->size = {0.5f, 0.5f};
        c->AddComponent<core::CoinScript>();
        return c;
    }

    /// Builds and loads the scene with the template as level 0 (or "CurrentLevel" as set).
    void Start() {
        LoadScene("Game", [this](platform::Scene& s) {
            platform::GameObject* cam = s.CreateObject("Main Camera");
            cam->SetPosition({0, 0, -10});
            // 22 units across at 16:9: ScreenScale gives 1 (to a float rounding).
            cam->AddComponent<platform::Camera>()->orthographicSize = 22.f * 9 / 16 / 2;
            platform::GameObject* m = s.CreateObject("Managers");
            m->AddComponent<core::Managers>();
            m->AddComponent<core::GameManager>();
            m->AddComponent<core::AudioManager>();
            auto* lm = m->AddComponent<core::LevelManager>();
            m->AddComponent<core::InputManager>();
            m->AddComponent<core::ScoreManager>();
            auto* popup = m->AddComponent<core::PopupManager>();
            m->AddComponent<core::SpawnManager>();
            for (platform::GameObject* t : levels) lm->worldallLevels.push_back(t);
            lm->SizeOfFirstArena = sizeOfFirstArena;
            popup->inGameUI = s.CreateObject("inGameUI");
            platform::GameObject* end = s.CreateObject("levelEndPopup");
            end->SetActive(false);
            popup->levelEndPopup = end;
            platform::GameObject* worldEnd = s.CreateObject("worldEndPanel");
            worldEnd->SetActive(false);
            popup->worldEndPanel = worldEnd;
        });
    }

    platform::GameObject* placed() const { return core::Managers::Level()->spawnedLevel.Get(); }
    platform::GameObject* Placed(const std::string& name) const { return placed()->FindDescendant(name); }
    core::PlayerScript* player() const {
        platform::GameObject* p = Placed("playerrrr");
        return p ? p->GetComponent<core::PlayerScript>() : nullptr;
    }
    platform::Rigidbody2D* playerBody() const { return player()->GetComponent<platform::Rigidbody2D>(); }

    /// Touch 0 at pixel x (mid-height) in `phase`, or no touch at all.
    void SetTouch(float x, platform::TouchPhase phase) {
        auto& in = runtime->input();
        platform::InputAccess::touchCount(in) = 1;
        auto& t = platform::InputAccess::touches(in)[0];
        t.position = {x, 360};
        t.phase = phase;
    }
    void ClearTouches() { platform::InputAccess::touchCount(runtime->input()) = 0; }
    void SetKey(platform::KeyCode key, bool down) {
        auto& keys = platform::InputAccess::keys(runtime->input());
        platform::InputAccess::previousKeys(runtime->input()) = keys;
        keys[static_cast<size_t>(key)] = down;
    }

    /// Frames until `done` holds (at most `limit`); false when it never did.
    template <class F>
    bool RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }

    RecordingVibration vibration;
    platform::GameObject* level = nullptr;
    std::vector<platform::GameObject*> levels{nullptr};
    int sizeOfFirstArena = 28;

    // The template slot 0 holds `level` unless a test lists others.
    void SetUp() override { levels[0] = level; }
};

} // namespace testing_support
