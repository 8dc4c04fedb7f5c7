#pragma once

#include "platform/ads.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// What every ad service does around an ad, on the scene current when the event arrives.
namespace monetization::ads {

/// The music's volume once an ad has closed.
inline constexpr float kMusicBackVolume = 0.5f;

/// The network, or null (with one warning) when the program installed none.
platform::AdNetwork* Network();
/// A request registering the test devices T1..T6 named by `numbers` (1-based), in that order.
platform::AdRequest RequestWithTestDevices(std::initializer_list<int> numbers);
/// Volume of the sound source of "BackGroundMusic"; nothing when the object is missing.
void SetMusicVolume(float volume);
/// Switches the sound listener of "Main Camera"; nothing when it is missing.
void SetListenerEnabled(bool enabled);
/// A rewarded video's payout: 10 coins to "TotalCoin" when `cullet` is set (this service showed the
/// video), then clears it, so one video never pays twice.
void CreditRewardOnce(bool& cullet);

/// What the rewarded video's handlers keep of the scene's ad service that added them.
struct RewardedState {
    /// Set when this service starts a rewarded video, cleared when it credits the reward.
    bool cullet = false;
    std::string adUnitRewardedAdIdAndroid;
};

/// How a scene's ad service reacts to the shared rewarded video.
enum class RewardedScene { Menu, Play };

/// The handlers one ad service adds to the process-wide rewarded video. The video outlives every
/// scene, so they are removed together when the service goes; otherwise each load of a scene would
/// add its handlers for good, and one video would run them all. A copy (a template's clone) starts
/// with none.
class RewardedHandlers {
public:
    RewardedHandlers() = default;
    RewardedHandlers(const RewardedHandlers&) {}
    RewardedHandlers& operator=(const RewardedHandlers&) = delete;

    /// Adds the six handlers of `scene` (the video's loaded, failed-to-load, opening, failed-to-show,
    /// rewarded and closed events), keeping `state`.
    void Add(platform::RewardedVideoAd& video, const std::shared_ptr<RewardedState>& state, RewardedScene scene);
    /// Removes every handler added, when the network that owns the video is still installed.
    void RemoveAll();
    int count() const { return static_cast<int>(removers_.size()); }

private:
    platform::RewardedVideoAd* video_ = nullptr;
    std::vector<std::function<void()>> removers_;
};

} // namespace monetization::ads
