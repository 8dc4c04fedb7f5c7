/*
 * Starts a scene with the notification component against a fake phone and a fixed clock, then
 * reads the reminders the phone holds. The component picks texts and times at its start, and a
 * pause or return sent by the runtime may touch the reminders again. Clock and language must
 * therefore be set before StartScene. The phone is shared by all starts within one test, so
 * leftovers from an earlier start show up as extra records.
 */
#include "services/notify.h"

#include "engine/clock/fixed_clock.h"
#include "service_fakes.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

namespace services_tests {
namespace {

using platform::DateTime;
using platform::NotificationStatus;

class NotifyTest : public testing_support::RuntimeFixture {
protected:
    // Starts from the services the base fixture has installed and swaps in the phone and the
    // clock, so preferences and the rest stay as they were. Both members are already built when
    // this body runs.
    NotifyTest() {
        platform::Services s = platform::GetServices();
        s.notifications = &phone;
        s.clock = &clock;
        platform::InstallServices(s);
    }

    // Loads a new scene holding one component and runs a frame so that its start has happened. The
    // returned pointer belongs to that scene and must not be used after the next StartScene.
    services::notify* StartScene() {
        services::notify* n = nullptr;
        LoadScene("Menu", [&n](platform::Scene& scene) {
            n = scene.CreateObject("PlatformServices")->AddComponent<services::notify>();
        });
        Frames(1);
        return n;
    }

    FakeNotifications phone;
    engine::FixedClock clock{{2026, 3, 12, 9, 30, 0}};
};

TEST_F(NotifyTest, SchedulesBothRemindersFromTheNextCalendarDayInThePlayersLanguage) {
    struct Case {
        DateTime now;
        const char* language;
        DateTime morning;
        DateTime evening;
        const char* title;
        const char* body;
    };
    const Case cases[] = {
        {{2026, 3, 12, 9, 30, 0},
         "English",
         {2026, 3, 13, 10, 0, 0},
         {2026, 3, 13, 19, 0, 0},
         "Dorvel is Waiting for You",
         "Let's Jump and Overcome the Obstacles."},
        // Late at night: the next calendar day, not the same night.
        {{2026, 3, 12, 23, 59, 0},
         "Turkish",
         {2026, 3, 13, 10, 0, 0},
         {2026, 3, 13, 19, 0, 0},
         "Kovrel Seni Bekliyor",
         "Zıplayıp Engelleri Aşalım."},
        // Across the year's end; anything but "Turkish" is English.
        {{2026, 12, 31, 23, 59, 0},
         "turkish",
         {2027, 1, 1, 10, 0, 0},
         {2027, 1, 1, 19, 0, 0},
         "Dorvel is Waiting for You",
         "Let's Jump and Overcome the Obstacles."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.ToString());
        clock.Set(c.now);
        prefs.SetString("Language", c.language);
        // Without the cancelling at start this record would remain, as would the two reminders of
        // the previous row, and the size check below would fail.
        phone.SendNotification({}, "stale"); // from an earlier run: cancelled first
        services::notify* n = StartScene();
        ASSERT_EQ(phone.scheduled.size(), 2u);
        // The phone numbers its records and does not reuse a number, so they are looked up by the
        // ids the component kept. A wrong id makes at() throw.
        const auto& morning = phone.scheduled.at(n->id);
        const auto& evening = phone.scheduled.at(n->id2);
        EXPECT_EQ(morning.channel, "channel_id");
        EXPECT_EQ(evening.channel, "Tovik");
        EXPECT_EQ(morning.record.fireTime, c.morning);
        EXPECT_EQ(evening.record.fireTime, c.evening);
        for (const auto* e : {&morning, &evening}) {
            EXPECT_EQ(e->record.title, c.title);
            EXPECT_EQ(e->record.text, c.body);
            // The interval is in seconds: 24 * 60 * 60 = 86400, one day.
            EXPECT_EQ(e->record.repeatIntervalSec, 24 * 60 * 60);
            EXPECT_TRUE(e->record.shouldAutoCancel);
        }
        EXPECT_EQ(n->notificationStatus, NotificationStatus::Scheduled);
        EXPECT_EQ(n->notificationStatus2, NotificationStatus::Scheduled);
    }
    // Registered channels are kept by id and survive cancelling, so one look after the last row is
    // enough. Both ids must carry the same settings.
    for (const char* id : {"channel_id", "Tovik"}) {
        const platform::NotificationChannel& ch = phone.channels.at(id);
        EXPECT_EQ(ch.name, "Default Channel");
        EXPECT_EQ(ch.description, "Generic notifications");
        EXPECT_EQ(ch.importance, 3);
        EXPECT_EQ(ch.lockScreenVisibility, 0);
        EXPECT_FALSE(ch.canBypassDnd || ch.canShowBadge || ch.enableLights || ch.enableVibration);
    }
}

TEST_F(NotifyTest, LanguageChangedLaterShowsOnlyFromTheNextStart) {
    prefs.SetString("Language", "English");
    StartScene();
    prefs.SetString("Language", "Turkish");
    Frames(30);
    // Neither the thirty frames nor the pause may bring the new language into reminders that
    // already exist. The second StartScene does.
    runtime->SendApplicationPause(true);
    for (const auto& [id, e] : phone.scheduled) EXPECT_EQ(e.record.title, "Dorvel is Waiting for You");
    StartScene();
    for (const auto& [id, e] : phone.scheduled) EXPECT_EQ(e.record.title, "Kovrel Seni Bekliyor");
}

TEST_F(NotifyTest, PausesKeepExactlyTwoDailyRemindersAtTheirHours) {
    // Whatever status was seen at scheduling, a pause or a return leaves one reminder per hour.
    for (NotificationStatus seen :
         {NotificationStatus::Unknown, NotificationStatus::Scheduled, NotificationStatus::Delivered}) {
        SCOPED_TRACE(static_cast<int>(seen));
        clock.Set({2026, 3, 12, 9, 30, 0});
        services::notify* n = StartScene();
        // The statuses are set on the component itself, to put it through the pause as if it had
        // seen each of them.
        n->notificationStatus = seen;
        n->notificationStatus2 = seen;
        // Three days later, after the evening reminder of that day: the next ones are tomorrow's.
        clock.Set({2026, 3, 15, 20, 15, 0});
        // A pause, a return and another pause, to catch reminders that pile up with repeated
        // switching.
        for (bool paused : {true, false, true}) runtime->SendApplicationPause(paused);
        // The ids are read from the component again after the pauses, so the checks hold whether a
        // record was updated in place or replaced under a new number. At 20:15 on the 15th both
        // hours have passed, which puts the next reminders on the 16th.
        ASSERT_EQ(phone.scheduled.size(), 2u);
        EXPECT_EQ(phone.scheduled.at(n->id).channel, "channel_id");
        EXPECT_EQ(phone.scheduled.at(n->id2).channel, "Tovik");
        EXPECT_EQ(phone.scheduled.at(n->id).record.fireTime, (DateTime{2026, 3, 16, 10, 0, 0}));
        EXPECT_EQ(phone.scheduled.at(n->id2).record.fireTime, (DateTime{2026, 3, 16, 19, 0, 0}));
        EXPECT_EQ(phone.scheduled.at(n->id2).record.repeatIntervalSec, 24 * 60 * 60);
    }
}

TEST_F(NotifyTest, UnavailableServiceIsLeftAlone) {
    services::notify* n = StartScene();
    n->notificationStatus = NotificationStatus::Unavailable;
    n->notificationStatus2 = NotificationStatus::Unavailable;
    // The count is taken after the start and compared with the count after the pause, so updates
    // made earlier do not matter.
    const int updates = phone.updates;
    runtime->SendApplicationPause(true);
    EXPECT_EQ(phone.updates, updates);
}

TEST_F(NotifyTest, WithoutANotificationServiceNothingIsScheduled) {
    platform::Services s = platform::GetServices();
    // The null service is installed before the scene starts, so the component meets it both at its
    // start and at the pause.
    s.notifications = nullptr;
    platform::InstallServices(s);
    services::notify* n = StartScene();
    runtime->SendApplicationPause(true);
    // The fake phone's first number is 1, so an id of 0 means that no reminder was sent.
    EXPECT_EQ(n->id, 0);
    EXPECT_TRUE(phone.scheduled.empty());
}

} // namespace
} // namespace services_tests
