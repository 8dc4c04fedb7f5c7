/*
 * Runs the coin store in both the "Menu" and the "Game" scene. The selected product is not a
 * member but a number in the preference store: the product buttons write it, Update() draws the
 * marker from it every frame, and BuyButton() reads it to choose the purchase. The active scene's
 * name decides where the purchase service and the click sound come from and what closing the store
 * restores. The two product panels are shown in turn by the arrow buttons.
 */
#include "menu/store/main_menu_store_canvas_script.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/purchase_service.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/scene.h"

#include <string>

namespace store {

namespace {

// Products are numbered 1 to 6, and 0 means no selection. The marker array, the product buttons
// and the switch in BuyButton() share this numbering and have to change together.
constexpr int kMarkerCount = 6;

// The menu registry publishes the purchase service beside it on "Managers"; the store takes it from
// there so that it builds without the menu's registry.
core::PurchaseService* MenuPurchaseService() {
    // Searched anew on each call, so no pointer is kept from an earlier scene. The caller gets a
    // borrowed pointer, because the component stays owned by its object.
    platform::GameObject* managers = platform::FindObject("Managers");
    if (!managers) return nullptr;
    // The cast tests each component for the interface, and the first one that implements it is
    // returned. No concrete purchase class has to be named here.
    for (const auto& c : managers->components())
        if (auto* service = dynamic_cast<core::PurchaseService*>(c.get())) return service;
    return nullptr;
}

} // namespace

// Prepares the store for display: product 1 is selected again, the coin total is refreshed, and
// the arrows are matched to the visible panel.
void MainMenuStoreCanvasScript::StartFunctions() {
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::StoreMarker, 1);
    if (coinValueText) coinValueText->text = std::to_string(prefs.GetInt(core::keys::TotalCoin));
    platform::GameObject* first = storeFirstPanel.Get();
    platform::GameObject* second = storeSecondPanel.Get();
    bool firstShown = first && first->activeSelf();
    bool secondShown = second && second->activeSelf();
    // With the first panel visible, left is disabled and right enabled; with only the second
    // visible it is the reverse. If neither is active the arrows keep their state, since there is
    // nothing to match.
    if (firstShown || secondShown) {
        if (leftButton) leftButton->interactable = !firstShown;
        if (rightButton) rightButton->interactable = firstShown;
    }
}

void MainMenuStoreCanvasScript::Update() {
    int marker = platform::GetPrefs().GetInt(core::keys::StoreMarker);
    // A number outside 0 to 6 leaves the markers and the buy button as they were.
    if (marker < 0 || marker > kMarkerCount) return;
    // Array order is product order: index i belongs to product i + 1, so a stored 3 lights index
    // 2, the 100-gold marker.
    const platform::Ref<platform::GameObject>* markers[kMarkerCount] = {&noAdMarkerImage,    &gold50MarkerImage,
                                                                        &gold100MarkerImage, &gold250MarkerImage,
                                                                        &gold500MarkerImage, &gold750MarkerImage};
    // SetActive() is called only where the state differs, so a frame without a new selection
    // touches no marker. A selection of 0 matches no index and hides them all.
    for (int i = 0; i < kMarkerCount; ++i)
        if (platform::GameObject* m = markers[i]->Get(); m && m->activeSelf() != (marker == i + 1))
            m->SetActive(marker == i + 1);
    if (buyButton) buyButton->interactable = marker != 0;
}

// Only stores the number; the marker on screen follows at the next Update().
void MainMenuStoreCanvasScript::SetMarker(int value) { platform::GetPrefs().SetInt(core::keys::StoreMarker, value); }
void MainMenuStoreCanvasScript::NoAdButton() { SetMarker(1); }
void MainMenuStoreCanvasScript::Gold50Button() { SetMarker(2); }
void MainMenuStoreCanvasScript::Gold100Button() { SetMarker(3); }
void MainMenuStoreCanvasScript::Gold250Button() { SetMarker(4); }
void MainMenuStoreCanvasScript::Gold500Button() { SetMarker(5); }
void MainMenuStoreCanvasScript::Gold750Button() { SetMarker(6); }

// Buys the product whose number is stored at the moment of the press. In a scene with another
// name, or when the scene has no purchase service, the press does nothing.
void MainMenuStoreCanvasScript::BuyButton() {
    std::string_view scene = platform::SceneManager::GetActiveSceneName();
    core::PurchaseService* service = nullptr;
    if (scene == "Menu")
        service = MenuPurchaseService();
    else if (scene == "Game")
        service = core::Managers::Iap();
    if (!service) return;
    // Same numbering as the marker array. Zero and unknown numbers fall to the default and buy
    // nothing.
    switch (platform::GetPrefs().GetInt(core::keys::StoreMarker)) {
    case 1: service->BuyRemoveAds(); break;
    case 2: service->BuyCoin50(); break;
    case 3: service->BuyCoin100(); break;
    case 4: service->BuyCoin250(); break;
    case 5: service->BuyCoin500(); break;
    case 6: service->BuyCoin750(); break;
    default: break;
    }
}

void MainMenuStoreCanvasScript::Click() {
    std::string_view scene = platform::SceneManager::GetActiveSceneName();
    // In the game the click uses the audio service's own source and its current volume. The menu
    // uses the source and clip wired to this component.
    if (scene == "Game") {
        core::AudioManager* audio = core::Managers::Audio();
        if (audio && audio->source) audio->PlayCoinSource(audio->button, audio->source->volume);
    } else if (scene == "Menu" && menuClickSource && menuClickClip &&
               platform::GetPrefs().GetInt(core::keys::Sounds) != 0) {
        // The sound setting doubles as the volume: 1 plays at full volume, and 0 has already been
        // excluded by the condition above.
        menuClickSource->PlayOneShot(menuClickClip,
                                     static_cast<float>(platform::GetPrefs().GetInt(core::keys::Sounds)));
    }
}

// Shows the first panel and disables this arrow, leaving only the way to the second one;
// RightButton() is the exact mirror. The state set here is the one StartFunctions() derives from
// the visible panel.
void MainMenuStoreCanvasScript::LeftButton() {
    Click();
    if (leftButton) leftButton->interactable = false;
    if (rightButton) rightButton->interactable = true;
    if (storeSecondPanel) storeSecondPanel->SetActive(false);
    if (storeFirstPanel) storeFirstPanel->SetActive(true);
}

void MainMenuStoreCanvasScript::RightButton() {
    Click();
    if (leftButton) leftButton->interactable = true;
    if (rightButton) rightButton->interactable = false;
    if (storeSecondPanel) storeSecondPanel->SetActive(true);
    if (storeFirstPanel) storeFirstPanel->SetActive(false);
}

// The selection goes back to product 1 before the scene is considered, so this happens wherever
// the store is closed.
void MainMenuStoreCanvasScript::CloseButton() {
    SetMarker(1);
    std::string_view scene = platform::SceneManager::GetActiveSceneName();
    if (scene == "Menu") {
        Click();
        if (mainMenu) mainMenu->SetActive(true);
        if (store) store->SetActive(false);
    } else if (scene == "Game") {
        // Closing in the game hides the store, brings back the in-game interface and marks the
        // game as active again. Each step is checked separately, so a missing panel or popup
        // service does not stop the game from resuming.
        core::PopupManager* popup = core::Managers::Popup();
        if (popup && popup->coinStorePanel) popup->coinStorePanel->SetActive(false);
        if (popup && popup->inGameUI) popup->inGameUI->SetActive(true);
        if (core::GameManager* game = core::Managers::Game()) game->isGameActive = true;
    }
}

// Lists the scene references and the button handlers by name. StartFunctions() is not among the
// operations, so it has to be called from code.
void MainMenuStoreCanvasScript::fields(platform::Fields& f) {
    f.Field("storeFirstPanel", storeFirstPanel);
    f.Field("storeSecondPanel", storeSecondPanel);
    f.Field("leftButton", leftButton);
    f.Field("rightButton", rightButton);
    f.Field("buyButton", buyButton);
    f.Field("coinValueText", coinValueText);
    f.Field("noAdMarkerImage", noAdMarkerImage);
    f.Field("gold50MarkerImage", gold50MarkerImage);
    f.Field("gold100MarkerImage", gold100MarkerImage);
    f.Field("gold250MarkerImage", gold250MarkerImage);
    f.Field("gold500MarkerImage", gold500MarkerImage);
    f.Field("gold750MarkerImage", gold750MarkerImage);
    f.Field("mainMenu", mainMenu);
    f.Field("store", store);
    f.Field("menuClickSource", menuClickSource);
    f.Field("menuClickClip", menuClickClip);
    f.Operation("NoAdButton", this, &MainMenuStoreCanvasScript::NoAdButton);
    f.Operation("Gold50Button", this, &MainMenuStoreCanvasScript::Gold50Button);
    f.Operation("Gold100Button", this, &MainMenuStoreCanvasScript::Gold100Button);
    f.Operation("Gold250Button", this, &MainMenuStoreCanvasScript::Gold250Button);
    f.Operation("Gold500Button", this, &MainMenuStoreCanvasScript::Gold500Button);
    f.Operation("Gold750Button", this, &MainMenuStoreCanvasScript::Gold750Button);
    f.Operation("BuyButton", this, &MainMenuStoreCanvasScript::BuyButton);
    f.Operation("LeftButton", this, &MainMenuStoreCanvasScript::LeftButton);
    f.Operation("RightButton", this, &MainMenuStoreCanvasScript::RightButton);
    f.Operation("CloseButton", this, &MainMenuStoreCanvasScript::CloseButton);
}

} // namespace store
