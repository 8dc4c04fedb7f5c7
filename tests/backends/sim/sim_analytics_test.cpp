/*
 * Checks the simulated analytics: the user identifier, the event file, the dependency answer and
 * the collection switch. The identifier, the switch and the events outlast a Reopen because they
 * are kept in the data folder, so deleting that folder acts as a new installation. Events are
 * stamped with the fixture's clock, which makes the written times exact.
 */
#include "backends/sim/sim_analytics.h"

#include "sim_fixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using sim_testing::SimFixture;

namespace {

// A file that cannot be opened gives an empty list, because the first getline already fails.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

using SimAnalyticsTest = SimFixture;

TEST_F(SimAnalyticsTest, UserIdIsMadeOnceAndKeptAcrossStarts) {
    std::string first = sim->analytics.GetUserId();
    EXPECT_GE(first.size(), 10u);
    EXPECT_EQ(sim->analytics.GetUserId(), first);
    Reopen(/*seed=*/99); // a different seed would make a different identifier
    EXPECT_EQ(sim->analytics.GetUserId(), first);

    std::filesystem::remove_all(dataDir);
    // The seed is the same as in the Reopen above. It had no effect there because a stored
    // identifier took precedence; with the folder gone, a new one is made from it.
    Reopen(/*seed=*/99);
    EXPECT_NE(sim->analytics.GetUserId(), first) << "a new installation gets a new identifier";
}

TEST_F(SimAnalyticsTest, EventsAreWrittenAsJsonLines) {
    sim->analytics.LogEvent("UserID", {{"UserID", "0123456789"}});
    clock.Set({2026, 12, 24, 8, 0, 0});
    sim->analytics.LogEvent("level_end", {{"level", "12"}, {"seconds", "41"}});
    std::vector<std::string> lines = Lines(dataDir + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    nlohmann::json first = nlohmann::json::parse(lines[0]);
    nlohmann::json second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(first["event"], "UserID");
    EXPECT_EQ(first["parameters"]["UserID"], "0123456789");
    EXPECT_EQ(first["time"], "2026-12-23 09:30:00");
    EXPECT_EQ(second["parameters"], (nlohmann::json{{"level", "12"}, {"seconds", "41"}}));
    EXPECT_EQ(second["time"], "2026-12-24 08:00:00");
    Reopen();
    sim->analytics.LogEvent("again", {});
    EXPECT_EQ(Lines(dataDir + "/analytics.jsonl").size(), 3u) << "later runs append";
}

TEST_F(SimAnalyticsTest, DependencyCheckAnswersOnTheMainLoop) {
    std::vector<platform::DependencyStatus> heard;
    sim->analytics.SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
    sim->analytics.CheckAndFixDependenciesAsync([&](platform::DependencyStatus s) { heard.push_back(s); });
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, std::vector<platform::DependencyStatus>{platform::DependencyStatus::UnavailableMissing});
}

TEST_F(SimAnalyticsTest, CollectionSwitchIsKept) {
    EXPECT_FALSE(sim->analytics.IsAnalyticsCollectionEnabled());
    sim->analytics.SetAnalyticsCollectionEnabled(true);
    Reopen();
    EXPECT_TRUE(sim->analytics.IsAnalyticsCollectionEnabled());
}

TEST_F(SimAnalyticsTest, DamagedStateFileGivesANewIdentifierWithAWarning) {
    std::filesystem::create_directories(dataDir);
    // "short" has 5 characters, under the minimum of 10. The temporary stream closes at the end of
    // this statement, so the file is complete before Reopen reads it.
    std::ofstream(dataDir + "/analytics_state.json") << "{\"userId\": \"short\"}";
    log.Clear();
    Reopen();
    EXPECT_GE(sim->analytics.GetUserId().size(), 10u);
    EXPECT_TRUE(LogMentions("analytics_state.json: \"userId\" must be a string of at least 10 characters"));
}

} // namespace
