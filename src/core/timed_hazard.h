#pragma once

#include "platform/game_object.h"

namespace core {

/// A hazard that runs on its own clock (a turret's countdown, a trap's rise and fall) and that a
/// boost can stop for the rest of the level. The boosts panel reaches hazards only through it.
class TimedHazard {
public:
    virtual bool IsTimerRunning() const = 0;
    /// Stops the clock for good: a turret fires no more, a trap's moving part goes.
    virtual void StopTimer() = 0;

protected:
    ~TimedHazard() = default;
};

/// The timed hazard on `hazard` or below it (a trap's clock is on its moving part), or null.
inline TimedHazard* FindTimedHazard(const platform::GameObject& hazard) {
    return hazard.GetComponentInChildren<TimedHazard>();
}

} // namespace core
