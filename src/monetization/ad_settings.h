#pragma once

#include <string>
#include <vector>

namespace monetization {

/// The maker's ad settings: unit identifiers and test devices, read by the program from the
/// configuration file and installed before the first scene.
struct AdSettings {
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;
    std::string bannerAdUnit;
    /// T1..T6, 32 upper-case hexadecimal digits each; missing entries are left out of requests.
    std::vector<std::string> testDevices;
};

void InstallAdSettings(AdSettings settings);
const AdSettings& GetAdSettings();

} // namespace monetization
