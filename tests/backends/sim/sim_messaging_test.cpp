/*
 * Checks that simulated cloud messaging passes tokens and messages to subscribed handlers, whether
 * they are raised directly or through the "messaging" scenario command. Each test keeps what its
 * handler heard in a local variable and reads it only after a Frame(). Token text must stay out of
 * the log on both routes.
 */
#include "backends/sim/sim_messaging.h"

#include "backends/sim/sim_scenario_commands.h"
#include "sim_fixture.h"

#include <string>

using sim_testing::SimFixture;

namespace {

using SimMessagingTest = SimFixture;

TEST_F(SimMessagingTest, TokenReachesHandlersButNeverTheLog) {
    const std::string secret = "fcm-token-8fZ2qLr0XyA1";
    std::string received;
    int id = sim->messaging.TokenReceived.Add([&](const std::string& t) { received = t; });
    // The same token through the scenario command, to cover that path too.
    sim::ScenarioCommands commands;
    sim::RegisterSimScenarioCommands(commands, *sim);
    // A scenario command answers with an empty string on success and with an error text otherwise.
    EXPECT_EQ(commands.at("messaging")({"token", secret + "-2"}), "");
    sim->messaging.RaiseToken(secret);
    Frame();
    EXPECT_EQ(received, secret);
    // The prefix is common to both tokens, so one search covers both routes.
    for (const auto& line : log.lines()) EXPECT_EQ(line.message.find("fcm-token"), std::string::npos) << line.message;

    sim->messaging.TokenReceived.Remove(id);
    sim->messaging.RaiseToken("another");
    Frame();
    EXPECT_EQ(received, secret) << "a removed handler hears nothing";
}

TEST_F(SimMessagingTest, MessageCarriesItsSenderAndData) {
    platform::CloudMessage heard;
    sim->messaging.MessageReceived += [&](const platform::CloudMessage& m) { heard = m; };
    sim::ScenarioCommands commands;
    sim::RegisterSimScenarioCommands(commands, *sim);
    EXPECT_EQ(commands.at("messaging")({"message", "from", "/topics/news", "gift", "25"}), "");
    // A refused message must not replace the first one, which the handler still holds after the
    // frame.
    EXPECT_NE(commands.at("messaging")({"message", "odd"}), "");
    Frame();
    EXPECT_EQ(heard.from, "/topics/news");
    EXPECT_EQ(heard.data.at("gift"), "25");
}

} // namespace
