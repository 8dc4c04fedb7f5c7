#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

#include <vector>

namespace menu {
class MainSceneTextManager;
class MainSceneUIManager;
} // namespace menu

namespace content {

/// Lays out the first-start tutorial on its own canvas "TutorialCnvs", drawn over the menu: the two
/// instruction pages, the practice level's panel with its level template (three coins), and the
/// closing panel with its animated "Loading" caption; fills the tutorial panels of `ui`. The
/// practice level shows the world, so `covering` (the canvases over the world) are switched off
/// while it is played. Object names are listed in docs/scenes.md.
void BuildTutorial(platform::Scene& scene, menu::MainSceneUIManager& ui,
                   const std::vector<platform::Canvas*>& covering);

/// The practice level: ground between two walls, the character on the left and three practice
/// coins under one parent with `TutorialCoinCounter`. Built under `parent` (a scene object or a
/// template), at the level's own origin.
platform::GameObject* BuildPracticeLevel(platform::GameObject& parent);

} // namespace content
