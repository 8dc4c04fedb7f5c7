/*
 * Switches between two backdrops by the stored world each time the component is enabled, and
 * otherwise holds references to the play scene's panels for other code to use.
 */
#include "core/popup_manager.h"

#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace core {

void PopupManager::OnEnable() {
    int world = platform::GetPrefs().GetInt(keys::World);
    platform::GameObject* w1 = world1Background.Get();
    platform::GameObject* w2 = world2Background.Get();
    // Exactly one backdrop is shown for world 1 or 2. Any other value, such as 3, leaves both as
    // they were. Each is tested on its own because either may be unset.
    if (world == 1) {
        if (w1) w1->SetActive(true);
        if (w2) w2->SetActive(false);
    } else if (world == 2) {
        if (w1) w1->SetActive(false);
        if (w2) w2->SetActive(true);
    }
}

void PopupManager::fields(platform::Fields& f) {
    f.Field("levelEndPopup", levelEndPopup);
    f.Field("inGameUI", inGameUI);
    f.Field("pausePopup", pausePopup);
    f.Field("boostsPopup", boostsPopup);
    f.Field("world1Background", world1Background);
    f.Field("world2Background", world2Background);
    f.Field("finaleImagePanel", finaleImagePanel);
    f.Field("worldEndPanel", worldEndPanel);
    f.Field("boostOfferPanel", boostOfferPanel);
    f.Field("offerWatchAdPanel", offerWatchAdPanel);
    f.Field("coinStorePanel", coinStorePanel);
}

} // namespace core
