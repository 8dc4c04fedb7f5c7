/*
 * Handles the two answers to the offer of help. Accepting swaps the offer for the boosts panel and
 * leaves play held; refusing resumes play, resets the death count and brings the in-game display
 * back.
 */
#include "monetization/boost_offer_script.h"

#include "core/game_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/state/language.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace monetization {

// Picking the text on each enable lets a changed language show the next time the panel opens.
void BoostOfferScript::OnEnable() {
    if (boostOfferText) boostOfferText->text = core::PickText("Do you need help?", "Yardım ister misin?");
}

void BoostOfferScript::AcceptOfferButton() {
    // Play stays held and "PlayerDeadCounter" stays at 3: closing the panel brings the offer back.
    if (core::PopupManager* popup = core::Managers::Popup()) {
        if (popup->boostsPopup) popup->boostsPopup->SetActive(true);
        if (popup->boostOfferPanel) popup->boostOfferPanel->SetActive(false);
    }
}

void BoostOfferScript::RejectOfferButton() {
    // Resuming play and resetting the count come before the popup lookup and do not depend on it;
    // a missing popup manager only leaves the panels unchanged.
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = true;
    platform::GetPrefs().SetInt(core::keys::PlayerDeadCounter, 0);
    if (core::PopupManager* popup = core::Managers::Popup()) {
        if (popup->inGameUI) popup->inGameUI->SetActive(true);
        if (popup->boostOfferPanel) popup->boostOfferPanel->SetActive(false);
    }
}

void BoostOfferScript::fields(platform::Fields& f) {
    f.Field("boostOfferText", boostOfferText);
    f.Operation("AcceptOfferButton", this, &BoostOfferScript::AcceptOfferButton);
    f.Operation("RejectOfferButton", this, &BoostOfferScript::RejectOfferButton);
}

} // namespace monetization
