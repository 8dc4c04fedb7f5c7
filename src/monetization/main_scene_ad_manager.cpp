/*
 * Loads one rewarded video and, unless the RemoveAds preference exists, an interstitial and a
 * banner as soon as the component wakes. Awake fills in the unit ids first because each request
 * reads them. The rewarded object belongs to the network and is only borrowed through a raw
 * pointer, while the interstitial and the banner are held by shared pointers and replaced on every
 * request. Without an ad network the requests return early and leave the pointers as they were,
 * possibly null, so code that uses them has to test them.
 */
#include "monetization/main_scene_ad_manager.h"

#include "core/state/pref_keys.h"
#include "monetization/ad_scene_hooks.h"
#include "monetization/ad_settings.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace monetization {

namespace {
constexpr int kBannerWidthDp = 320;
constexpr int kBannerHeightDp = 32;
} // namespace

// Copies the settings and gives the copy a Kept of its own, so a flag raised through one service
// does not show in the other. The ad pointers and the handler subscriptions are not copied: the
// new object starts without ads until it makes its own requests.
MainSceneAdManager::MainSceneAdManager(const MainSceneAdManager& other)
    : Component(other), isRewardAdWatched(other.isRewardAdWatched), isAdsRemoved(other.isAdsRemoved),
      rewrdBtn(other.rewrdBtn), adUnitRewardedAdIdAndroid(other.adUnitRewardedAdIdAndroid),
      adUnitInterstitialAdIdAndroid(other.adUnitInterstitialAdIdAndroid),
      adUnitBannerAdIdAndroid(other.adUnitBannerAdIdAndroid), kept_(std::make_shared<Kept>(*other.kept_)) {}

void MainSceneAdManager::Awake() {
    SetBuildType();
    Request_RewardedAd();
    // The key's presence decides, not its value, so a stored 0 also counts as removed. The
    // preference is read only here; a key written later is not noticed by this component.
    isAdsRemoved = platform::GetPrefs().HasKey(core::keys::RemoveAds);
    if (!isAdsRemoved) {
        Request_InterstitialAd();
        Request_BannerAd();
    }
}

// The rewarded object outlives this component, so handlers left on it would keep running for a
// scene that is gone.
void MainSceneAdManager::OnDestroy() { rewardedHandlers_.RemoveAll(); }

// Polls the ad each frame rather than following its load events, so the button also goes dark
// again once the video is no longer loaded. A null ad counts as not loaded.
void MainSceneAdManager::Update() {
    platform::Button* button = rewrdBtn.Get();
    if (!button) return;
    bool isLoaded = rewardedAd && rewardedAd->IsLoaded();
    button->interactable = isLoaded;
    if (auto* animator = button->GetComponent<platform::Animator>()) animator->SetBool("isactive", isLoaded);
}

void MainSceneAdManager::SetBuildType() {
    const AdSettings& settings = GetAdSettings();
    adUnitRewardedAdIdAndroid = settings.rewardedAdUnit;
    adUnitInterstitialAdIdAndroid = settings.interstitialAdUnit;
    adUnitBannerAdIdAndroid = settings.bannerAdUnit;
    // The rewarded handlers are given kept_ and not the component, so the id has to be stored
    // there as well; changing only the member would leave them with the old one.
    kept_->adUnitRewardedAdIdAndroid = adUnitRewardedAdIdAndroid;
}

void MainSceneAdManager::Request_RewardedAd() {
    platform::AdNetwork* network = ads::Network();
    if (!network) return;
    rewardedAd = &network->GetRewardedVideoAd();
    // Subscribing comes before LoadAd so that no event of this load is missed. Each call adds a
    // further set of handlers to the same object.
    rewardedHandlers_.Add(*rewardedAd, kept_, ads::RewardedScene::Menu);
    rewardedAd->LoadAd(ads::RequestWithTestDevices({1, 2, 3, 4, 5}), adUnitRewardedAdIdAndroid);
}

void MainSceneAdManager::Request_InterstitialAd() {
    platform::AdNetwork* network = ads::Network();
    if (!network) return;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = network->CreateInterstitialAd(adUnitInterstitialAdIdAndroid);
    platform::InterstitialAd& ad = *interstitialAd;
    // A failed load is not retried here; another attempt needs a new request.
    ad.OnAdFailedToLoad += [](const std::string&) {};
    // These handlers capture nothing, so they do not depend on the component still existing.
    // Scaled time stands still from opening until OnAdClosed, which sets the scale to 1 whatever
    // it was before.
    ad.OnAdOpening += [] {
        platform::GetTime().SetTimeScale(0);
        ads::SetMusicVolume(0);
    };
    ad.OnAdClosed += [] {
        platform::GetTime().SetTimeScale(1);
        ads::SetMusicVolume(ads::kMusicBackVolume);
    };
    ad.OnAdLoaded += [] { platform::LogInfo("ads", "HandleAdLoaded event received"); };
    ad.OnAdLeavingApplication += [] { platform::LogInfo("ads", "HandleAdLeavingApplication event received"); };
    ad.LoadAd(ads::RequestWithTestDevices({1, 2, 3, 4, 6}));
}

// Does not look at isAdsRemoved itself: Awake tests it before calling, and other callers have to
// do the same.
void MainSceneAdManager::Request_BannerAd() {
    platform::AdNetwork* network = ads::Network();
    if (!network) return;
    if (bannerViewTop) bannerViewTop->Destroy();
    bannerViewTop = network->CreateBannerView(
        adUnitBannerAdIdAndroid, platform::AdSize{kBannerWidthDp, kBannerHeightDp}, platform::AdPosition::Bottom);
    platform::BannerView& banner = *bannerViewTop;
    banner.OnAdLoaded += [] {
        platform::LogInfo("ads", "HandleAdLoaded event received");
        platform::LogInfo("ads", "Banner Yuklendi");
    };
    banner.OnAdFailedToLoad += [](const std::string& message) {
        platform::LogInfo("ads", "HandleFailedToReceiveAd event received with message: " + message);
        platform::LogInfo("ads", "banner hatası");
    };
    banner.OnAdOpening += [] { platform::LogInfo("ads", "HandleAdOpened event received"); };
    banner.OnAdClosed += [] { platform::LogInfo("ads", "HandleAdClosed event received"); };
    banner.OnAdLeavingApplication += [] { platform::LogInfo("ads", "HandleAdLeavingApplication event received"); };
    banner.LoadAd(ads::RequestWithTestDevices({6}));
    banner.Show();
}

void MainSceneAdManager::ShowInterstitialAds() {
    if (isAdsRemoved || !interstitialAd || !interstitialAd->IsLoaded()) return;
    interstitialAd->Show();
    Request_InterstitialAd();
}

void MainSceneAdManager::ShowRewardedAd() {
    if (isAdsRemoved || !rewardedAd || !rewardedAd->IsLoaded()) return;
    rewardedAd->Show();
    // Stored in kept_ so that the rewarded handlers, which share that state, can see that a video
    // was started from here.
    kept_->cullet = true;
}

// The strings are the names by which other code reaches these members, so renaming one here breaks
// callers that look it up by name. The ad objects and kept_ are not registered.
void MainSceneAdManager::fields(platform::Fields& f) {
    f.Field("isRewardAdWatched", isRewardAdWatched);
    f.Field("isAdsRemoved", isAdsRemoved);
    f.Field("rewrdBtn", rewrdBtn);
    f.Field("adUnitRewardedAdIdAndroid", adUnitRewardedAdIdAndroid);
    f.Field("adUnitInterstitialAdIdAndroid", adUnitInterstitialAdIdAndroid);
    f.Field("adUnitBannerAdIdAndroid", adUnitBannerAdIdAndroid);
    f.Operation("SetBuildType", this, &MainSceneAdManager::SetBuildType);
    f.Operation("Request_RewardedAd", this, &MainSceneAdManager::Request_RewardedAd);
    f.Operation("Request_InterstitialAd", this, &MainSceneAdManager::Request_InterstitialAd);
    f.Operation("Request_BannerAd", this, &MainSceneAdManager::Request_BannerAd);
    f.Operation("ShowInterstitialAds", this, &MainSceneAdManager::ShowInterstitialAds);
    f.Operation("ShowRewardedAd", this, &MainSceneAdManager::ShowRewardedAd);
}

} // namespace monetization
