#pragma once

#include "platform/ads.h"

#include <initializer_list>

// What every ad service does around an ad, on the scene current when the event arrives.
namespace monetization::ads {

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

} // namespace monetization::ads
