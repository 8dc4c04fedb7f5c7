#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/scene.h"

#include <string>
#include <vector>

namespace content {

/// Holds play while a level that could not be loaded is on screen, and leads back to the menu.
class LevelErrorScript final : public platform::Component {
    DORVEL_COMPONENT(LevelErrorScript)
public:
    void BackToMenu();
    void fields(platform::Fields& f) override { f.Operation("BackToMenu", this, &LevelErrorScript::BackToMenu); }

protected:
    void Update() override;
};

/// The problems of level `index`'s file, as the level library reported them; empty when it loaded.
std::vector<std::string> LevelProblems(int index);

/// When level `index` could not be loaded, adds "levelErrorPanel" over everything on `canvas`: what is
/// wrong, file and field, and a button back to the menu. Does nothing for a sound level.
void AddLevelErrorPanel(platform::Scene& s, platform::GameObject& canvas, int index);

} // namespace content
