/*
 * Checks that scheduled notifications and their channels survive a restart of the simulated
 * service, and that their status follows the fixture's clock. Tests schedule through Service(),
 * call Reopen() so that the next answers rest on saved data, then compare the list, the status or
 * the printed description. The rest cover a file that cannot be used and a channel nobody
 * registered.
 */
#include "backends/sim/sim_notifications.h"

#include "sim_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>

using platform::DateTime;
using platform::Notification;
using platform::NotificationStatus;
using sim_testing::SimFixture;

namespace {

constexpr std::int64_t kDaySec = 24 * 60 * 60;

// Repeats every 86400 seconds; the one-time notification further down passes 0 and false in the
// last two places instead.
Notification Daily(const char* title, DateTime at) { return {title, "Let's jump.", at, kDaySec, true}; }

class SimNotificationsTest : public SimFixture {
protected:
    // Looked up through sim on each call, so no test holds a reference across Reopen().
    platform::Notifications& Service() { return sim->notifications; }
    // Registers both channel ids the tests send to. Sending to an id that is not registered logs a
    // warning, which would disturb tests that count log lines.
    void RegisterChannels() {
        for (const char* id : {"channel_id", "Tovik"}) {
            platform::NotificationChannel channel;
            channel.id = id;
            channel.name = "Default Channel";
            channel.description = "Generic notifications";
            Service().RegisterNotificationChannel(channel);
        }
    }
    // "id channel title fireTime repeat" of each kept notification, as the file gives them back.
    std::vector<std::string> Kept() {
        std::vector<std::string> out;
        // The list is asked for as of the fixture's clock, since the firing time shown for a
        // repeat depends on the moment of asking.
        for (const sim::ScheduledNotification& s : sim->notifications.List(clock.Now()))
            out.push_back(std::to_string(s.id) + " " + s.channelId + " " + s.notification.title + " " +
                          s.notification.fireTime.ToString() + " " + std::to_string(s.notification.repeatIntervalSec));
        return out;
    }
};

TEST_F(SimNotificationsTest, ScheduleReplaceAndCancelOutliveTheGame) {
    RegisterChannels();
    int morning = Service().SendNotification(Daily("Morning", {2026, 12, 24, 10, 0, 0}), "channel_id");
    int evening = Service().SendNotification(Daily("Evening", {2026, 12, 24, 19, 0, 0}), "Tovik");
    EXPECT_GT(morning, 0);
    EXPECT_NE(morning, evening);
    // From here on the expectations hold only if both notifications and the channels were saved
    // before the restart.
    Reopen();
    EXPECT_EQ(Kept(),
              (std::vector<std::string>{std::to_string(morning) + " channel_id Morning 2026-12-24 10:00:00 86400",
                                        std::to_string(evening) + " Tovik Evening 2026-12-24 19:00:00 86400"}));
    EXPECT_EQ(sim->notifications.channels().at("Tovik").description, "Generic notifications");

    // The replacement goes in under the old identifier, so the list must still hold two entries
    // and not three.
    Service().UpdateScheduledNotification(morning, Daily("Later", {2026, 12, 24, 11, 0, 0}), "channel_id");
    Reopen();
    EXPECT_EQ(Kept().front(), std::to_string(morning) + " channel_id Later 2026-12-24 11:00:00 86400");
    EXPECT_EQ(Kept().size(), 2u) << "a replace keeps the identifier";

    Service().CancelNotification(evening);
    Reopen();
    EXPECT_EQ(Kept().size(), 1u);
    // The highest identifier was cancelled just before. Numbering from the highest one still kept
    // would hand it out again: with 1 and 2 given and 2 cancelled, the third must be 3, not 2.
    int third = Service().SendNotification(Daily("Third", {2026, 12, 25, 10, 0, 0}), "Tovik");
    EXPECT_GT(third, evening) << "identifiers are not given out twice, even across starts";

    Service().CancelAllNotifications();
    Reopen();
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(Service().CheckScheduledNotificationStatus(morning), NotificationStatus::Unknown);
}

TEST_F(SimNotificationsTest, StatusFollowsTheLocalClock) {
    RegisterChannels();
    int id = Service().SendNotification(Daily("Morning", {2026, 12, 24, 10, 0, 0}), "channel_id");
    EXPECT_EQ(Service().CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    // One second before the firing time is still Scheduled; the exact second already counts as
    // Delivered.
    clock.Set({2026, 12, 24, 9, 59, 59});
    EXPECT_EQ(Service().CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    clock.Set({2026, 12, 24, 10, 0, 0});
    EXPECT_EQ(Service().CheckScheduledNotificationStatus(id), NotificationStatus::Delivered);
    // An identifier that was never given out is Unknown, the same answer a cancelled one gets.
    EXPECT_EQ(Service().CheckScheduledNotificationStatus(id + 100), NotificationStatus::Unknown);
}

TEST_F(SimNotificationsTest, ListingGivesTheNextFiringOfARepeat) {
    RegisterChannels();
    Service().SendNotification(Daily("Morning", {2026, 12, 24, 10, 0, 0}), "channel_id");
    Service().SendNotification({"Once", "Body", {2026, 12, 24, 19, 0, 0}, 0, false}, "Tovik");
    // By noon on the 27th the daily firings at 10:00 on the 24th to the 27th have passed, so the
    // next is on the 28th. The one-time notification has no next firing and stays listed as fired.
    DateTime threeDaysLater{2026, 12, 27, 12, 0, 0};
    // The description is made from the data directory and a given time, not from the running
    // service, so each change must be on disk as soon as the call returns.
    EXPECT_EQ(sim::DescribeScheduledNotifications(dataDir, threeDaysLater),
              "#1 channel_id next 2026-12-28 10:00:00 every 86400 s \"Morning\" / \"Let's jump.\"\n"
              "#2 Tovik fired 2026-12-24 19:00:00 once \"Once\" / \"Body\"\n");
    Service().CancelAllNotifications();
    EXPECT_EQ(sim::DescribeScheduledNotifications(dataDir, threeDaysLater), "no notification is scheduled\n");
}

TEST_F(SimNotificationsTest, DamagedFileIsSetAsideWithOneWarning) {
    std::filesystem::create_directories(dataDir);
    std::string path = dataDir + "/notifications.json";
    // This is valid JSON, but its one notification has nothing except an id. A file counts as
    // damaged when an entry is incomplete, not just when it fails to parse.
    std::ofstream(path) << "{\"nextId\": 3, \"channels\": [], \"notifications\": [{\"id\": 1}]}";
    // Cleared so that the count below covers only what the reopening logs.
    log.Clear();
    Reopen();
    EXPECT_TRUE(sim->notifications.List(clock.Now()).empty());
    // Fatal on purpose: the next line indexes the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].message.find(path), std::string::npos) << log.lines()[0].message;
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
    // A damaged file must not block later saves, so a new notification has to survive another
    // restart.
    Service().SendNotification(Daily("Morning", {2026, 12, 24, 10, 0, 0}), "channel_id");
    Reopen();
    EXPECT_EQ(sim->notifications.List(clock.Now()).size(), 1u) << "a sound file is written again";
}

// The missing channel costs only a warning: the notification is accepted and reported as
// Scheduled.
TEST_F(SimNotificationsTest, UnregisteredChannelIsScheduledWithAWarning) {
    log.Clear();
    int id = Service().SendNotification(Daily("Morning", {2026, 12, 24, 10, 0, 0}), "nowhere");
    EXPECT_EQ(Service().CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
    EXPECT_TRUE(LogMentions("'nowhere', which was never registered"));
}

} // namespace
