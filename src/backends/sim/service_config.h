#pragma once

#include <string>
#include <vector>

namespace sim {

/// How a stand-in ad answers a load: always filled, never filled, or held until a test or scenario
/// says (`LoadNow`, `FailNow`).
enum class AdFill { Always, Never, Manual };

/// A product as the stand-in store lists it.
struct StoreListing {
    std::string id;
    std::string title;
    std::string price; ///< the localized price string the store would send
};

/// Deployment settings of the outside services and the stand-ins' defaults, read from
/// content/config/services.json. The defaults here are the ones the program uses without the file.
struct ServiceConfig {
    // The ad network's unit identifiers, "ca-app-pub-<publisher>/<unit>".
    std::string rewardedAdUnit = "ca-app-pub-7203841156927450/4817263095";
    std::string interstitialAdUnit = "ca-app-pub-7203841156927450/2264017358";
    std::string bannerAdUnit = "ca-app-pub-7203841156927450/9635180472";
    /// The maker's test devices T1..T6, 32 upper-case hexadecimal digits each.
    std::vector<std::string> testDevices = {"3F9A1C7E5B2D48A09E6C1F4B7D2A8E53", "A41D7C2E9B5F3A8061D4C7E2B9F5A306",
                                            "5E2B8D4A1C7F9E3B6A0D2C8F4E1B7A95", "C7F3A9E1D5B2846C0A9F3E7D1B5C2A48",
                                            "08B6E2D9F4A1C7355E8B2D6F9A4C1E70", "E9D4B1F7A3C6285D0E9B4F1A7C3D6B82"};

    std::string storePackageId = "com.dorvelgames.dorvel";
    std::string privacyPolicyUrl = "https://dorvelgames.com/dorvel/privacy-policy.html";
    std::string videoChannelUrl = "https://www.youtube.com/channel/UCq7Xv2mR4tK9bN1pLw3sZ8A";
    /// The games service's application identifier (a 12-digit project number).
    std::string gamesServiceId = "482915730264";
    /// The games service's identifier of the 500-coins achievement.
    std::string achievement500Coins = "CgkI2PqM8_kNEAIQAQ";

    // Stand-ins
    double adLoadDelaySec = 1.0; ///< real seconds from a load to its answer
    AdFill adFill = AdFill::Always;
    double adLengthSec = 5.0;         ///< how long a shown ad counts down before it pays / may be skipped
    double billingInitDelaySec = 0.5; ///< negative: initialization waits for `InitNow`
    std::vector<StoreListing> storeListings = {
        {"removead", "Remove ads", "$2.99"}, {"gold_50", "50 coins", "$2.99"},    {"gold_100", "100 coins", "$4.99"},
        {"gold_250", "250 coins", "$9.99"},  {"gold_500", "500 coins", "$14.99"}, {"gold_750", "750 coins", "$19.99"}};
};

/// Where the program looks for the file, relative to the content folder's parent.
inline constexpr const char* kServiceConfigPath = "content/config/services.json";

/// Reads `path` over `config`. Every problem (a syntax error, a field of the wrong type, a malformed
/// identifier) is returned as one line "<path> <JSON path>: <what was expected>, got <what was found>",
/// and the field keeps its value from `config`. A missing file returns no problem and logs one line.
std::vector<std::string> LoadServiceConfig(const std::string& path, ServiceConfig& config);
/// As above, logging each problem as one "[config]" warning; what the program calls at start.
ServiceConfig LoadServiceConfigOrDefaults(const std::string& path);
/// As `LoadServiceConfig`, for text already read; `name` is what the lines call the file.
std::vector<std::string> ParseServiceConfig(const std::string& text, const std::string& name, ServiceConfig& config);

} // namespace sim
