/*
 * Fills the pause popup each time it is enabled and carries out its buttons. The three buttons
 * that leave the popup set isGameActive back to true before they swap panels or load "Menu". Which
 * menu screen follows is passed through the BackFromGame preference: opening the popup stores the
 * current level's world there, and the exit button overwrites it with 0, so the two ways to "Menu"
 * differ only in that value.
 */
#include "hud/pause_popup_script.h"

#include "core/ad_service.h"
#include "core/game_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/state/language.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/scene.h"

#include <cstddef>

namespace hud {

namespace {

void SetText(const platform::Ref<platform::Text>& label, const char* english, const char* turkish) {
    if (label) label->text = core::PickText(english, turkish);
}

// Lifts the hold on play. Without a GameManager there is nothing to release, and the calling
// button simply goes on.
void Resume() {
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = true;
}

} // namespace

void PausePopupScript::OnEnable() {
    platform::Prefs& prefs = platform::GetPrefs();
    // Each link may be missing: with no LevelManager, no template for the stored level or no
    // LevelCompleteScript on it, BackFromGame keeps its old value. For a level of world 2 it
    // becomes 2, and LevelMenuSystem's Start then opens arena 2.
    if (core::LevelManager* level = core::Managers::Level())
        if (platform::GameObject* t =
                level->LevelTemplate(prefs.GetInt(core::keys::CurrentLevel), "the menu is not told its world"))
            if (auto* script = t->GetComponent<core::LevelCompleteScript>())
                prefs.SetInt(core::keys::BackFromGame, script->worldValue);
    SetText(exitButtonText, "EXIT", "ÇIKIŞ");
    SetText(continueButtonText, "CONTINUE", "DEVAM");
    SetText(backToLevelSelectionButtonText, "SELECT LEVEL", "BÖLÜM SEÇ");
    SetText(RewardCoinText, "WATCH ADS & EARN GOLD!", "REKLAM iZLE & ALTIN KAZAN!");
    SetText(RewardCoinCountText, "10 GOLD", "10 ALTIN");
    SetText(RewardCoinWatchText, "WATCH", "iZLE");
    // Decided as the popup opens only: a video that finishes loading later is not offered.
    core::AdService* ads = core::Managers::Ads();
    if (AdsObject) AdsObject->SetActive(ads && ads->IsRewardedAdLoaded());
}

void PausePopupScript::ContinueButton() {
    Resume();
    if (core::PopupManager* popup = core::Managers::Popup()) {
        if (popup->inGameUI) popup->inGameUI->SetActive(true);
        if (popup->pausePopup) popup->pausePopup->SetActive(false);
    }
}

void PausePopupScript::CloseButton() {
    Resume();
    // Replaces the world that OnEnable stored. It has to be written before the load, since the
    // menu reads the key in its Start.
    platform::GetPrefs().SetInt(core::keys::BackFromGame, 0);
    platform::SceneManager::LoadScene("Menu");
}

// Writes no preference of its own: it relies on the world OnEnable left in BackFromGame.
void PausePopupScript::BackToMenuButton() {
    Resume();
    platform::SceneManager::LoadScene("Menu");
}

void PausePopupScript::WatchAdsBtn() {
    if (core::AdService* ads = core::Managers::Ads()) ads->ShowRewardedAd();
}

void PausePopupScript::CloseADsBtn() {
    if (AdsObject) AdsObject->SetActive(false);
}

void PausePopupScript::fields(platform::Fields& f) {
    f.Field("exitButtonText", exitButtonText);
    f.Field("continueButtonText", continueButtonText);
    f.Field("backToLevelSelectionButtonText", backToLevelSelectionButtonText);
    f.Field("RewardCoinText", RewardCoinText);
    f.Field("RewardCoinCountText", RewardCoinCountText);
    f.Field("RewardCoinWatchText", RewardCoinWatchText);
    f.Field("AdsObject", AdsObject);
    f.Operation("ContinueButton", this, &PausePopupScript::ContinueButton);
    f.Operation("CloseButton", this, &PausePopupScript::CloseButton);
    f.Operation("BackToMenuButton", this, &PausePopupScript::BackToMenuButton);
    f.Operation("WatchAdsBtn", this, &PausePopupScript::WatchAdsBtn);
    f.Operation("CloseADsBtn", this, &PausePopupScript::CloseADsBtn);
}

} // namespace hud
