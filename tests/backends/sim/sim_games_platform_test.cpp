/*
 * Checks sign-in on the simulated games platform and the settings it keeps. Authenticate answers
 * through a callback in a later frame, and the user identifier is empty until a sign-in succeeds.
 */
#include "backends/sim/sim_games_platform.h"

#include "sim_fixture.h"

#include <cctype>
#include <optional>
#include <string>

using platform::SignInStatus;
using sim_testing::SimFixture;

namespace {

class SimGamesPlatformTest : public SimFixture {
protected:
    // The callback writes to a local, so the frame that delivers it must run before returning.
    // With no answer the result stays empty and equals no status.
    std::optional<SignInStatus> SignIn() {
        std::optional<SignInStatus> heard;
        sim->games.Authenticate(true, [&](SignInStatus s) { heard = s; });
        EXPECT_FALSE(heard) << "the result arrives on the main loop";
        Frame();
        return heard;
    }
};

TEST_F(SimGamesPlatformTest, SignsInWithTheSameIdentifierEveryStart) {
    EXPECT_EQ(sim->games.GetUserId(), "");
    EXPECT_EQ(SignIn(), SignInStatus::Success);
    std::string id = sim->games.GetUserId();
    // The identifier is "g" and 20 digits, 21 characters in all. It must stay the same when the
    // next start uses another seed.
    ASSERT_EQ(id.size(), 21u);
    EXPECT_EQ(id[0], 'g');
    for (char c : id.substr(1)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << id;
    Reopen(/*seed=*/1234);
    EXPECT_EQ(SignIn(), SignInStatus::Success);
    EXPECT_EQ(sim->games.GetUserId(), id);
}

TEST_F(SimGamesPlatformTest, ToldToFailGivesTheFailureOnce) {
    struct Case {
        SignInStatus status;
    };
    for (Case c : {Case{SignInStatus::Failed}, Case{SignInStatus::Canceled}}) {
        // Starts each case signed out, since the previous one ended with a successful sign-in.
        Reopen();
        sim->games.FailNextSignIn(c.status);
        EXPECT_EQ(SignIn(), c.status);
        EXPECT_FALSE(sim->games.IsAuthenticated());
        EXPECT_EQ(sim->games.GetUserId(), "");
        EXPECT_EQ(SignIn(), SignInStatus::Success) << "only the next sign-in fails";
    }
}

TEST_F(SimGamesPlatformTest, KeepsWhatTheGameConfigured) {
    platform::GamesPlatform& games = sim->games;
    games.InitializeInstance({true, true, true, true, true});
    games.SetDebugLogEnabled(true);
    games.Activate();
    games.SetGravityForPopups(platform::PopupGravity::Top);
    EXPECT_TRUE(sim->games.configuration().forceRefreshServerAuthCode);
    EXPECT_TRUE(sim->games.isActivated());
    EXPECT_EQ(sim->games.gravity(), platform::PopupGravity::Top);
}

} // namespace
