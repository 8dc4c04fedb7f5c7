/*
 * Fills the level list with a grid of buttons for one world whenever the component is enabled.
 * OnEnable clears the old copies, picks the world from the preferences and hands its templates to
 * Build with the number of levels that come before it. Build clones the button once per template
 * and sets its sprite and clickability from the template's flags and the stored level count.
 */
#include "menu/level_selection_script.h"

#include "core/level_complete_script.h"
#include "core/state/pref_keys.h"
#include "menu/level_button_script.h"
#include "menu/level_menu_system.h"
#include "menu/main_scene_level_manager.h"
#include "menu/main_scene_manager.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace menu {

void LevelSelectionScript::OnEnable() {
    if (!content) return;
    for (const auto& child : content->children()) platform::Destroy(child.get());

    // Without the list service nothing is built and the list is left empty.
    MainSceneLevelManager* manager = MainSceneManager::Level();
    if (!manager) return;
    platform::Prefs& prefs = platform::GetPrefs();
    if (!prefs.HasKey(core::keys::World)) {
        // World 1 becomes the stored choice only when it has templates, but its title is shown
        // either way.
        if (!manager->worldOneLevels.empty()) prefs.SetInt(core::keys::World, 1);
        if (worldNameText) worldNameText->text = "YELLOW FOREST";
        Build(manager->worldOneLevels, 0);
        return;
    }
    const int world = prefs.GetInt(core::keys::World);
    if (world == 1) {
        if (worldNameText) worldNameText->text = "YELLOW FOREST";
        Build(manager->worldOneLevels, 0);
    } else if (world == 2) {
        if (worldNameText) worldNameText->text = "ICY LANDS";
        // World 2's levels follow world 1's in the level list.
        Build(manager->worldTwoLevels, static_cast<int>(manager->worldOneLevels.size()));
    }
}

void LevelSelectionScript::Build(const std::vector<platform::Ref<platform::GameObject>>& levels, int firstLevel) {
    if (!levelButton) return;
    const int levelCount = platform::GetPrefs().GetInt(core::keys::LevelCount);
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        platform::GameObject* copy = platform::Instantiate(*levelButton, content.Get());
        spawnedButton = copy;
        copy->SetActive(true);
        // Cells fill row by row: with the default grid of 7 columns, i = 9 lands in column 2 of
        // row 1, at (-420 + 280, 165 - 120) = (-140, 45). The column count must not be zero.
        if (auto* rect = copy->GetComponent<platform::RectTransform>())
            rect->anchoredPosition = firstCellPx + platform::Vector2{cellStepPx.x * static_cast<float>(i % columns),
                                                                     cellStepPx.y * static_cast<float>(i / columns)};
        auto* script = copy->GetComponent<LevelButtonScript>();
        if (!script) continue;
        if (script->levelText) script->levelText->text = std::to_string(i + 1);
        // The button keeps the zero-based position inside its world, while its label counts from
        // 1.
        script->level = i;
        const core::LevelCompleteScript* info =
            levels[i] ? levels[i]->GetComponent<core::LevelCompleteScript>() : nullptr;
        const bool isComplete = info && info->isLevelComplete;
        const bool isPlayable = info && info->isLevelPlayable;
        // Nothing writes the keys the list service marks templates from, so the list also follows the
        // progress the level screen shows: levels before "LevelCount" are done, that one is next.
        const int index = firstLevel + i;
        // The index runs across worlds: with 25 levels in world 1 and a count of 27, world 2's i =
        // 1 (index 26) is done, i = 2 (index 27) is only playable, and i = 3 stays as cloned
        // unless its template's flags say otherwise.
        if (isComplete || index < levelCount)
            if (auto* image = copy->GetComponent<platform::Image>()) image->sprite = script->levelCompleteSprite;
        if (isPlayable || index <= levelCount)
            if (auto* button = copy->GetComponent<platform::Button>()) button->interactable = true;
    }
}

void LevelSelectionScript::fields(platform::Fields& f) {
    f.Field("worldNameText", worldNameText);
    f.Field("content", content);
    f.Field("levelButton", levelButton);
    f.Field("spawnedButton", spawnedButton);
    f.Field("firstCellPx", firstCellPx);
    f.Field("cellStepPx", cellStepPx);
    f.Field("columns", columns);
}

} // namespace menu
