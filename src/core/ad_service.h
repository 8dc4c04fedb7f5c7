#pragma once

namespace core {

/// What the play scene asks of its ad service. The service lives in the monetization subsystem; the
/// level-end panels and the pause popup reach it through `Managers::Ads()` without depending on it.
class AdService {
public:
    virtual ~AdService() = default;

    /// True while the network's shared rewarded-video object holds a loaded video.
    virtual bool IsRewardedAdLoaded() const = 0;
    /// Shows the rewarded video when allowed and loaded; a reward earned from it credits 10 coins.
    virtual void ShowRewardedAd() = 0;
    /// Subscribes the service to the shared rewarded-video object once more and starts a load.
    virtual void Request_RewardedAd() = 0;
    /// Shows the loaded interstitial when allowed, then requests the next one.
    virtual void ShowInterstitialAds() = 0;
    /// Drops the loaded interstitial, for the next-level buttons that show none.
    virtual void DestroyInterstitialAd() = 0;
};

} // namespace core
