/*
 * Stands in for the phone's notifications, the sign-in and the analytics service with fakes that
 * hold their state in public members. Calls from the code under test are stored or counted, and
 * tests read or change the members directly. Replies that come later on a real device are kept as
 * callbacks until the test triggers them.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/games_services.h"
#include "platform/messaging.h"
#include "platform/notifications.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services_tests {

/// Keeps what is scheduled as the phone would: one record per identifier, statuses set by the test.
class FakeNotifications final : public platform::Notifications {
public:
    struct Entry {
        platform::Notification record;
        std::string channel;
    };

    // Channels are kept by id, so registering the same id again replaces the earlier settings.
    void RegisterNotificationChannel(const platform::NotificationChannel& channel) override {
        channels[channel.id] = channel;
    }
    // Numbers rise from 1 and go on rising after a cancel, so an old id cannot come to mean a
    // newer record.
    int SendNotification(const platform::Notification& n, std::string_view channelId) override {
        scheduled[++lastId] = {n, std::string(channelId)};
        status[lastId] = platform::NotificationStatus::Scheduled;
        return lastId;
    }
    // An id that was not sent, or was cancelled, reads as Unknown.
    platform::NotificationStatus CheckScheduledNotificationStatus(int id) const override {
        auto it = status.find(id);
        return it == status.end() ? platform::NotificationStatus::Unknown : it->second;
    }
    // Writes the record even if the id is not present, and leaves its status alone. The counter
    // lets a test tell an update from no call at all.
    void UpdateScheduledNotification(int id, const platform::Notification& n, std::string_view channelId) override {
        scheduled[id] = {n, std::string(channelId)};
        ++updates;
    }
    void CancelNotification(int id) override {
        scheduled.erase(id);
        status.erase(id);
    }
    // Registered channels and the last number stay, as just the scheduled records and their
    // statuses are dropped.
    void CancelAllNotifications() override {
        scheduled.clear();
        status.clear();
        ++cancelAlls;
    }

    std::map<std::string, platform::NotificationChannel> channels;
    std::map<int, Entry> scheduled;
    std::map<int, platform::NotificationStatus> status;
    int lastId = 0;
    int updates = 0;
    int cancelAlls = 0;
};

/// A sign-in that answers when the test says.
class FakeGames final : public platform::GamesPlatform {
public:
    // Keeps the callback instead of calling it. Another request before the answer replaces the one
    // that was waiting. The recorded name depends on whether InitializeInstance came first, which
    // makes a wrong order visible in the call list.
    void Authenticate(bool allowPrompt, std::function<void(platform::SignInStatus)> done) override {
        prompted = allowPrompt;
        pending = std::move(done);
        calls.push_back(initialized ? "Authenticate after Initialize" : "Authenticate");
    }
    void InitializeInstance(const platform::GamesClientConfiguration& c) override {
        config = c;
        initialized = true;
        calls.push_back("InitializeInstance");
    }
    void SetDebugLogEnabled(bool enabled) override {
        debugLog = enabled;
        calls.push_back("SetDebugLogEnabled");
    }
    void Activate() override { calls.push_back("Activate"); }
    void SetGravityForPopups(platform::PopupGravity g) override {
        gravity = g;
        calls.push_back("SetGravityForPopups");
    }
    bool IsAuthenticated() const override { return signedIn; }
    std::string GetUserId() const override { return signedIn ? userId : ""; }

    // The signed-in state is set first, so a callback can already read the user id. The callback
    // is taken out before it runs: it may ask again without its new request being lost, and a
    // second Answer without a new request calls nothing.
    void Answer(platform::SignInStatus s) {
        signedIn = s == platform::SignInStatus::Success;
        if (auto done = std::exchange(pending, {})) done(s);
    }

    std::function<void(platform::SignInStatus)> pending;
    std::vector<std::string> calls;
    platform::GamesClientConfiguration config;
    platform::PopupGravity gravity = platform::PopupGravity::Bottom;
    std::string userId = "g12345678901234567890";
    bool prompted = false;
    bool initialized = false;
    bool debugLog = false;
    bool signedIn = false;
};

// Reports whatever the test has put into its members, and counts how often the user id is read so
// a test can tell a stored id from a fresh one.
class FakeAnalytics final : public platform::Analytics {
public:
    // Several checks can be open at once, so callbacks are collected in a list.
    void CheckAndFixDependenciesAsync(std::function<void(platform::DependencyStatus)> done) override {
        pending.push_back(std::move(done));
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    bool IsAnalyticsCollectionEnabled() const override { return collecting; }
    std::string GetUserId() override {
        ++userIdReads;
        return userId;
    }
    void LogEvent(std::string_view, const std::map<std::string, std::string>&) override {}

    /// Ends every check under way with `status`.
    void Finish(platform::DependencyStatus status) {
        // The list is emptied before the callbacks run. One that starts another check adds to the
        // new list, so the loop is not disturbed and that check waits for the next Finish.
        auto all = std::exchange(pending, {});
        for (auto& done : all) done(status);
    }

    std::vector<std::function<void(platform::DependencyStatus)>> pending;
    std::string userId = "0123456789abcdef0123456789abcdef";
    int userIdReads = 0;
    bool collecting = false;
};

} // namespace services_tests
