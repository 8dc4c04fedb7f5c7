#pragma once

#include "platform/component.h"
#include "platform/review.h"
#include "platform/ui.h"

#include <memory>
#include <string>

namespace menu {

/// The main menu: the balance, the ways to the worlds, the settings and the store, the ad removal,
/// a rewarded ad, the maker's links, a review request every third showing, and the daily reward
/// popup when one is due.
class MainMenuCanvasScript final : public platform::Component {
    DORVEL_COMPONENT(MainMenuCanvasScript)
public:
    std::shared_ptr<platform::ReviewClient> _reviewClient;
    std::shared_ptr<platform::ReviewInfo> _playReviewInfo;
    platform::Ref<platform::Text> totalCoinText;
    platform::Ref<platform::Button> removeAdsButton;
    platform::Ref<platform::Text> LoadingText;
    platform::Ref<platform::Text> ComingSoonText;
    platform::Ref<platform::Text> SecondComingSoonText;
    platform::Ref<platform::Text> DesertArenaText;
    /// The maker's video channel; a deployment setting given by the scene.
    std::string videoChannelUrl;

    static constexpr int kReviewEvery = 3;

    void WorldOneLevelSelectionButton();
    void WorldTwoLevelSelectionButton();
    void SettingsButton();
    void LeftButton();
    void RightButton();
    void BuyCoinButton();
    void StoreButton();
    void ExitButton();
    void YoutubeButton();
    void NoAdButton();
    void WatchAdButton();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OpenWorldList(int world);
    platform::Task ReviewSequence();
};

} // namespace menu
