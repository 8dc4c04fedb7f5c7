#pragma once

#include "platform/game_object.h"
#include "platform/scene.h"

namespace content {

/// The end-game certificate on a canvas of its own ("EndGameCnvs"): the panel "endGame" with the
/// framed certificate "EndGameImage" (title ribbon, the player's id "playerIdText" on a plate, a
/// seal) and its "ContinueButton". Hidden; returns the canvas. The store binder puts the panel's
/// component on "EndGameImage".
platform::GameObject* BuildCertificatePanel(platform::Scene& scene);

} // namespace content
