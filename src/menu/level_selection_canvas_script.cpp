/*
 * Takes the player from the per-world level list back to the main menu by swapping two panels,
 * with the click requested first even when no UI service is registered.
 */
#include "menu/level_selection_canvas_script.h"

#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"

namespace menu {

void LevelSelectionCanvasScript::BackButton() {
    PlayButtonClick();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        SetPanel(ui->levelSelection, false);
        SetPanel(ui->mainMenu, true);
    }
}

void LevelSelectionCanvasScript::fields(platform::Fields& f) {
    f.Operation("BackButton", this, &LevelSelectionCanvasScript::BackButton);
}

} // namespace menu
