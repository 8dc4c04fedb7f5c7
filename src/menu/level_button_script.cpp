/*
 * Turns a press on a per-world button into an index in the whole level list and passes it to
 * LevelMenuSystem, which checks the range and starts the load.
 */
#include "menu/level_button_script.h"

#include "core/state/pref_keys.h"
#include "menu/level_menu_system.h"
#include "menu/main_scene_audio_manager.h"
#include "platform/prefs.h"

namespace menu {

void LevelButtonScript::PlayLevel() {
    PlayButtonClick();
    const int world = platform::GetPrefs().GetInt(core::keys::World);
    if (!levelMenu) return;
    // If world 2 began at index 10, its button with level 3 would start level 13.
    const int first = world == 2 ? levelMenu->worlds.firstLevel[1] : 0;
    levelMenu->SelectLevel(first + level);
}

void LevelButtonScript::fields(platform::Fields& f) {
    f.Field("levelText", levelText);
    f.Field("levelBestTimeText", levelBestTimeText);
    f.Field("level", level);
    f.Field("levelCompleteSprite", levelCompleteSprite);
    f.Field("levelIncompleteSprite", levelIncompleteSprite);
    f.Field("levelMenu", levelMenu);
    f.Operation("PlayLevel", this, &LevelButtonScript::PlayLevel);
}

} // namespace menu
