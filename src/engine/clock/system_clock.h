#pragma once

#include "platform/clock.h"

namespace engine {

/// The device's local time (time zone and daylight saving applied), to the second.
class SystemClock final : public platform::Clock {
public:
    platform::DateTime Now() const override;
};

} // namespace engine
