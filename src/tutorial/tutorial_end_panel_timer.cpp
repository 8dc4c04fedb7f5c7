/*
 * Waits kShowSec, switches its own object off, then swaps the tutorial for the main menu if a menu
 * is available.
 */
#include "tutorial/tutorial_end_panel_timer.h"

#include "core/menu_screens.h"

namespace tutorial {

platform::Task TutorialEndPanelTimer::CloseLater() {
    co_await platform::WaitSeconds{kShowSec};
    gameObject().SetActive(false);
    if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
        menu->ShowPanel(core::MenuPanel::Tutorial, false);
        menu->ShowPanel(core::MenuPanel::MainMenu, true);
    }
}

} // namespace tutorial
