/*
 * Ties the life of a spawned level to the visibility of its panel. OnEnable switches the listed
 * canvases off and instantiates the template; OnDisable destroys that copy and switches the
 * canvases on again, with spawnedObject carrying the copy from one call to the other.
 * TutorialButton only changes panels, through the shared menu.
 */
#include "tutorial/in_tutorial_game_script.h"

#include "core/menu_screens.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace tutorial {

using core::MenuPanel;

void InTutorialGameScript::OnEnable() {
    // Comes before the template check, so the canvases go off even when no level is set; OnDisable
    // switches them on again in both cases.
    ShowCovering(false);
    platform::GameObject* level = tutorialLevel.Get();
    if (!level) {
        platform::LogWarning("tutorial", "no practice level set on the tutorial's game panel");
        return;
    }
    platform::GameObject* copy = platform::Instantiate(*level, kLevelPosition, 0);
    // Named apart from its template, so that finding it by name never finds the template.
    copy->name = kCopyName;
    spawnedObject = copy;
}

void InTutorialGameScript::OnDisable() {
    if (platform::GameObject* spawned = spawnedObject.Get()) platform::Destroy(spawned);
    spawnedObject = nullptr;
    ShowCovering(true);
}

void InTutorialGameScript::ShowCovering(bool shown) {
    // Entries that resolve to null are skipped.
    for (auto& canvas : coveringCanvases)
        if (platform::Canvas* c = canvas.Get()) c->enabled = shown;
}

void InTutorialGameScript::TutorialButton() {
    if (core::MenuPanels* menu = core::MenuScreens::Panels()) {
        menu->ShowPanel(MenuPanel::Tutorial, true);
        menu->ShowPanel(MenuPanel::TutorialGamePanel, false);
        menu->ShowPanel(MenuPanel::TutorialPanel, true);
        menu->ShowPanel(MenuPanel::TutorialOnePanel, true);
    }
}

void InTutorialGameScript::fields(platform::Fields& f) {
    f.Field("tutorialLevel", tutorialLevel);
    f.Field("spawnedObject", spawnedObject);
    f.Field("coveringCanvases", coveringCanvases);
    f.Operation("TutorialButton", this, &InTutorialGameScript::TutorialButton);
}

} // namespace tutorial
