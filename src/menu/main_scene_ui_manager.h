#pragma once

#include "core/menu_screens.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace menu {

/// Holds the menu's panels; screens show and hide them through the registry's `UI`. At scene start
/// it opens the end-of-game certificate once and greys out the ad-removal buttons when ads are gone.
class MainSceneUIManager final : public platform::Component, public core::MenuPanels {
    DORVEL_COMPONENT(MainSceneUIManager)
public:
    platform::Ref<platform::GameObject> mainMenu;
    platform::Ref<platform::GameObject> settingsMenu;
    platform::Ref<platform::GameObject> levelSelection;
    platform::Ref<platform::GameObject> dailyRewardPopup;
    platform::Ref<platform::GameObject> store;
    platform::Ref<platform::GameObject> tutorial;
    platform::Ref<platform::GameObject> endGame;
    platform::Ref<platform::GameObject> exitGame;
    platform::Ref<platform::GameObject> tutorialPanel;
    platform::Ref<platform::GameObject> tutorialOnePanel;
    platform::Ref<platform::GameObject> tutorialTwoPanel;
    platform::Ref<platform::GameObject> tutorialGamePanel;
    platform::Ref<platform::GameObject> tutorialGameEndPanel;
    platform::Ref<platform::Button> removeAdMenuButton;
    platform::Ref<platform::Button> removeAdStoreButton;
    platform::Ref<platform::GameObject> Certificate;
    platform::Ref<platform::GameObject> MainmenuCnvs;

    /// Shows the certificate over everything; bound to the `Certificate` button.
    void OpenCertificate();
    void ShowPanel(core::MenuPanel panel, bool shown) override;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
};

/// Shows or hides `panel` when it is set; a panel the scene did not wire is skipped.
void SetPanel(const platform::Ref<platform::GameObject>& panel, bool active);

} // namespace menu
