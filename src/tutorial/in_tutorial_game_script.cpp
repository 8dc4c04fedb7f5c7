#include "tutorial/in_tutorial_game_script.h"

#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace tutorial {

using menu::SetPanel;

void InTutorialGameScript::OnEnable() {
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
    for (auto& canvas : coveringCanvases)
        if (platform::Canvas* c = canvas.Get()) c->enabled = shown;
}

void InTutorialGameScript::TutorialButton() {
    if (menu::MainSceneUIManager* ui = menu::MainSceneManager::UI()) {
        SetPanel(ui->tutorial, true);
        SetPanel(ui->tutorialGamePanel, false);
        SetPanel(ui->tutorialPanel, true);
        SetPanel(ui->tutorialOnePanel, true);
    }
}

void InTutorialGameScript::fields(platform::Fields& f) {
    f.Field("tutorialLevel", tutorialLevel);
    f.Field("spawnedObject", spawnedObject);
    f.Field("coveringCanvases", coveringCanvases);
    f.Operation("TutorialButton", this, &InTutorialGameScript::TutorialButton);
}

} // namespace tutorial
