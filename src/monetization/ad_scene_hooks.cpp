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
    constexpr int kRewardCoins = 10;
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::TotalCoin, prefs.GetInt(core::keys::TotalCoin) + kRewardCoins);
    cullet = false;
}

} // namespace monetization::ads
