/*
 * Goes from the stored current level to its template, from there to the script's world number, and
 * puts the matching picture into the image. When a link in that chain is missing, the image keeps
 * the sprite it has.
 */
#include "core/world_end_img.h"

#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/scene.h"

#include <cstddef>

namespace core {

void WorldEndImg::OnEnable() {
    // Found by name rather than through the registry, as the panel has always done.
    platform::GameObject* managers = platform::FindObject("Managers");
    LevelManager* level = managers ? managers->GetComponent<LevelManager>() : nullptr;
    if (!level || !WorldImgGame) return;
    platform::GameObject* t =
        level->LevelTemplate(platform::GetPrefs().GetInt(keys::CurrentLevel), "the world picture is not set");
    auto* script = t ? t->GetComponent<LevelCompleteScript>() : nullptr;
    if (!script) return;
    // Worlds count from 1 and entries from 0: world 2 reads entry 1, while a world value of 0
    // gives -1 and is rejected by the range test.
    int entry = script->worldValue - 1;
    if (entry >= 0 && static_cast<std::size_t>(entry) < WorldImages.size())
        WorldImgGame->sprite = WorldImages[static_cast<std::size_t>(entry)];
}

void WorldEndImg::fields(platform::Fields& f) {
    f.Field("WorldImages", WorldImages);
    f.Field("WorldImgGame", WorldImgGame);
}

} // namespace core
