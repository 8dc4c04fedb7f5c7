#include "services/notify.h"

#include "core/state/pref_keys.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"

namespace services {

namespace {

constexpr std::int64_t kOneDaySec = 24 * 60 * 60;

void RegisterChannel(const char* channelId) {
    platform::NotificationChannel channel;
    channel.id = channelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 3;
    platform::GetNotifications().RegisterNotificationChannel(channel);
}

platform::Notification Reminder(const std::string& title, const std::string& body, platform::DateTime fireTime) {
    platform::Notification n;
    n.title = title;
    n.text = body;
    n.fireTime = fireTime;
    n.repeatIntervalSec = kOneDaySec;
    n.shouldAutoCancel = true;
    return n;
}

// Today's date at `hour`, one day on: from a start at 23:59 that is the next calendar day too.
platform::DateTime TomorrowAt(int hour) {
    platform::DateTime t = platform::GetClock().Now().Date().AddDays(1);
    t.hour = hour;
    return t;
}

// The next time the clock shows `hour`:00 after now.
platform::DateTime NextAt(int hour) {
    const platform::DateTime now = platform::GetClock().Now();
    platform::DateTime t = now.Date();
    t.hour = hour;
    return t.SecondsSinceEpoch() > now.SecondsSinceEpoch() ? t : t.AddDays(1);
}

// Keeps the one reminder of a channel: whatever status was seen at scheduling, the reminder is put
// back under its own identifier, so a pause neither adds a third one nor drops a delivered one.
void PutBack(platform::NotificationStatus status, int reminderId, const platform::Notification& record,
             const char* channelId) {
    switch (status) {
    case platform::NotificationStatus::Unknown:
    case platform::NotificationStatus::Scheduled:
    case platform::NotificationStatus::Delivered:
        if (reminderId > 0) platform::GetNotifications().UpdateScheduledNotification(reminderId, record, channelId);
        break;
    case platform::NotificationStatus::Unavailable: break;
    }
}

} // namespace

void notify::Start() {
    if (!platform::GetServices().notifications) {
        platform::LogInfo("notifications", "no notification service; reminders not scheduled");
        return;
    }
    platform::GetNotifications().CancelAllNotifications();
    SecondNotification();
    SecondAndroidNotification();
}

void notify::SetTexts() {
    const bool tr = platform::GetPrefs().GetString(core::keys::Language) == "Turkish";
    Title = tr ? "Kovrel Seni Bekliyor" : "Dorvel is Waiting for You";
    Content = tr ? "Zıplayıp Engelleri Aşalım." : "Let's Jump and Overcome the Obstacles.";
}

void notify::SecondNotification() {
    SetTexts();
    RegisterChannel(kMorningChannel);
    platform::Notifications& n = platform::GetNotifications();
    id = n.SendNotification(Reminder(Title, Content, TomorrowAt(kMorningHour)), kMorningChannel);
    notificationStatus = n.CheckScheduledNotificationStatus(id);
}

void notify::SecondAndroidNotification() {
    SetTexts();
    RegisterChannel(kEveningChannel);
    platform::Notifications& n = platform::GetNotifications();
    id2 = n.SendNotification(Reminder(Title, Content, TomorrowAt(kEveningHour)), kEveningChannel);
    notificationStatus2 = n.CheckScheduledNotificationStatus(id2);
}

void notify::OnApplicationPause(bool /*paused*/) {
    if (!platform::GetServices().notifications) return;
    // The texts stay those of the scheduling: a language change shows from the next start on.
    newNotification = Reminder(Title, Content, NextAt(kMorningHour));
    newNotification2 = Reminder(Title, Content, NextAt(kEveningHour));
    PutBack(notificationStatus, id, newNotification, kMorningChannel);
    PutBack(notificationStatus2, id2, newNotification2, kEveningChannel);
}

void notify::fields(platform::Fields& f) {
    f.Field("Title", Title);
    f.Field("Content", Content);
    f.Field("notification", notification);
    f.Field("notificationBatch", notificationBatch);
    f.Field("id", id);
    f.Field("id2", id2);
    f.Field("notificationStatus", notificationStatus);
    f.Field("notificationStatus2", notificationStatus2);
    f.Field("notificationStatus3", notificationStatus3);
    f.Operation("FirstNotifications", this, &notify::FirstNotifications);
    f.Operation("SecondNotification", this, &notify::SecondNotification);
    f.Operation("SecondAndroidNotification", this, &notify::SecondAndroidNotification);
}

} // namespace services
