#pragma once

#include "platform/component.h"
#include "platform/messaging.h"

#include <string>

namespace services {

/// Logs what the cloud messaging service sends while its scene runs. The token is never logged.
class MessagingListener final : public platform::Component {
    DORVEL_COMPONENT(MessagingListener)
public:
    void OnTokenReceived(platform::Messaging& sender, const std::string& token);
    void OnMessageReceived(platform::Messaging& sender, const platform::CloudMessage& message);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int tokenHandler_ = 0;
    int messageHandler_ = 0;
};

} // namespace services
