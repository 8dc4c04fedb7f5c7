/*
 * Subscribes two handlers to the messaging service at start and removes them when the component is
 * destroyed. The numbers returned by the subscriptions are the link between the two steps: they
 * are kept in the component and handed back for removal. Each handler only writes a log line.
 */
#include "services/messaging_listener.h"

#include "platform/log.h"
#include "platform/services.h"

namespace services {

void MessagingListener::Start() {
    if (!platform::GetServices().messaging) {
        platform::LogInfo("messaging", "no messaging service; nothing to listen to");
        return;
    }
    platform::Messaging& messaging = platform::GetMessaging();
    tokenHandler_ = messaging.TokenReceived.Add(
        [this, &messaging](const std::string& token) { OnTokenReceived(messaging, token); });
    messageHandler_ = messaging.MessageReceived.Add(
        [this, &messaging](const platform::CloudMessage& message) { OnMessageReceived(messaging, message); });
}

void MessagingListener::OnDestroy() {
    // The handlers capture this component; the service outlives the scene.
    if (tokenHandler_ == 0 && messageHandler_ == 0) return;
    // Reached only after a subscription, so the service was installed at start; the accessor would
    // stop the program on an empty slot.
    platform::Messaging& messaging = platform::GetMessaging();
    messaging.TokenReceived.Remove(tokenHandler_);
    messaging.MessageReceived.Remove(messageHandler_);
    // ServiceEvent numbers handlers from 1, so 0 can mean not subscribed.
    tokenHandler_ = messageHandler_ = 0;
}

void MessagingListener::OnTokenReceived(platform::Messaging& /*sender*/, const std::string& /*token*/) {
    platform::LogInfo("messaging", "Received Registration Token");
}

void MessagingListener::OnMessageReceived(platform::Messaging& /*sender*/, const platform::CloudMessage& message) {
    platform::LogInfo("messaging", "Received a new message from: " + message.from);
}

} // namespace services
