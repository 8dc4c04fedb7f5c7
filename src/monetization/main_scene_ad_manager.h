#pragma once

#include "monetization/ad_scene_hooks.h"
#include "platform/ads.h"
#include "platform/component.h"
#include "platform/ui.h"

#include <memory>
#include <string>

namespace monetization {

/// The menu's ad service, published by `MainSceneManager` under `Ad`: the rewarded video always, the
/// interstitial (never shown) and a 320 × 32 banner at the bottom unless ads were removed. Its
/// watch-ad button lights up while a video is loaded. The menu calls `Request_BannerAd`,
/// `Request_RewardedAd` and `ShowRewardedAd` by name.
class MainSceneAdManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneAdManager)
public:
    /// What the shared rewarded object's handlers keep of the service (see PlayAdService).
    using Kept = ads::RewardedState;

    MainSceneAdManager() = default;
    MainSceneAdManager(const MainSceneAdManager& other);

    bool isRewardAdWatched = false;
    bool isAdsRemoved = false;
    platform::RewardedVideoAd* rewardedAd = nullptr;
    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::BannerView> bannerViewTop;
    /// The menu's watch-ad button; its animator flag "isactive" follows it.
    platform::Ref<platform::Button> rewrdBtn;
    std::string adUnitRewardedAdIdAndroid;
    std::string adUnitInterstitialAdIdAndroid;
    std::string adUnitBannerAdIdAndroid;

    bool cullet() const { return kept_->cullet; }

    void SetBuildType();
    void Request_RewardedAd();
    void Request_InterstitialAd();
    void Request_BannerAd();
    void ShowInterstitialAds();
    void ShowRewardedAd();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Kept> kept_ = std::make_shared<Kept>();
    ads::RewardedHandlers rewardedHandlers_;
};

} // namespace monetization
