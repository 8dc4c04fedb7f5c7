/*
 * Starts one platform service component at a time against fakes for sign-in, analytics and
 * messaging, then checks preferences, log lines and the calls the fakes received. Sign-in and
 * dependency checks stay open until the test calls Answer or Finish, which lets it look at the
 * state before and after the reply. The fakes, preferences and log last for the whole test, so
 * loops that start a component several times reset what would carry over.
 */
#include "services/analytics_starter.h"
#include "services/gpss_script.h"
#include "services/import_id_script.h"
#include "services/messaging_listener.h"
#include "services/reset_time.h"

#include "platform/time.h"
#include "service_fakes.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

namespace services_tests {
namespace {

class PlatformIdentity : public testing_support::RuntimeFixture {
protected:
    // Keeps the services of the base fixture and replaces three of them. The fakes are members, so
    // they are already built when their addresses are taken here.
    PlatformIdentity() {
        platform::Services s = platform::GetServices();
        s.gamesServices = &games;
        s.analytics = &analytics;
        s.messaging = &messaging;
        platform::InstallServices(s);
    }

    // Loads a fresh scene with a single T and runs one frame so that its start has happened. The
    // pointer is good until another scene is loaded.
    template <class T>
    T* Start() {
        T* c = nullptr;
        LoadScene("S", [&c](platform::Scene& scene) { c = scene.CreateObject("PlatformServices")->AddComponent<T>(); });
        Frames(1);
        return c;
    }
    // Searches every captured line for a part of its text. A line from an earlier start in the
    // same test counts too.
    bool Logged(const std::string& text) const {
        for (const auto& l : log.lines())
            if (l.message.find(text) != std::string::npos) return true;
        return false;
    }

    FakeGames games;
    FakeAnalytics analytics;
    platform::Messaging messaging;
};

TEST_F(PlatformIdentity, SignInAsksFirstThenConfiguresAndActivates) {
    Start<services::GPSSCript>();
    EXPECT_TRUE(games.prompted);
    // The request has to come before the configuration. In the other order the fake would record
    // "Authenticate after Initialize" and the comparison would fail.
    const std::vector<std::string> order = {"Authenticate", "InitializeInstance", "SetDebugLogEnabled", "Activate"};
    EXPECT_EQ(games.calls, order);
    EXPECT_TRUE(games.config.enableSavedGames && games.config.requestEmail && games.config.requestServerAuthCode &&
                games.config.forceRefreshServerAuthCode && games.config.requestIdToken);
    EXPECT_TRUE(games.debugLog);
}

TEST_F(PlatformIdentity, SuccessfulSignInWritesPlayerIdAndLogsIt) {
    prefs.SetString("PlayerId", "gOLD");
    Start<services::GPSSCript>();
    // The answer comes after the scene is gone: the callback needs nothing of it.
    LoadScene("Other", [](platform::Scene&) {});
    // The reply is given by hand, after the scene that asked has been replaced. It must overwrite
    // the old PlayerId all the same.
    games.Answer(platform::SignInStatus::Success);
    EXPECT_EQ(prefs.GetString("PlayerId"), "g12345678901234567890");
    EXPECT_TRUE(Logged("player id : g12345678901234567890"));
    EXPECT_EQ(games.gravity, platform::PopupGravity::Top);
}

TEST_F(PlatformIdentity, FailedSignInWritesNothing) {
    for (auto status : {platform::SignInStatus::Canceled, platform::SignInStatus::Failed,
                        platform::SignInStatus::NotAuthenticated, platform::SignInStatus::InternalError}) {
        SCOPED_TRACE(static_cast<int>(status));
        // Each status begins without a stored PlayerId, so the missing key is a result of that
        // status alone.
        prefs = {};
        Start<services::GPSSCript>();
        games.Answer(status);
        EXPECT_FALSE(prefs.HasKey("PlayerId"));
        EXPECT_FALSE(Logged("player id"));
        // Bottom is the value the fake starts with, so a failed sign-in has not moved the popups;
        // a successful one sets Top.
        EXPECT_EQ(games.gravity, platform::PopupGravity::Bottom);
    }
}

TEST_F(PlatformIdentity, CollectionIsSwitchedOnWhenTheCheckEndsWhateverItsResult) {
    for (auto status : {platform::DependencyStatus::Available, platform::DependencyStatus::UnavailableMissing}) {
        // The fake keeps this flag between the two rounds, so it is switched off again before the
        // second start.
        analytics.collecting = false;
        Start<services::AnalyticsStarter>();
        EXPECT_FALSE(analytics.collecting); // not before the check has ended
        analytics.Finish(status);
        EXPECT_TRUE(analytics.collecting);
    }
}

TEST_F(PlatformIdentity, ResetTimeSwitchesAnalyticsOnResetsTheWayBackAndPacesFrames) {
    prefs.SetInt("BackFromGame", 2);
    Start<services::resetTime>();
    EXPECT_EQ(prefs.GetInt("BackFromGame"), 0);
    EXPECT_EQ(platform::GetTime().targetFrameRate(), 60);
    // An unavailable result is used on purpose: the end of the check counts, not its outcome.
    analytics.Finish(platform::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(analytics.collecting);
}

TEST_F(PlatformIdentity, AnalyticsIdIsMadeOnceFromTheFirstTenCharacters) {
    Start<services::ImportIdScript>();
    EXPECT_EQ(prefs.GetString("AnalyticsID"), "0123456789");
    EXPECT_TRUE(Logged("UserID: 0123456789abcdef0123456789abcdef"));
    // A later start keeps it, even when the service's identifier has changed.
    analytics.userId = "ffffffffffffffffffffffffffffffff";
    Start<services::ImportIdScript>();
    EXPECT_EQ(prefs.GetString("AnalyticsID"), "0123456789");
    // The second start finds the stored value and does not ask the service again, so the count
    // stays at 1.
    EXPECT_EQ(analytics.userIdReads, 1);
}

TEST_F(PlatformIdentity, ShortUserIdentifierIsPaddedToTen) {
    struct Case {
        const char* userId;
        const char* id;
    };
    for (Case c : {Case{"abc", "abc0000000"}, Case{"", "0000000000"}, Case{"0123456789", "0123456789"}}) {
        SCOPED_TRACE(c.userId);
        // A stored id would be kept instead of made anew, so each row needs empty preferences. The
        // first row turns "abc" into "abc0000000", three characters and seven zeros.
        prefs = {};
        analytics.userId = c.userId;
        Start<services::ImportIdScript>();
        EXPECT_EQ(prefs.GetString("AnalyticsID"), c.id);
    }
}

TEST_F(PlatformIdentity, MessagingLogsTheSenderButNeverTheToken) {
    Start<services::MessagingListener>();
    messaging.TokenReceived.Raise("secret-token-123");
    platform::CloudMessage message;
    message.from = "/topics/news";
    messaging.MessageReceived.Raise(message);
    EXPECT_TRUE(Logged("Received a new message from: /topics/news"));
    // Arrival of the token is logged, but its text must not appear in any line.
    EXPECT_TRUE(Logged("Registration Token"));
    EXPECT_FALSE(Logged("secret-token-123"));
    // Gone with its scene: the handlers go too.
    LoadScene("Other", [](platform::Scene&) {});
    Frames(1);
    EXPECT_EQ(messaging.TokenReceived.handlerCount(), 0);
    EXPECT_EQ(messaging.MessageReceived.handlerCount(), 0);
}

} // namespace
} // namespace services_tests
