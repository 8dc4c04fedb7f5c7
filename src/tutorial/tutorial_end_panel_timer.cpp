#include "tutorial/tutorial_end_panel_timer.h"

#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"

namespace tutorial {

platform::Task TutorialEndPanelTimer::CloseLater() {
    co_await platform::WaitSeconds{kShowSec};
    gameObject().SetActive(false);
    if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
        menu::SetPanel(ui->tutorial, false);
        menu::SetPanel(ui->mainMenu, true);
    }
}

} // namespace tutorial
