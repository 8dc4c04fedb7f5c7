/*
 * Checks how JSON text becomes a ServiceConfig and how faults in it are reported. Parsing and
 * loading both fill a config owned by the caller and return a list of problem strings, so the
 * tests look at both results. A field at fault is named by its JSON path and keeps its default,
 * while good fields beside it still apply. A settings file that does not exist is no problem in
 * this sense: it leaves the list empty and is told through the log, which is why that test needs
 * the runtime fixture.
 */
#include "backends/sim/service_config.h"

#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sim::ServiceConfig;

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(ServiceConfig, ShippedFileIsSound) {
    ServiceConfig config;
    std::vector<std::string> problems =
        sim::LoadServiceConfig(std::string(DORVEL_SOURCE_DIR) + "/" + sim::kServiceConfigPath, config);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    EXPECT_EQ(config.testDevices.size(), 6u);
    EXPECT_EQ(config.storeListings.size(), 6u);
}

TEST(ServiceConfig, EachProblemNamesTheFileAndField) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"ads": {"testDevices": ["3F9A1C7E5B2D48A09E6C1F4B7D2A8E53", "A41D7C2E9B5F3A8061D4C7E2B9F5A306",
            "5e2b8d4a1c7f9e3b6a0d2c8f4e1b7a95", "C7F3A9E1D5B2846C0A9F3E7D1B5C2A48",
            "08B6E2D9F4A1C7355E8B2D6F9A4C1E70", "E9D4B1F7A3C6285D0E9B4F1A7C3D6B82"]}})",
         "services.json /ads/testDevices/2: must be 32 upper-case hexadecimal digits, got "
         "\"5e2b8d4a1c7f9e3b6a0d2c8f4e1b7a95\""},
        {R"({"ads": {"testDevices": ["3F9A1C7E5B2D48A09E6C1F4B7D2A8E53"]}})",
         "services.json /ads/testDevices: must be a list of 6 test-device identifiers"},
        {R"({"ads": {"bannerAdUnit": "ca-app-pub-123/456"}})", "services.json /ads/bannerAdUnit: must be an ad unit"},
        {R"({"ads": {"bannerUnit": "x"}})", "services.json /ads/bannerUnit: unknown field"},
        {R"({"sim": {"adLoadDelaySec": "soon"}})",
         "services.json /sim/adLoadDelaySec: must be a number >= 0, got \"soon\""},
        {R"({"sim": {"adLengthSec": 0}})", "services.json /sim/adLengthSec: must be a number > 0, got 0"},
        {R"({"sim": {"adFill": "sometimes"}})",
         "services.json /sim/adFill: must be \"always\", \"never\" or \"manual\""},
        {R"({"store": {"products": [{"title": "50 coins", "price": "$1"}]}})",
         "services.json /store/products/0/id: is missing"},
        {R"({"store": {"packageId": "dorvel"}})", "services.json /store/packageId: must be a package id"},
        {R"({"links": {"privacyPolicy": "ftp://x"}})", "services.json /links/privacyPolicy: must be an https:// link"},
        {R"({"games": {"serviceId": 482915730264}})", "services.json /games/serviceId: must be a string of digits"},
        {R"({"ads": [1]})", "services.json /ads: must be an object"},
        {"{\"ads\": {\n  \"bannerAdUnit\": }}", "services.json:2:19: not valid JSON"},
        {R"({"sim": {"adLengthSec": 6e511}})", "services.json:1:1: not readable JSON"},
        {std::string(100000, '[') + std::string(100000, ']'), "services.json:1:1: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because the nesting case is 200,000 characters long.
        SCOPED_TRACE(c.text.substr(0, 80));
        ServiceConfig config;
        std::vector<std::string> problems = sim::ParseServiceConfig(c.text, "services.json", config);
        ASSERT_EQ(problems.size(), 1u) << Joined(problems);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the expected text may stop before the end of the message.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
        EXPECT_EQ(config.bannerAdUnit, ServiceConfig{}.bannerAdUnit) << "a bad field keeps its default";
        // One bad entry rejects the whole list: the five good identifiers of the first case are
        // not kept either.
        EXPECT_EQ(config.testDevices, ServiceConfig{}.testDevices);
    }
}

TEST(ServiceConfig, SyntaxErrorGivesTheLine) {
    ServiceConfig config;
    std::vector<std::string> problems = sim::ParseServiceConfig("{\n\"ads\": {\n,}}", "services.json", config);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 3"), std::string::npos) << problems[0];
}

TEST(ServiceConfig, GoodFieldsApplyBesideBadOnes) {
    ServiceConfig config;
    std::vector<std::string> problems = sim::ParseServiceConfig(
        R"({"sim": {"adLoadDelaySec": 2.5, "adFill": "never", "adLengthSec": -1}, "store": {"packageId": "com.a.b"}})",
        "services.json", config);
    // Only adLengthSec breaks its rule, since -1 is not above 0. The two good fields in the same
    // object must still be taken, as must the one in "store".
    EXPECT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_EQ(config.adLoadDelaySec, 2.5);
    EXPECT_EQ(config.adFill, sim::AdFill::Never);
    EXPECT_EQ(config.adLengthSec, ServiceConfig{}.adLengthSec);
    EXPECT_EQ(config.storePackageId, "com.a.b");
}

class ServiceConfigFile : public testing_support::RuntimeFixture {};

TEST_F(ServiceConfigFile, MissingFileFallsBackToDefaultsWithOneLine) {
    ServiceConfig config;
    std::vector<std::string> problems = sim::LoadServiceConfig("/nonexistent/services.json", config);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(config.rewardedAdUnit, ServiceConfig{}.rewardedAdUnit);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].message, "/nonexistent/services.json not found; using the built-in service settings");
}

} // namespace
