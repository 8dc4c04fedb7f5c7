/*
 * Runs the main menu: each showing refreshes the texts, hides the ad removal button once ads are
 * removed and counts towards a review request, while Start asks the ad service for its ads and may
 * show the daily reward instead of the menu. Most button handlers play a click and then swap
 * panels of the UI service or call an ad or purchase operation by name. The balance, the chosen
 * world and the counters live in the preferences, which the level list reads too. The review
 * request is a coroutine that polls for its callbacks, and OnDisable drops the client and info it
 * uses.
 */
#include "menu/main_menu_canvas_script.h"

#include "core/state/pref_keys.h"
#include "menu/language_rule.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "menu/service_call.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"

#include <string>

namespace menu {

void MainMenuCanvasScript::OnEnable() {
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::TutorialS, 1);
    // Writing the balance back unchanged makes sure the key exists from the first showing on.
    prefs.SetInt(core::keys::TotalCoin, prefs.GetInt(core::keys::TotalCoin));

    const bool tr = IsTurkish();
    if (DesertArenaText) DesertArenaText->text = tr ? "ŞEKER DÜNYASI" : "CANDY LAND";
    if (ComingSoonText) ComingSoonText->text = tr ? "ÇOK YAKINDA" : "COMING SOON";
    if (SecondComingSoonText) SecondComingSoonText->text = "Brisko:Collect";
    if (LoadingText) LoadingText->text = tr ? "YÜKLENIYOR....." : "LOADING.....";

    // The presence of the key alone counts, whatever its value; Start uses the same test for the
    // banner.
    if (prefs.HasKey(core::keys::RemoveAds) && removeAdsButton) {
        removeAdsButton->interactable = false;
        removeAdsButton->gameObject().SetActive(false);
    }

    // A count outside 0 … kReviewEvery is not one this menu wrote: it starts again.
    const int count = prefs.GetInt(core::keys::AppCount);
    if (!prefs.HasKey(core::keys::AppCount) || count < 0 || count >= kReviewEvery)
        prefs.SetInt(core::keys::AppCount, 0);
    // Starting from 0, showings store 1, then 2; the third reaches 3, starts the request and
    // stores 0, so the one after it counts as 1 again.
    prefs.SetInt(core::keys::AppCount, prefs.GetInt(core::keys::AppCount) + 1);
    if (prefs.GetInt(core::keys::AppCount) == kReviewEvery) {
        StartCoroutine(ReviewSequence());
        prefs.SetInt(core::keys::AppCount, 0);
    }
}

void MainMenuCanvasScript::Start() {
    platform::Prefs& prefs = platform::GetPrefs();
    // Removing ads stops only the banner request; the rewarded ad is requested in either case,
    // since WatchAdButton still offers it.
    if (!prefs.HasKey(core::keys::RemoveAds)) CallServiceOperation(MainSceneManager::Ad(), "Request_BannerAd");
    CallServiceOperation(MainSceneManager::Ad(), "Request_RewardedAd");
    // The popup replaces the main menu only when the flag exists and is exactly 1.
    if (prefs.HasKey(core::keys::IsDailyRewardClaimable) && prefs.GetInt(core::keys::IsDailyRewardClaimable) == 1) {
        if (MainSceneUIManager* ui = MainSceneManager::UI()) {
            SetPanel(ui->mainMenu, false);
            SetPanel(ui->dailyRewardPopup, true);
        }
    }
}

void MainMenuCanvasScript::Update() {
    if (totalCoinText) totalCoinText->text = std::to_string(platform::GetPrefs().GetInt(core::keys::TotalCoin));
}

void MainMenuCanvasScript::OnDisable() {
    // The sequence ended with the object; a client dropped now never calls back into it.
    _reviewClient.reset();
    _playReviewInfo.reset();
}

// Requests a review flow, waits for the answer frame by frame, then launches the flow and waits
// for its end. A failed request ends the sequence without a retry, so the next attempt comes three
// showings later.
platform::Task MainMenuCanvasScript::ReviewSequence() {
    if (!platform::GetServices().review) {
        platform::LogInfo("menu", "no review service; review request skipped");
        co_return;
    }
    struct Progress {
        bool requested = false;
        bool launched = false;
        platform::ReviewErrorCode error = platform::ReviewErrorCode::NoError;
        std::shared_ptr<platform::ReviewInfo> info;
    };
    // The callbacks hold this state by shared pointer, so a late answer still writes into live
    // memory after the coroutine is gone.
    auto progress = std::make_shared<Progress>();
    _reviewClient = platform::GetReview().CreateReviewClient();
    _reviewClient->RequestReviewFlow(
        [progress](platform::ReviewErrorCode error, std::shared_ptr<platform::ReviewInfo> info) {
            progress->error = error;
            progress->info = std::move(info);
            progress->requested = true;
        });
    while (!progress->requested) co_await platform::NextFrame{};
    // The launch needs an answer without error, its info, and a client that OnDisable has not
    // dropped.
    if (progress->error != platform::ReviewErrorCode::NoError || !progress->info || !_reviewClient) co_return;
    _playReviewInfo = progress->info;
    // The result code of the launch is ignored, so a launch reported as failed ends the wait as
    // well.
    _reviewClient->LaunchReviewFlow(_playReviewInfo,
                                    [progress](platform::ReviewErrorCode) { progress->launched = true; });
    while (!progress->launched) co_await platform::NextFrame{};
    _playReviewInfo.reset();
}

void MainMenuCanvasScript::OpenWorldList(int world) {
    PlayButtonClick();
    // The world is stored before the list is shown, because the list reads it when it is enabled;
    // in the other order it would build the buttons of the previous choice.
    platform::GetPrefs().SetInt(core::keys::World, world);
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        SetPanel(ui->mainMenu, false);
        SetPanel(ui->levelSelection, true);
    }
}

void MainMenuCanvasScript::WorldOneLevelSelectionButton() { OpenWorldList(1); }
void MainMenuCanvasScript::WorldTwoLevelSelectionButton() { OpenWorldList(2); }

void MainMenuCanvasScript::SettingsButton() {
    PlayButtonClick();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        SetPanel(ui->mainMenu, false);
        SetPanel(ui->settingsMenu, true);
    }
}

void MainMenuCanvasScript::LeftButton() { PlayButtonClick(); }
void MainMenuCanvasScript::RightButton() { PlayButtonClick(); }

void MainMenuCanvasScript::BuyCoinButton() {
    PlayButtonClick();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        SetPanel(ui->store, true);
        SetPanel(ui->mainMenu, false);
    }
}

void MainMenuCanvasScript::StoreButton() {}

void MainMenuCanvasScript::ExitButton() {
    // Unlike the settings and the store, the exit popup leaves the main menu panel active.
    if (MainSceneUIManager* ui = MainSceneManager::UI()) SetPanel(ui->exitGame, true);
}

void MainMenuCanvasScript::YoutubeButton() {
    PlayButtonClick();
    if (videoChannelUrl.empty()) {
        platform::LogWarning("menu", "no video channel link configured");
        return;
    }
    platform::GetApp().OpenURL(videoChannelUrl);
}

void MainMenuCanvasScript::NoAdButton() {
    PlayButtonClick();
    // The purchase service is held only as a base component, so the operation is picked by a
    // string that has to match the service's own name for it.
    CallServiceOperation(MainSceneManager::IAP(), "BuyRemoveAds");
}

void MainMenuCanvasScript::WatchAdButton() {
    PlayButtonClick();
    CallServiceOperation(MainSceneManager::Ad(), "ShowRewardedAd");
}

void MainMenuCanvasScript::fields(platform::Fields& f) {
    f.Field("totalCoinText", totalCoinText);
    f.Field("removeAdsButton", removeAdsButton);
    f.Field("LoadingText", LoadingText);
    f.Field("ComingSoonText", ComingSoonText);
    f.Field("SecondComingSoonText", SecondComingSoonText);
    f.Field("DesertArenaText", DesertArenaText);
    f.Field("videoChannelUrl", videoChannelUrl);
    f.Operation("WorldOneLevelSelectionButton", this, &MainMenuCanvasScript::WorldOneLevelSelectionButton);
    f.Operation("WorldTwoLevelSelectionButton", this, &MainMenuCanvasScript::WorldTwoLevelSelectionButton);
    f.Operation("SettingsButton", this, &MainMenuCanvasScript::SettingsButton);
    f.Operation("LeftButton", this, &MainMenuCanvasScript::LeftButton);
    f.Operation("RightButton", this, &MainMenuCanvasScript::RightButton);
    f.Operation("BuyCoinButton", this, &MainMenuCanvasScript::BuyCoinButton);
    f.Operation("StoreButton", this, &MainMenuCanvasScript::StoreButton);
    f.Operation("ExitButton", this, &MainMenuCanvasScript::ExitButton);
    f.Operation("YoutubeButton", this, &MainMenuCanvasScript::YoutubeButton);
    f.Operation("NoAdButton", this, &MainMenuCanvasScript::NoAdButton);
    f.Operation("WatchAdButton", this, &MainMenuCanvasScript::WatchAdButton);
}

} // namespace menu
