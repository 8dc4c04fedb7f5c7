#pragma once

#include "platform/service_event.h"

#include <map>
#include <string>

namespace platform {

/// A message from the cloud messaging service.
struct CloudMessage {
    std::string from; ///< the sender (a topic or the project's sender number)
    std::string messageId;
    std::map<std::string, std::string> data;
    std::string notificationTitle; ///< empty when the message carries no notification
    std::string notificationBody;
};

/// The cloud messaging service's client. Its events are raised on the main loop. A component that
/// adds a handler capturing itself removes it in its OnDestroy.
class Messaging {
public:
    virtual ~Messaging() = default;

    /// A registration token arrived. The token is a secret: never write it to the log.
    ServiceEvent<const std::string&> TokenReceived;
    ServiceEvent<const CloudMessage&> MessageReceived;
};

Messaging& GetMessaging();

} // namespace platform
