/*
 * Answers the quit question: "no" hides the exitGame panel, or does nothing without a UI manager,
 * and "yes" asks the application to quit.
 */
#include "menu/exit_game_script.h"

#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "platform/app.h"

namespace menu {

void ExitGameScript::ExitGameNoButton() {
    if (MainSceneUIManager* ui = MainSceneManager::UI()) SetPanel(ui->exitGame, false);
}

void ExitGameScript::ExitGameYesButton() { platform::GetApp().Quit(); }

void ExitGameScript::fields(platform::Fields& f) {
    f.Operation("ExitGameNoButton", this, &ExitGameScript::ExitGameNoButton);
    f.Operation("ExitGameYesButton", this, &ExitGameScript::ExitGameYesButton);
}

} // namespace menu
