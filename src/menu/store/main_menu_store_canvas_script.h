#pragma once

#include "platform/component.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace store {

/// The coin store screen: two pages of six products, a buy button and the balance. In "Menu" it is
/// the panel `store`; in "Game" the popup `coinStorePanel`. The selection lives in "StoreMarker".
class MainMenuStoreCanvasScript final : public platform::Component {
    DORVEL_COMPONENT(MainMenuStoreCanvasScript)
public:
    platform::Ref<platform::GameObject> storeFirstPanel;
    platform::Ref<platform::GameObject> storeSecondPanel;
    platform::Ref<platform::Button> leftButton;
    platform::Ref<platform::Button> rightButton;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Text> coinValueText;
    platform::Ref<platform::GameObject> noAdMarkerImage;
    platform::Ref<platform::GameObject> gold50MarkerImage;
    platform::Ref<platform::GameObject> gold100MarkerImage;
    platform::Ref<platform::GameObject> gold250MarkerImage;
    platform::Ref<platform::GameObject> gold500MarkerImage;
    platform::Ref<platform::GameObject> gold750MarkerImage;
    // Menu side, set by the menu scene: the screens the close button swaps and the click's source.
    platform::Ref<platform::GameObject> mainMenu;
    platform::Ref<platform::GameObject> store;
    platform::Ref<platform::AudioSource> menuClickSource;
    const platform::AudioClip* menuClickClip = nullptr;

    void NoAdButton();
    void Gold50Button();
    void Gold100Button();
    void Gold250Button();
    void Gold500Button();
    void Gold750Button();
    void BuyButton();
    void LeftButton();
    void RightButton();
    void CloseButton();

    void fields(platform::Fields& f) override;

protected:
    void Start() override { StartFunctions(); }
    void Update() override;

private:
    void StartFunctions();
    void Click();
    void SetMarker(int value);
};

} // namespace store
