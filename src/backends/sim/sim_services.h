#pragma once

#include "backends/sim/id_source.h"
#include "backends/sim/main_loop_queue.h"
#include "backends/sim/service_config.h"
#include "backends/sim/sim_ad_network.h"
#include "backends/sim/sim_analytics.h"
#include "backends/sim/sim_billing.h"
#include "backends/sim/sim_games_platform.h"
#include "backends/sim/sim_messaging.h"
#include "backends/sim/sim_notifications.h"
#include "backends/sim/sim_review.h"

#include <cstdint>
#include <string>

namespace platform {
struct Services;
}

namespace sim {

struct SimOptions {
    /// Where the stand-ins keep what outlives the game; "" keeps it in memory.
    std::string dataDir;
    ServiceConfig config;
    /// Seed of the per-installation identifiers; 0 takes one from the system.
    std::uint64_t idSeed = 0;
};

/// Every stand-in outside service, sharing one main-loop queue. The program makes it once the log
/// and the data folder are known, puts it in the Services with `Install`, and calls `Pump` once a
/// frame before the runtime's frame (so that handlers run before that frame's Update).
class SimServices {
    ServiceConfig config_; // first: the services below are made from it

public:
    explicit SimServices(const SimOptions& options);
    SimServices(const SimServices&) = delete;
    SimServices& operator=(const SimServices&) = delete;
    /// Empties the installed slots that still point here, so nothing reaches a service that is gone.
    ~SimServices();

    /// Fills the outside-service slots of `services` (ads … notifications); the rest stay as they are.
    void Install(platform::Services& services);
    /// Advances the stand-ins by `realDeltaSec` of real time (delays, an ad's countdown), keeps their
    /// looks in the current scene, then delivers the events that were waiting.
    void Pump(double realDeltaSec);

    const ServiceConfig& config() const { return config_; }

    MainLoopQueue queue;
    IdSource ids;
    SimAdNetwork ads;
    SimBilling billing;
    SimReview review;
    SimGamesPlatform games;
    SimAnalytics analytics;
    SimMessaging messaging;
    SimNotifications notifications;
};

} // namespace sim
