/*
 * Keeps scheduled notifications and their channels in memory and writes the whole set to one JSON
 * file after each change. The constructor loads that file; sending and updating both go through
 * Schedule, which stores the entry, moves the next identifier on and saves. No entry is marked as
 * fired: CheckScheduledNotificationStatus and List work the status out from the fire time, the
 * first against the installed clock and the second against the time it is given.
 * DescribeScheduledNotifications loads a separate instance and prints its List.
 */
#include "backends/sim/sim_notifications.h"

#include "backends/sim/data_file.h"
#include "platform/log.h"
#include "platform/services.h"
#include "json/json_read.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace sim {

using nlohmann::json;
using platform::DateTime;
using platform::NotificationStatus;

namespace {

constexpr const char* kTag = "sim-notifications";

std::optional<DateTime> Now() {
    if (const platform::Clock* clock = platform::GetServices().clock) return clock->Now();
    return std::nullopt;
}

json ChannelToJson(const platform::NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPatternMs", c.vibrationPatternMs},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

// at throws on a missing key and get on a wrong type, and Load then gives up the whole file. A key
// added here therefore has to be written by ChannelToJson, and files saved without it no longer
// load.
platform::NotificationChannel ChannelFromJson(const json& j) {
    platform::NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = j.at("importance").get<int>();
    c.canBypassDnd = j.at("canBypassDnd").get<bool>();
    c.canShowBadge = j.at("canShowBadge").get<bool>();
    c.enableLights = j.at("enableLights").get<bool>();
    c.enableVibration = j.at("enableVibration").get<bool>();
    c.vibrationPatternMs = j.at("vibrationPatternMs").get<std::vector<std::int64_t>>();
    c.lockScreenVisibility = j.at("lockScreenVisibility").get<int>();
    return c;
}

} // namespace

SimNotifications::SimNotifications(std::string dataDir) : path_(DataPath(dataDir, kFileName)) { Load(); }

void SimNotifications::Load() {
    std::optional<std::string> text = ReadDataFile(path_);
    if (!text) return;
    // Everything is read into locals and moved to the members only once all of it is valid, so a
    // fault in the last notification leaves no half-loaded list.
    try {
        json j;
        std::string error;
        if (!jsonread::Parse(*text, j, error)) throw std::runtime_error(error);
        int nextId = j.at("nextId").get<int>();
        std::map<std::string, platform::NotificationChannel> channels;
        for (const json& c : j.at("channels")) {
            platform::NotificationChannel channel = ChannelFromJson(c);
            channels[channel.id] = channel;
        }
        std::map<int, Entry> entries;
        for (const json& n : j.at("notifications")) {
            Entry e;
            int id = n.at("id").get<int>();
            e.channelId = n.at("channel").get<std::string>();
            e.notification.title = n.at("title").get<std::string>();
            e.notification.text = n.at("text").get<std::string>();
            std::string fire = n.at("fireTime").get<std::string>();
            if (!DateTime::Parse(fire, e.notification.fireTime))
                throw std::runtime_error("notification " + std::to_string(id) + ": \"fireTime\" is not a date, got \"" +
                                         fire + "\"");
            e.notification.repeatIntervalSec = n.at("repeatIntervalSec").get<std::int64_t>();
            e.notification.shouldAutoCancel = n.at("autoCancel").get<bool>();
            // Zero is a valid repeat interval and means the notification fires once.
            if (id <= 0 || e.notification.repeatIntervalSec < 0)
                throw std::runtime_error("notification " + std::to_string(id) + ": bad id or repeat interval");
            entries[id] = e;
        }
        nextId_ = nextId;
        channels_ = std::move(channels);
        entries_ = std::move(entries);
        // Guards against a stored nextId that is too low: with nextId 2 and an entry 5 it becomes
        // 6, so SendNotification cannot overwrite that entry.
        for (const auto& [id, e] : entries_)
            if (id >= nextId_) nextId_ = id + 1;
    } catch (const std::exception& e) {
        platform::LogWarning(kTag, path_ + ": " + e.what() + "; set aside, no notification is scheduled");
        SetAside(path_);
    }
}

void SimNotifications::Save() const {
    if (path_.empty()) return;
    json channels = json::array();
    for (const auto& [id, c] : channels_) channels.push_back(ChannelToJson(c));
    json notifications = json::array();
    for (const auto& [id, e] : entries_)
        notifications.push_back({{"id", id},
                                 {"channel", e.channelId},
                                 {"title", e.notification.title},
                                 {"text", e.notification.text},
                                 {"fireTime", e.notification.fireTime.ToString()},
                                 {"repeatIntervalSec", e.notification.repeatIntervalSec},
                                 {"autoCancel", e.notification.shouldAutoCancel}});
    json j = {{"nextId", nextId_}, {"channels", channels}, {"notifications", notifications}};
    WriteDataFile(path_, j.dump(2) + "\n", kTag);
}

void SimNotifications::RegisterNotificationChannel(const platform::NotificationChannel& channel) {
    channels_[channel.id] = channel;
    Save();
}

// Adds the entry or replaces the one with the same id. An unregistered channel only causes a
// warning; the notification is stored all the same.
void SimNotifications::Schedule(int id, const platform::Notification& notification, std::string_view channelId) {
    if (!channels_.count(std::string(channelId)))
        platform::LogWarning(kTag, "notification " + std::to_string(id) + " is on channel '" + std::string(channelId) +
                                       "', which was never registered");
    entries_[id] = {std::string(channelId), notification};
    // An id chosen by the caller can jump ahead: 7 while nextId_ is 3 makes the next one 8. A
    // lower id leaves nextId_ alone.
    if (id >= nextId_) nextId_ = id + 1;
    Save();
}

int SimNotifications::SendNotification(const platform::Notification& notification, std::string_view channelId) {
    // Read before Schedule, which moves nextId_ past it.
    int id = nextId_;
    Schedule(id, notification, channelId);
    return id;
}

NotificationStatus SimNotifications::CheckScheduledNotificationStatus(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return NotificationStatus::Unknown;
    std::optional<DateTime> now = Now();
    // A fire time equal to now counts as fired. A repeating notification stays Delivered after its
    // first firing, and without a clock the status is Scheduled.
    bool hasFired = now && it->second.notification.fireTime.SecondsSinceEpoch() <= now->SecondsSinceEpoch();
    return hasFired ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void SimNotifications::UpdateScheduledNotification(int id, const platform::Notification& notification,
                                                   std::string_view channelId) {
    // Load rejects a file holding an id of 0 or less, so one must not get in here. A positive id
    // that is not known is simply added.
    if (id <= 0) {
        platform::LogWarning(kTag, "replace of notification " + std::to_string(id) + " ignored: identifiers are > 0");
        return;
    }
    Schedule(id, notification, channelId);
}

void SimNotifications::CancelNotification(int id) {
    // An unknown id changes nothing, so the file is not rewritten.
    if (entries_.erase(id)) Save();
}

void SimNotifications::CancelAllNotifications() {
    // Channels and nextId_ stay, so identifiers already given out are not used again.
    entries_.clear();
    Save();
}

std::vector<ScheduledNotification> SimNotifications::List(const DateTime& now) const {
    std::vector<ScheduledNotification> out;
    std::int64_t nowSec = now.SecondsSinceEpoch();
    for (const auto& [id, e] : entries_) {
        ScheduledNotification s{id, e.channelId, e.notification, NotificationStatus::Scheduled, std::nullopt};
        std::int64_t fire = e.notification.fireTime.SecondsSinceEpoch();
        std::int64_t repeat = e.notification.repeatIntervalSec;
        if (fire > nowSec) {
            s.nextFireTime = e.notification.fireTime;
        } else {
            s.status = NotificationStatus::Delivered;
            // The whole intervals passed, plus one, give the first firing strictly after now. With
            // fire 1000, repeat 60 and now 1130, 130 / 60 is 2, so 3 * 60 is added and the result
            // is 1180; at now 1120 it is 1180 too.
            if (repeat > 0)
                s.nextFireTime = e.notification.fireTime.AddSeconds(((nowSec - fire) / repeat + 1) * repeat);
        }
        out.push_back(s);
    }
    return out;
}

std::string DescribeScheduledNotifications(const std::string& dataDir, const DateTime& now) {
    // Loading has its usual effect on a damaged file: it is set aside, and the answer says nothing
    // is scheduled.
    SimNotifications notifications(dataDir);
    std::vector<ScheduledNotification> list = notifications.List(now);
    std::ostringstream out;
    if (list.empty()) out << "no notification is scheduled\n";
    for (const ScheduledNotification& s : list) {
        // A repeating notification has a next time whether or not it has fired, so "fired" appears
        // only together with "once".
        out << "#" << s.id << " " << s.channelId << " ";
        if (s.nextFireTime)
            out << "next " << s.nextFireTime->ToString();
        else
            out << "fired " << s.notification.fireTime.ToString();
        if (s.notification.repeatIntervalSec > 0)
            out << " every " << s.notification.repeatIntervalSec << " s";
        else
            out << " once";
        out << " \"" << s.notification.title << "\" / \"" << s.notification.text << "\"\n";
    }
    return out.str();
}

} // namespace sim
