#pragma once

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace content {

/// Builds the display shown during play, "inGameUI", under `canvas`: the level labels, the pause,
/// boosts and retry buttons (objects named after the operation they call), and the level-info label
/// that LevelManager fills (returned in `worldLevelInfo`). Also builds the hidden retry popup
/// "gameOverPopup". Returns the display.
platform::GameObject& BuildGameHud(platform::Scene& s, platform::GameObject& canvas,
                                   platform::Ref<platform::Text>& worldLevelInfo);

} // namespace content
