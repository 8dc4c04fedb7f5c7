#include "tutorial/tutorial_canvas_script.h"

#include "menu/main_scene_manager.h"
#include "menu/main_scene_text_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "platform/prefs.h"

namespace tutorial {

using menu::SetPanel;

void TutorialCanvasScript::GetStartSettings() {
    platform::Prefs& prefs = platform::GetPrefs();
    menu::MainSceneUIManager* ui = menu::MainSceneManager::UI();
    if (prefs.HasKey("Tutorial") && ui) {
        SetPanel(ui->mainMenu, true);
        SetPanel(ui->tutorial, false);
    }
    // Written at every start: a tutorial left unfinished is not shown again.
    prefs.SetInt("Tutorial", 1);
    if (menu::MainSceneTextManager* text = menu::MainSceneManager::Text()) {
        if (tutorialOneText) tutorialOneText->text = text->tutorialOneText;
        if (tutorialTwoText) tutorialTwoText->text = text->tutorialTwoText;
    }
}

void TutorialCanvasScript::RightTutorialOneButton() {
    if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
        SetPanel(ui->tutorialTwoPanel, true);
        SetPanel(ui->tutorialOnePanel, false);
    }
}

void TutorialCanvasScript::LeftButton() {
    if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
        SetPanel(ui->tutorialOnePanel, true);
        SetPanel(ui->tutorialTwoPanel, false);
    }
}

void TutorialCanvasScript::RightTutorialTwoButton() {
    if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
        SetPanel(ui->tutorialTwoPanel, false);
        SetPanel(ui->tutorialGamePanel, true);
    }
}

void TutorialCanvasScript::CloseButton() {
    if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
        SetPanel(ui->tutorialPanel, false);
        SetPanel(ui->tutorialGamePanel, true);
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
