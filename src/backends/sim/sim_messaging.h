#pragma once

#include "backends/sim/main_loop_queue.h"
#include "platform/messaging.h"

#include <string>

namespace sim {

/// The stand-in cloud messaging: tests and scenarios raise its events, which reach the handlers at
/// the next delivery. It logs that a token arrived, never the token.
class SimMessaging final : public platform::Messaging {
public:
    explicit SimMessaging(MainLoopQueue& queue) : queue_(queue) {}
    SimMessaging(const SimMessaging&) = delete;
    SimMessaging& operator=(const SimMessaging&) = delete;

    void RaiseToken(std::string token);
    void RaiseMessage(platform::CloudMessage message);

private:
    MainLoopQueue& queue_;
};

} // namespace sim
