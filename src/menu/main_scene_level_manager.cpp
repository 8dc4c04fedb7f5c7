/*
 * Marks the level templates of the stored world as complete and playable from the per-level keys
 * when the scene starts. The flags are only ever raised here, and a stored world other than 1 or 2
 * leaves the templates as they were.
 */
#include "menu/main_scene_level_manager.h"

#include "core/level_complete_script.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"

#include <string>

namespace menu {

void MainSceneLevelManager::Start() { GetAvaliableLevels(); }

const std::vector<platform::Ref<platform::GameObject>>* MainSceneLevelManager::WorldLevels(int world) const {
    if (world == 1) return &worldOneLevels;
    if (world == 2) return &worldTwoLevels;
    return nullptr;
}

void MainSceneLevelManager::GetAvaliableLevels() {
    platform::Prefs& prefs = platform::GetPrefs();
    const int world = prefs.GetInt(core::keys::World);
    const auto* levels = WorldLevels(world);
    if (!levels) return;
    for (size_t i = 0; i < levels->size(); ++i) {
        // A finished level also opens the one after it: with three levels and the keys set for 0
        // and 1, levels 0 and 1 become complete and all three become playable.
        if (prefs.GetInt(core::keys::CompleteWorldLevel(world, static_cast<int>(i))) != 1) continue;
        if (platform::GameObject* level = (*levels)[i].Get())
            if (auto* info = level->GetComponent<core::LevelCompleteScript>()) {
                info->isLevelComplete = true;
                info->isLevelPlayable = true;
                info->levelTimer = prefs.GetInt(core::keys::WorldLevelTime(world, static_cast<int>(i)));
            }
        // The last level has no successor in its world to open.
        if (i + 1 < levels->size())
            if (platform::GameObject* next = (*levels)[i + 1].Get())
                if (auto* info = next->GetComponent<core::LevelCompleteScript>()) info->isLevelPlayable = true;
    }
}

void MainSceneLevelManager::fields(platform::Fields& f) {
    f.Field("worldOneLevels", worldOneLevels);
    f.Field("worldTwoLevels", worldTwoLevels);
    f.Operation("GetAvaliableLevels", this, &MainSceneLevelManager::GetAvaliableLevels);
}

} // namespace menu
