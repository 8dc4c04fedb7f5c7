#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A channel notifications are posted on; the player can mute each channel in the phone's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3; ///< 0 none … 3 default … 4 high, as the platform counts
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPatternMs;
    int lockScreenVisibility = 0; ///< -1 secret, 0 private, 1 public
};

/// One notification to schedule.
struct Notification {
    std::string title;
    std::string text;
    /// When it first fires, local time of the device.
    DateTime fireTime;
    /// Seconds between repeats after the first firing; 0 fires once.
    std::int64_t repeatIntervalSec = 0;
    /// Removed from the tray when the player taps it.
    bool shouldAutoCancel = false;
};

/// As the platform numbers them.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

/// Local notifications, scheduled on the device and fired by it whether the game runs or not.
/// Scheduled notifications outlive the game until it cancels or replaces them.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Registers `channel`, or updates the one with its id.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    /// Schedules `notification` on `channelId` and returns its identifier (> 0).
    virtual int SendNotification(const Notification& notification, std::string_view channelId) = 0;
    /// Scheduled: waiting for its first firing; Delivered: it has fired (and repeats, if it does);
    /// Unknown: no such identifier, or cancelled.
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
    /// Replaces the notification `id` with `notification` on `channelId`, keeping the identifier;
    /// schedules it under `id` when there is none.
    virtual void UpdateScheduledNotification(int id, const Notification& notification, std::string_view channelId) = 0;
    /// Cancels `id`, scheduled or shown; unknown identifiers are ignored.
    virtual void CancelNotification(int id) = 0;
    /// Cancels every notification of the game, scheduled or shown.
    virtual void CancelAllNotifications() = 0;
};

Notifications& GetNotifications();

} // namespace platform
