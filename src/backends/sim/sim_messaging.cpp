/*
 * Hands each raised token or message to the main loop queue, so handlers run at delivery and not
 * inside the raising call; the closure owns the value until then.
 */
#include "backends/sim/sim_messaging.h"

#include "platform/log.h"

namespace sim {

void SimMessaging::RaiseToken(std::string token) {
    platform::LogDebug("sim-messaging",
                       "a registration token arrives (" + std::to_string(token.size()) + " characters)");
    queue_.Post([this, token = std::move(token)] { TokenReceived.Raise(token); });
}

void SimMessaging::RaiseMessage(platform::CloudMessage message) {
    platform::LogDebug("sim-messaging", "a message arrives from " + message.from);
    queue_.Post([this, message = std::move(message)] { MessageReceived.Raise(message); });
}

} // namespace sim
