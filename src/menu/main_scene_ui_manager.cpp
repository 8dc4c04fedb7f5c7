/*
 * Switches the menu's panels on and off, either by direct use of the references or through
 * ShowPanel(), which maps an enum value to a panel. At start it also turns two preferences into
 * screen state: the certificate stage and the ad removal. Panels and buttons that are not set are
 * passed over.
 */
#include "menu/main_scene_ui_manager.h"

#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace menu {

void SetPanel(const platform::Ref<platform::GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}

void MainSceneUIManager::Start() {
    platform::Prefs& prefs = platform::GetPrefs();
    // Stage 1 means the certificate is still to be presented. Moving it to 2 at once keeps the
    // panel from opening by itself on the next start.
    if (prefs.GetInt(core::keys::Certificate) == 1) {
        SetPanel(endGame, true);
        prefs.SetInt(core::keys::Certificate, 2);
    }
    // Read again after the write above: a stage of 1 has just become 2, so the certificate button
    // appears in the same start that opens the panel. Any other stage hides it.
    SetPanel(Certificate, prefs.GetInt(core::keys::Certificate) == 2);
    // The presence of the key counts, not its value; even a stored 0 disables both buttons.
    if (prefs.HasKey(core::keys::RemoveAds)) {
        if (removeAdMenuButton) removeAdMenuButton->interactable = false;
        if (removeAdStoreButton) removeAdStoreButton->interactable = false;
    }
}

void MainSceneUIManager::OpenCertificate() {
    SetPanel(endGame, true);
    SetPanel(MainmenuCnvs, false);
    SetPanel(settingsMenu, false);
}

void MainSceneUIManager::ShowPanel(core::MenuPanel panel, bool shown) {
    using core::MenuPanel;
    // There is no default branch, so a value outside the enum changes nothing.
    switch (panel) {
    case MenuPanel::MainMenu: SetPanel(mainMenu, shown); return;
    case MenuPanel::Tutorial: SetPanel(tutorial, shown); return;
    case MenuPanel::TutorialPanel: SetPanel(tutorialPanel, shown); return;
    case MenuPanel::TutorialOnePanel: SetPanel(tutorialOnePanel, shown); return;
    case MenuPanel::TutorialTwoPanel: SetPanel(tutorialTwoPanel, shown); return;
    case MenuPanel::TutorialGamePanel: SetPanel(tutorialGamePanel, shown); return;
    case MenuPanel::TutorialGameEndPanel: SetPanel(tutorialGameEndPanel, shown); return;
    }
}

void MainSceneUIManager::fields(platform::Fields& f) {
    f.Field("mainMenu", mainMenu);
    f.Field("settingsMenu", settingsMenu);
    f.Field("levelSelection", levelSelection);
    f.Field("dailyRewardPopup", dailyRewardPopup);
    f.Field("store", store);
    f.Field("tutorial", tutorial);
    f.Field("endGame", endGame);
    f.Field("exitGame", exitGame);
    f.Field("tutorialPanel", tutorialPanel);
    f.Field("tutorialOnePanel", tutorialOnePanel);
    f.Field("tutorialTwoPanel", tutorialTwoPanel);
    f.Field("tutorialGamePanel", tutorialGamePanel);
    f.Field("tutorialGameEndPanel", tutorialGameEndPanel);
    f.Field("removeAdMenuButton", removeAdMenuButton);
    f.Field("removeAdStoreButton", removeAdStoreButton);
    f.Field("Certificate", Certificate);
    f.Field("MainmenuCnvs", MainmenuCnvs);
    f.Operation("OpenCertificate", this, &MainSceneUIManager::OpenCertificate);
}

} // namespace menu
