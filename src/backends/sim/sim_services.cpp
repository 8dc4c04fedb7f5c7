#include "backends/sim/sim_services.h"

#include "platform/services.h"

namespace sim {

// Members are built in the header's order, so config_, queue and ids exist before the services
// made from them.
SimServices::SimServices(const SimOptions& options)
    : config_(options.config), ids(options.idSeed), ads(queue, config_), billing(queue, config_), review(queue),
      games(queue, options.dataDir, ids), analytics(queue, options.dataDir, ids), messaging(queue),
      notifications(options.dataDir) {}

SimServices::~SimServices() {
    platform::Services s = platform::GetServices();
    auto clear = [](auto*& slot, const void* mine) {
        if (slot == mine) slot = nullptr;
    };
    clear(s.ads, &ads);
    clear(s.billing, &billing);
    clear(s.review, &review);
    clear(s.gamesServices, &games);
    clear(s.analytics, &analytics);
    clear(s.messaging, &messaging);
    clear(s.notifications, &notifications);
    // `s` is a copy, so the cleared slots count only once it is installed back.
    platform::InstallServices(s);
}

void SimServices::Install(platform::Services& services) {
    services.ads = &ads;
    services.billing = &billing;
    services.review = &review;
    services.gamesServices = &games;
    services.analytics = &analytics;
    services.messaging = &messaging;
    services.notifications = &notifications;
}

void SimServices::Pump(double realDeltaSec) {
    ads.Pump(realDeltaSec);
    billing.Pump(realDeltaSec);
    review.Pump();
    // Delivery comes last, so an event posted by the pumps above need not wait for the next frame.
    queue.Deliver();
}

} // namespace sim
