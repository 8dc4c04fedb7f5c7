#pragma once

#include "platform/service_event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What an ad request asks for; built with `AdRequestBuilder`.
struct AdRequest {
    /// Devices that receive test ads: 32 upper-case hexadecimal digits each, in the order added.
    std::vector<std::string> testDevices;
};

class AdRequestBuilder {
public:
    /// Registers one test device; may be called any number of times.
    AdRequestBuilder& AddTestDevice(std::string deviceId) {
        request_.testDevices.push_back(std::move(deviceId));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

/// What the network pays for a rewarded video; the game does not look at it.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// Size of a banner in density-independent units.
struct AdSize {
    int widthDp = 0;  ///< ignored when `isFullWidth`
    int heightDp = 0; ///< ignored when `isFullWidth`
    /// The screen's whole width, at a height the network picks for the device.
    bool isFullWidth = false;

    static AdSize FullWidth() { return {0, 0, true}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

/// Events every kind of ad has. They are raised on the main loop; a handler may run after the
/// component that added it is gone (see each kind), so handlers should capture a `Ref`, not `this`.
struct AdEvents {
    ServiceEvent<> OnAdLoaded;
    /// Data: the network's message, for the log.
    ServiceEvent<const std::string&> OnAdFailedToLoad;
    /// The ad covers the screen (banner: opens its target).
    ServiceEvent<> OnAdOpening;
    ServiceEvent<> OnAdClosed;
    /// The user leaves the game through the ad.
    ServiceEvent<> OnAdLeavingApplication;
};

/// The network's single rewarded-video object, shared by the whole process. Handlers are never
/// removed by the game: they accumulate and keep running, in every later scene, on every event.
class RewardedVideoAd : public AdEvents {
public:
    virtual ~RewardedVideoAd() = default;

    /// The video starts playing (after OnAdOpening).
    ServiceEvent<> OnAdStarted;
    /// The video ran to its end; raised before OnAdClosed.
    ServiceEvent<const AdReward&> OnAdRewarded;

    /// Starts loading a video for `adUnitId`; the outcome arrives as OnAdLoaded or OnAdFailedToLoad.
    /// Ignored while another load is under way or a video is loaded or showing.
    virtual void LoadAd(const AdRequest& request, std::string_view adUnitId) = 0;
    /// True while a loaded video waits to be shown.
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded video; does nothing when none is loaded. Returns at once.
    virtual void Show() = 0;
};

/// A full-screen ad, made per request. The component that created it owns it and calls `Destroy`
/// before it makes the next. An interstitial being shown still reports its opening and closing
/// after `Destroy`; a destroyed one reports nothing else.
class InterstitialAd : public AdEvents {
public:
    virtual ~InterstitialAd() = default;

    /// Starts loading; the outcome arrives as OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the loaded ad over everything; does nothing when none is loaded. Returns at once.
    virtual void Show() = 0;
    /// Drops the ad; later calls on this object do nothing.
    virtual void Destroy() = 0;
};

/// A banner along an edge of the screen, owned by the component that created it.
class BannerView : public AdEvents {
public:
    virtual ~BannerView() = default;

    /// Starts loading; a loaded banner is displayed unless hidden.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Removes the banner; later calls on this object do nothing.
    virtual void Destroy() = 0;
};

/// The mobile ad network's client.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// The process-wide rewarded-video object; the reference stays valid until the program ends.
    virtual RewardedVideoAd& GetRewardedVideoAd() = 0;
    /// A new interstitial for `adUnitId`; never null. The network keeps it alive while it is shown.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitialAd(std::string_view adUnitId) = 0;
    /// A new banner for `adUnitId`; never null; nothing is displayed before `LoadAd`.
    virtual std::shared_ptr<BannerView> CreateBannerView(std::string_view adUnitId, AdSize size,
                                                         AdPosition position) = 0;
};

AdNetwork& GetAdNetwork();

} // namespace platform
