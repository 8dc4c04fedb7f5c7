#pragma once

#include "platform/component.h"
#include "platform/notifications.h"

#include <string>

namespace services {

/// The two daily reminders, at 10:00 on "channel_id" and at 19:00 on "Tovik", in the player's
/// language. Every start of its scene cancels all and schedules both again from the next day on.
class notify final : public platform::Component {
    DORVEL_COMPONENT(notify)
public:
    static constexpr int kMorningHour = 10;
    static constexpr int kEveningHour = 19;
    static constexpr const char* kMorningChannel = "channel_id";
    static constexpr const char* kEveningChannel = "Tovik";

    std::string Title;
    std::string Content;
    platform::Ref<platform::GameObject> notification;
    platform::Ref<platform::GameObject> notificationBatch;
    int id = 0;
    int id2 = 0;
    platform::NotificationStatus notificationStatus = platform::NotificationStatus::Unknown;
    platform::NotificationStatus notificationStatus2 = platform::NotificationStatus::Unknown;
    platform::NotificationStatus notificationStatus3 = platform::NotificationStatus::Unknown;
    /// Filled on each pause from the reminder they replace: same texts, its hour, next time due.
    platform::Notification newNotification;
    platform::Notification newNotification2;
    platform::Notification newNotification3;

    void FirstNotifications() {}
    /// Schedules the 10:00 reminder.
    void SecondNotification();
    /// Schedules the 19:00 reminder.
    void SecondAndroidNotification();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetTexts();
};

} // namespace services
