#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sim {

/// Calls the stand-ins hand over to the main loop. Services post their events here; `Deliver` runs
/// them from the frame loop, so every handler runs where a component may touch its scene.
class MainLoopQueue {
public:
    void Post(std::function<void()> call) { pending_.push_back(std::move(call)); }

    /// Runs, in order, what was posted before this call. What those calls post waits for the next
    /// delivery, so a chain of events moves one step a frame.
    void Deliver() {
        std::vector<std::function<void()>> now;
        now.swap(pending_);
        for (auto& call : now) call();
    }
    bool empty() const { return pending_.empty(); }
    int size() const { return static_cast<int>(pending_.size()); }

private:
    std::vector<std::function<void()>> pending_;
};

} // namespace sim
