#pragma once

#include "platform/scene.h"

namespace core {
class PopupManager;
}

namespace content {

/// Fills the play scene's popups (named as PopupManager names them) with their screens and
/// components, and adds the ad and purchase services to `managers`. Called last by the scene builder.
void BuildGamePopups(platform::Scene& s, platform::GameObject& managers, core::PopupManager& popup);

namespace popups {
// One builder per popup; each fills the placeholder panel it is given.
void BuildLevelEndPopup(platform::Scene& s, platform::GameObject& panel);
void BuildWorldEndPanel(platform::Scene& s, platform::GameObject& panel);
void BuildFinaleImagePanel(platform::Scene& s, platform::GameObject& panel);
void BuildPausePopup(platform::Scene& s, platform::GameObject& panel);
void BuildBoostOfferPanel(platform::Scene& s, platform::GameObject& panel);
void BuildOfferWatchAdPanel(platform::Scene& s, platform::GameObject& panel);
void BuildBoostsPopup(platform::Scene& s, platform::GameObject& panel, core::PopupManager& popup);
void BuildCoinStorePanel(platform::Scene& s, platform::GameObject& panel);
} // namespace popups

} // namespace content
