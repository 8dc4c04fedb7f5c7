#pragma once

#include "platform/scene.h"

namespace content {

/// Puts the ad and purchase services on the menu's "Managers" and the coin store's component on its
/// `store` panel, binding the panel's buttons (named after their operations), pages, markers and
/// balance, and the end-game certificate's component on its `endGame` panel. Called once the menu's
/// builder has made the panels.
void BindMenuStore(platform::Scene& s);

} // namespace content
