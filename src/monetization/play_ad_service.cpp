/*
 * Requests ads for a play scene, shows them on demand and keeps the game stopped while an
 * interstitial is open. Awake sets the unit ids, then requests the rewarded video and, if ads are
 * not removed, an interstitial; the banner waits for a separate call. Rewarded handlers work on
 * the state in kept_, whereas interstitial handlers use the file-level variables and look up the
 * current managers when they run.
 */
#include "monetization/play_ad_service.h"

#include "core/game_manager.h"
#include "core/managers.h"
#include "core/state/pref_keys.h"
#include "monetization/ad_scene_hooks.h"
#include "monetization/ad_settings.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace monetization {

namespace {

// An interstitial shown by the next-level buttons reports its opening and closing after the scene
// that showed it has been replaced, so its handlers act on whichever play scene is current, and a
// play scene that starts under an open interstitial holds itself until the ad closes. Only the
// network keeps a shown interstitial alive, so an ad that can no longer close holds nothing.
bool isInterstitialOpen = false;
// Set in ShowInterstitialAds. Being weak, it does not prolong the ad's life and expires once the
// last owner lets go.
std::weak_ptr<platform::InterstitialAd> shownInterstitial;

// Both tests are needed: the flag alone would stay true for an ad that vanished without reporting
// its closing, and the pointer alone only says that the ad exists, not that it is open.
bool IsInterstitialShowing() { return isInterstitialOpen && !shownInterstitial.expired(); }

// Does nothing without a current game manager. Holds are not counted, so a release makes the game
// active even if something else had stopped it as well.
void HoldGame(bool hold) {
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = !hold;
}

} // namespace

// The copy gets its own Kept with the same values, so later changes to the flag stay separate. Ad
// pointers and subscriptions are left at their defaults, and the copy has to request its own ads.
PlayAdService::PlayAdService(const PlayAdService& other)
    : Component(other), core::AdService(other), isRewardAdWatched(other.isRewardAdWatched), coin(other.coin),
      isAdsRemoved(other.isAdsRemoved), isSound(other.isSound), Musicvalue(other.Musicvalue),
      adUnitRewardedAdIdAndroid(other.adUnitRewardedAdIdAndroid),
      adUnitInterstitialAdIdAndroid(other.adUnitInterstitialAdIdAndroid),
      adUnitBannerAdIdAndroid(other.adUnitBannerAdIdAndroid), kept_(std::make_shared<Kept>(*other.kept_)) {}

void PlayAdService::Awake() {
    SetBuildType();
    Request_RewardedAd();
    // Tests for the key only, so its value plays no part.
    isAdsRemoved = platform::GetPrefs().HasKey(core::keys::RemoveAds);
    if (!isAdsRemoved) Request_InterstitialAd();
}

void PlayAdService::OnDestroy() { rewardedHandlers_.RemoveAll(); }

// Acts only when it finds the game active under an open ad, for instance after a new scene has
// started it. Once the game is held, later frames skip the block, so the volume and the listener
// are not rewritten every frame.
void PlayAdService::Update() {
    if (!IsInterstitialShowing()) return;
    if (core::GameManager* game = core::Managers::Game(); game && game->isGameActive) {
        game->isGameActive = false;
        ads::SetMusicVolume(0);
        ads::SetListenerEnabled(false);
    }
}

void PlayAdService::SetBuildType() {
    const AdSettings& settings = GetAdSettings();
    adUnitRewardedAdIdAndroid = settings.rewardedAdUnit;
    adUnitInterstitialAdIdAndroid = settings.interstitialAdUnit;
    adUnitBannerAdIdAndroid = settings.bannerAdUnit;
    // The rewarded handlers read their id from kept_, so it has to change together with the
    // member.
    kept_->adUnitRewardedAdIdAndroid = adUnitRewardedAdIdAndroid;
}

void PlayAdService::Request_RewardedAd() {
    platform::AdNetwork* network = ads::Network();
    if (!network) return;
    rewardedAd = &network->GetRewardedVideoAd();
    // Added before LoadAd so that the handlers are in place for every event of this load.
    rewardedHandlers_.Add(*rewardedAd, kept_, ads::RewardedScene::Play);
    rewardedAd->LoadAd(ads::RequestWithTestDevices({1, 2, 3, 4, 5}), adUnitRewardedAdIdAndroid);
}

void PlayAdService::Request_InterstitialAd() {
    platform::AdNetwork* network = ads::Network();
    if (!network) return;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = network->CreateInterstitialAd(adUnitInterstitialAdIdAndroid);
    platform::InterstitialAd& ad = *interstitialAd;
    ad.OnAdFailedToLoad += [](const std::string&) {}; // HandleInterstitialOnAdFailedToLoad
    ad.OnAdOpening += [] {                            // HandleInterstitialOnAdOpened
        isInterstitialOpen = true;
        HoldGame(true);
        ads::SetMusicVolume(0);
        // The stored value is 2 from the opening of the ad until OnAdClosed writes 1.
        platform::GetPrefs().SetInt(core::keys::isads, 2);
        ads::SetListenerEnabled(false);
    };
    ad.OnAdClosed += [] { // HandleInterstitialOnAdClosed
        // Must be cleared when the game is released, otherwise the next Update would still see an
        // open ad and stop the game again.
        isInterstitialOpen = false;
        HoldGame(false);
        // Music returns only if the player's Sounds setting is not 0, while the listener below is
        // switched on again in either case.
        if (platform::GetPrefs().GetInt(core::keys::Sounds) != 0) ads::SetMusicVolume(ads::kMusicBackVolume);
        platform::GetPrefs().SetInt(core::keys::isads, 1);
        ads::SetListenerEnabled(true);
    };
    ad.OnAdLoaded += [] { platform::LogInfo("ads", "HandleAdLoaded event received"); };
    ad.OnAdLeavingApplication += [] { platform::LogInfo("ads", "HandleAdLeavingApplication event received"); };
    ad.LoadAd(ads::RequestWithTestDevices({1, 2, 3, 4, 6}));
}

void PlayAdService::Request_BannerAd() {
    platform::AdNetwork* network = ads::Network();
    if (!network) return;
    if (bannerViewTop) bannerViewTop->Destroy();
    bannerViewTop =
        network->CreateBannerView(adUnitBannerAdIdAndroid, platform::AdSize::FullWidth(), platform::AdPosition::Bottom);
    platform::BannerView& banner = *bannerViewTop;
    banner.OnAdLoaded += [] { platform::LogInfo("ads", "HandleAdLoaded event received"); };
    banner.OnAdFailedToLoad += [](const std::string& message) {
        platform::LogInfo("ads", "HandleFailedToReceiveAd event received with message: " + message);
        platform::LogInfo("ads", "banner hatası");
    };
    banner.OnAdOpening += [] { platform::LogInfo("ads", "HandleAdOpened event received"); };
    banner.OnAdClosed += [] { platform::LogInfo("ads", "HandleAdClosed event received"); };
    banner.OnAdLeavingApplication += [] { platform::LogInfo("ads", "HandleAdLeavingApplication event received"); };
    banner.LoadAd(ads::RequestWithTestDevices({5}));
}

void PlayAdService::ShowInterstitialAds() {
    if (isAdsRemoved || !interstitialAd || !interstitialAd->IsLoaded()) return;
    interstitialAd->Show();
    // Has to be remembered before the next request, which puts a new ad in interstitialAd; taken
    // afterwards, the weak pointer would follow an ad that was never shown.
    shownInterstitial = interstitialAd;
    Request_InterstitialAd();
}

void PlayAdService::ShowRewardedAd() {
    if (isAdsRemoved || !rewardedAd || !rewardedAd->IsLoaded()) return;
    rewardedAd->Show();
    kept_->cullet = true;
}

// Works on the same flag that ShowRewardedAd raises, so the credit depends on a video having been
// started through this service.
void PlayAdService::GiveCoinsRewarded() { ads::CreditRewardOnce(kept_->cullet); }

// Also answers false when no request has reached a network yet and the pointer is still null.
bool PlayAdService::IsRewardedAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void PlayAdService::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
    // With the pointer null, ShowInterstitialAds returns early and a later request does not
    // destroy the same ad twice.
    interstitialAd.reset();
}

// The registered names serve callers that look members up by string. IsRewardedAdLoaded and
// DestroyInterstitialAd are not among them and are reached through the AdService interface
// instead.
void PlayAdService::fields(platform::Fields& f) {
    f.Field("isRewardAdWatched", isRewardAdWatched);
    f.Field("coin", coin);
    f.Field("isAdsRemoved", isAdsRemoved);
    f.Field("isSound", isSound);
    f.Field("Musicvalue", Musicvalue);
    f.Field("adUnitRewardedAdIdAndroid", adUnitRewardedAdIdAndroid);
    f.Field("adUnitInterstitialAdIdAndroid", adUnitInterstitialAdIdAndroid);
    f.Field("adUnitBannerAdIdAndroid", adUnitBannerAdIdAndroid);
    f.Operation("SetBuildType", this, &PlayAdService::SetBuildType);
    f.Operation("Request_RewardedAd", this, &PlayAdService::Request_RewardedAd);
    f.Operation("Request_InterstitialAd", this, &PlayAdService::Request_InterstitialAd);
    f.Operation("Request_BannerAd", this, &PlayAdService::Request_BannerAd);
    f.Operation("ShowInterstitialAds", this, &PlayAdService::ShowInterstitialAds);
    f.Operation("ShowRewardedAd", this, &PlayAdService::ShowRewardedAd);
    f.Operation("GiveCoinsRewarded", this, &PlayAdService::GiveCoinsRewarded);
}

} // namespace monetization
