/*
 * Turns one flag into the engine's time scale and keeps a reference to the PlayerScript found in
 * the level's template. Other components hold or release play by writing isGameActive, and Update
 * applies it. The two accessors depend on the reference Start fills; without it they give null and
 * the zero vector.
 */
#include "core/game_manager.h"

#include "core/level_manager.h"
#include "core/managers.h"
#include "core/player_script.h"
#include "core/score_manager.h"
#include "platform/physics.h"
#include "platform/time.h"

namespace core {

void GameManager::Start() {
    // Set before the early returns, so play runs even when a manager or the template is missing.
    isGameActive = true;
    LevelManager* level = Managers::Level();
    ScoreManager* score = Managers::Score();
    if (!level || !score) return;
    platform::GameObject* tmpl = level->LevelTemplate(score->currentLevel, "the character is not found");
    if (!tmpl) return;
    // The last direct child tagged "Player" wins, as the template lists them.
    for (const auto& child : tmpl->children())
        if (child->CompareTag("Player"))
            if (auto* p = child->GetComponent<PlayerScript>()) playerScript = p;
}

// Written every frame, so a time scale set elsewhere lasts only until the next Update.
void GameManager::Update() { platform::GetTime().SetTimeScale(isGameActive ? 1.f : 0.f); }

platform::Rigidbody2D* GameManager::charRBody() const {
    PlayerScript* p = playerScript.Get();
    return p ? p->GetComponent<platform::Rigidbody2D>() : nullptr;
}

platform::Vector3 GameManager::playerPosition() const {
    PlayerScript* p = playerScript.Get();
    return p ? p->gameObject().GetPosition() : platform::Vector3{};
}

void GameManager::fields(platform::Fields& f) {
    f.Field("playerScript", playerScript);
    f.Field("isGameActive", isGameActive);
}

} // namespace core
