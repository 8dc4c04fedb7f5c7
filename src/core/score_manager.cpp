/*
 * Finds the stored level and counts the coins placed directly under its template. The index is
 * read at creation, while the count waits for the start step because it needs the level manager
 * from the registry.
 */
#include "core/score_manager.h"

#include "core/level_manager.h"
#include "core/managers.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace core {

namespace {

// Falls back to index 0, the first level, when none was ever stored.
int StoredLevel() {
    platform::Prefs& prefs = platform::GetPrefs();
    return prefs.HasKey(keys::CurrentLevel) ? prefs.GetInt(keys::CurrentLevel) : 0;
}

} // namespace

void ScoreManager::Awake() { currentLevel = StoredLevel(); }

void ScoreManager::GetCoinInLevel() {
    currentLevel = StoredLevel();
    LevelManager* level = Managers::Level();
    if (!level) return;
    platform::GameObject* tmpl = level->LevelTemplate(currentLevel, "its coins are not counted");
    levelTemplate = tmpl;
    if (!tmpl) return;
    // Adds to the present count without clearing it, so it is meant to run once: 5 coins give 5,
    // and a second run would give 10.
    for (const auto& child : tmpl->children())
        if (child->CompareTag("Coin")) ++coinsInGame;
}

void ScoreManager::fields(platform::Fields& f) {
    f.Field("coinCounter", coinCounter);
    f.Field("coinsInGame", coinsInGame);
    f.Field("currentLevel", currentLevel);
    f.Field("levelTemplate", levelTemplate);
    f.Operation("GetCoinInLevel", this, &ScoreManager::GetCoinInLevel);
}

} // namespace core
