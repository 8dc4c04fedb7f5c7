#pragma once

#include "platform/scene.h"

namespace content {

/// Fills the play scene "Game": the camera, the "Managers" object with the registry and the
/// managers, the world backgrounds, the shared effect objects and the panels. The level itself is
/// placed by LevelManager when the scene wakes.
void BuildGameScene(platform::Scene& scene);

/// Registers "Game" with the running program.
void RegisterGameScene();

} // namespace content
