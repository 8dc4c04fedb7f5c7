/*
 * Decides at start whether the tutorial gives way to the main menu, then moves between its panels
 * as buttons are pressed. GetStartSettings reads a preference, writes it and fills the page texts.
 * The button methods each switch one panel on and another off through core::MenuPanels, and do
 * nothing when no menu is available.
 */
#include "tutorial/tutorial_canvas_script.h"

#include "core/menu_screens.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace tutorial {

using core::MenuPanel;
namespace keys = core::keys;

void TutorialCanvasScript::GetStartSettings() {
    platform::Prefs& prefs = platform::GetPrefs();
    core::MenuPanels* menu = core::MenuScreens::Panels();
    // Tests that the key exists, not what it holds, and must run before the SetInt below; after
    // that write the key is present, and even a first start would go to the main menu. Without the
    // key, the panels are left as they are.
    if (prefs.HasKey(keys::Tutorial) && menu) {
        menu->ShowPanel(MenuPanel::MainMenu, true);
        menu->ShowPanel(MenuPanel::Tutorial, false);
    }
    // Written at every start: a tutorial left unfinished is not shown again.
    prefs.SetInt(keys::Tutorial, 1);
    if (core::MenuTexts* texts = core::MenuScreens::Texts()) {
        // Either label may be unset; the other is still filled.
        if (tutorialOneText) tutorialOneText->text = texts->TutorialText(core::TutorialPage::One);
        if (tutorialTwoText) tutorialTwoText->text = texts->TutorialText(core::TutorialPage::Two);
    }
}

void TutorialCanvasScript::RightTutorialOneButton() {
    if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
        menu->ShowPanel(MenuPanel::TutorialTwoPanel, true);
        menu->ShowPanel(MenuPanel::TutorialOnePanel, false);
    }
}

void TutorialCanvasScript::LeftButton() {
    if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
        menu->ShowPanel(MenuPanel::TutorialOnePanel, true);
        menu->ShowPanel(MenuPanel::TutorialTwoPanel, false);
    }
}

void TutorialCanvasScript::RightTutorialTwoButton() {
    if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
        menu->ShowPanel(MenuPanel::TutorialTwoPanel, false);
        menu->ShowPanel(MenuPanel::TutorialGamePanel, true);
    }
}

void TutorialCanvasScript::CloseButton() {
    if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
        // Switches off TutorialPanel and not the single pages;
        // InTutorialGameScript::TutorialButton switches it on again.
        menu->ShowPanel(MenuPanel::TutorialPanel, false);
        menu->ShowPanel(MenuPanel::TutorialGamePanel, true);
    }
}

void TutorialCanvasScript::fields(platform::Fields& f) {
    f.Field("tutorialOneText", tutorialOneText);
    f.Field("tutorialTwoText", tutorialTwoText);
    f.Field("tutorial", tutorial);
    f.Operation("LeftButton", this, &TutorialCanvasScript::LeftButton);
    f.Operation("RightTutorialOneButton", this, &TutorialCanvasScript::RightTutorialOneButton);
    f.Operation("RightTutorialTwoButton", this, &TutorialCanvasScript::RightTutorialTwoButton);
    f.Operation("CloseButton", this, &TutorialCanvasScript::CloseButton);
}

} // namespace tutorial
