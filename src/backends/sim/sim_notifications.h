#pragma once

#include "platform/notifications.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// One notification as the stand-in keeps it, with what the clock says of it.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    platform::Notification notification;
    platform::NotificationStatus status = platform::NotificationStatus::Unknown;
    /// The next time it fires after now; empty when it fired once and does not repeat.
    std::optional<platform::DateTime> nextFireTime;
};

/// The stand-in local notifications, kept in `<data>/notifications.json` so that they outlive the
/// game as the phone's would. A notification counts as fired once the local clock (the installed
/// platform::Clock) has passed its fire time; without a clock nothing fires.
class SimNotifications final : public platform::Notifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    /// Reads what `dataDir` holds; "" keeps everything in memory. A damaged file is set aside with
    /// one warning and the list starts empty.
    explicit SimNotifications(std::string dataDir);

    void RegisterNotificationChannel(const platform::NotificationChannel& channel) override;
    int SendNotification(const platform::Notification& notification, std::string_view channelId) override;
    platform::NotificationStatus CheckScheduledNotificationStatus(int id) const override;
    void UpdateScheduledNotification(int id, const platform::Notification& notification,
                                     std::string_view channelId) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;

    // Looking

    /// Every notification, by identifier, as of `now`.
    std::vector<ScheduledNotification> List(const platform::DateTime& now) const;
    const std::map<std::string, platform::NotificationChannel>& channels() const { return channels_; }

private:
    struct Entry {
        std::string channelId;
        platform::Notification notification;
    };

    void Load();
    void Save() const;
    void Schedule(int id, const platform::Notification& notification, std::string_view channelId);

    std::string path_;
    std::map<std::string, platform::NotificationChannel> channels_;
    std::map<int, Entry> entries_;
    int nextId_ = 1;
};

/// What `dorvel --notifications` prints: one line a notification of `dataDir` as of `now`
/// ("#1 channel_id next 2026-12-24 10:00:00 every 86400 s "Title" / "Body""), or a line saying
/// there are none.
std::string DescribeScheduledNotifications(const std::string& dataDir, const platform::DateTime& now);

} // namespace sim
