#pragma once

#include "core/ad_service.h"
#include "monetization/ad_scene_hooks.h"
#include "platform/ads.h"
#include "platform/component.h"

#include <memory>
#include <string>

namespace monetization {

/// The play scene's ad service, shared by `AdsManager` and `Rewardads`, which differ only in who
/// publishes them. The rewarded-video object is the network's, shared by the whole process: every
/// `Request_RewardedAd` subscribes six more handlers, which hold the service's `Kept` state rather
/// than the component and are removed when the service is destroyed with its scene.
class PlayAdService : public platform::Component, public core::AdService {
public:
    /// What the shared object's handlers keep of the service.
    using Kept = ads::RewardedState;

    PlayAdService() = default;
    PlayAdService(const PlayAdService& other);

    bool isRewardAdWatched = false;
    int coin = 0;
    /// "RemoveAds" was present when the service was created; never refreshed.
    bool isAdsRemoved = false;
    platform::RewardedVideoAd* rewardedAd = nullptr;
    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::BannerView> bannerViewTop;
    bool isSound = false;
    bool Musicvalue = false;
    std::string adUnitRewardedAdIdAndroid;
    std::string adUnitInterstitialAdIdAndroid;
    std::string adUnitBannerAdIdAndroid;

    bool cullet() const { return kept_->cullet; }

    void SetBuildType();
    void Request_RewardedAd() override;
    void Request_InterstitialAd();
    /// Loads a full-width banner at the bottom; the caller decides whether ads are removed.
    void Request_BannerAd();
    void ShowInterstitialAds() override;
    void ShowRewardedAd() override;
    /// The reward credit as a plain operation; nothing calls it.
    void GiveCoinsRewarded();
    bool IsRewardedAdLoaded() const override;
    void DestroyInterstitialAd() override;

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RewardedAdChoice() {}

    std::shared_ptr<Kept> kept_ = std::make_shared<Kept>();
    ads::RewardedHandlers rewardedHandlers_;
};

} // namespace monetization
