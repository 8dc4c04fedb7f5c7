#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace engine {

/// A clock that shows a set time and moves only when told, for tests and scenarios.
class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(const platform::DateTime& time = {}) : now_(time) {}
    platform::DateTime Now() const override { return now_; }
    void Set(const platform::DateTime& time) { now_ = time; }
    /// Moves the time on by `seconds` (back when negative), across days, months and years.
    void Advance(std::int64_t seconds);

private:
    platform::DateTime now_;
};

} // namespace engine
