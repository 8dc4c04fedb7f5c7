/*
 * Runs the panel that offers a rewarded video, working through whichever ad service the managers
 * hold at the moment. The service is looked up on each use and may be missing, in which case the
 * button stays disabled and a click does nothing.
 */
#include "monetization/offer_watch_ad_script.h"

#include "core/ad_service.h"
#include "core/game_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/state/language.h"

namespace monetization {

void OfferWatchAdScript::Start() {
    // Subscribes the scene's service to the shared video once more; the handlers accumulate.
    if (core::AdService* ads = core::Managers::Ads()) ads->Request_RewardedAd();
    GetTexts();
}

void OfferWatchAdScript::GetTexts() {
    if (watchAdButtonText) watchAdButtonText->text = core::PickText("Yes", "Evet");
}

// Checked every frame because the video may finish loading, or be used up, while the panel is
// open.
void OfferWatchAdScript::Update() {
    core::AdService* ads = core::Managers::Ads();
    if (watchAdButton) watchAdButton->interactable = ads && ads->IsRewardedAdLoaded();
}

void OfferWatchAdScript::WatchAdButton() {
    if (core::AdService* ads = core::Managers::Ads()) ads->ShowRewardedAd();
}

// Resumes the game even when there is no popup manager; each manager and each panel is tested
// separately, so one missing piece does not stop the rest.
void OfferWatchAdScript::CloseButton() {
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = true;
    if (core::PopupManager* popup = core::Managers::Popup()) {
        if (popup->inGameUI) popup->inGameUI->SetActive(true);
        if (popup->offerWatchAdPanel) popup->offerWatchAdPanel->SetActive(false);
    }
}

void OfferWatchAdScript::fields(platform::Fields& f) {
    f.Field("watchAdButtonText", watchAdButtonText);
    f.Field("watchAdButton", watchAdButton);
    f.Operation("WatchAdButton", this, &OfferWatchAdScript::WatchAdButton);
    f.Operation("CloseButton", this, &OfferWatchAdScript::CloseButton);
}

} // namespace monetization
