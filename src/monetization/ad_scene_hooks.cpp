/*
 * Gathers what the ad services share: access to the network, requests with test devices, muting,
 * the reward and the rewarded video's handlers. The handlers and their service share one
 * RewardedState; its `cullet` flag links the start of a video to the payout and is cleared by the
 * reward or by closing. RewardedHandlers stores a remover for each handler it adds, and RemoveAll
 * runs them.
 */
#include "monetization/ad_scene_hooks.h"

#include "core/state/pref_keys.h"
#include "monetization/ad_settings.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/sound.h"

#include <cstddef>

namespace monetization::ads {

platform::AdNetwork* Network() {
    platform::AdNetwork* network = platform::GetServices().ads;
    // The flag is static, so the warning appears once per process however often a caller asks.
    static bool isWarned = false;
    if (!network && !isWarned) {
        platform::LogWarning("ads", "no ad network installed; ads stay off");
        isWarned = true;
    }
    return network;
}

platform::AdRequest RequestWithTestDevices(std::initializer_list<int> numbers) {
    const auto& devices = GetAdSettings().testDevices;
    platform::AdRequestBuilder builder;
    // Numbers without a configured device are skipped: with two devices, {1, 3} registers only the
    // first. Testing n >= 1 first keeps 0 or a negative number from turning into a huge index.
    for (int n : numbers)
        if (n >= 1 && static_cast<std::size_t>(n) <= devices.size())
            builder.AddTestDevice(devices[static_cast<std::size_t>(n - 1)]);
    return builder.Build();
}

void SetMusicVolume(float volume) {
    if (platform::GameObject* music = platform::FindObject("BackGroundMusic"))
        if (auto* source = music->GetComponent<platform::AudioSource>()) source->volume = volume;
}

void SetListenerEnabled(bool enabled) {
    if (platform::GameObject* camera = platform::FindObject("Main Camera"))
        if (auto* listener = camera->GetComponent<platform::AudioListener>()) listener->enabled = enabled;
}

void CreditRewardOnce(bool& cullet) {
    if (!cullet) return;
    // BoostsPanelScript offers a video when at most 10 coins are missing, so its kWatchAdReach and
    // this amount must change together.
    constexpr int kRewardCoins = 10;
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::TotalCoin, prefs.GetInt(core::keys::TotalCoin) + kRewardCoins);
    cullet = false;
}

namespace {

// The id is the only handle for taking the handler off again. The remover holds a reference to the
// event, so it may run only while that event exists.
template <class Event, class Handler>
void Subscribe(Event& event, Handler handler, std::vector<std::function<void()>>& removers) {
    int id = event.Add(std::move(handler));
    removers.push_back([&event, id] { event.Remove(id); });
}

} // namespace

// The handlers capture the shared state by value, not this object or the service, so the state
// lives as long as a handler does.
void RewardedHandlers::Add(platform::RewardedVideoAd& video, const std::shared_ptr<RewardedState>& state,
                           RewardedScene scene) {
    video_ = &video;
    platform::RewardedVideoAd* shared = &video;
    const bool isPlay = scene == RewardedScene::Play;
    Subscribe(
        video.OnAdLoaded, [] {}, removers_);
    Subscribe(
        video.OnAdFailedToLoad, [](const std::string&) {}, removers_);
    Subscribe(
        video.OnAdOpening,
        [isPlay] {
            if (isPlay) platform::LogInfo("ads", "HandleRewardedAdOpening event received");
            SetMusicVolume(0);
            if (isPlay) SetListenerEnabled(false);
        },
        removers_);
    Subscribe(
        video.OnAdFailedToLoad, [](const std::string&) {}, removers_); // failed to show
    // The reward must arrive before the closed event, which clears the flag.
    Subscribe(
        video.OnAdRewarded, [state](const platform::AdReward&) { CreditRewardOnce(state->cullet); }, removers_);
    Subscribe(
        video.OnAdClosed,
        [state, shared, isPlay] {
            // A video closed before its end pays nothing, now or with a later video.
            state->cullet = false;
            // Only the play scene switched its listener off on opening, so only that branch turns
            // it back on. Both branches request the next video.
            if (isPlay) {
                SetMusicVolume(kMusicBackVolume);
                SetListenerEnabled(true);
                shared->LoadAd(platform::AdRequestBuilder().Build(), state->adUnitRewardedAdIdAndroid);
            } else {
                shared->LoadAd(platform::AdRequestBuilder().Build(), state->adUnitRewardedAdIdAndroid);
                SetMusicVolume(kMusicBackVolume);
            }
        },
        removers_);
}

void RewardedHandlers::RemoveAll() {
    // At the end of the program the network may be gone before the scene; its events with it.
    platform::AdNetwork* network = platform::GetServices().ads;
    // Compares addresses because the removers refer to events of the video they were added to; if
    // another network is installed, they are dropped without being run.
    if (video_ && network && &network->GetRewardedVideoAd() == video_)
        for (const auto& remove : removers_) remove();
    removers_.clear();
    video_ = nullptr;
}

} // namespace monetization::ads
