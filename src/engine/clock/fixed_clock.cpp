/*
 * Moves the held time through DateTime::AddSeconds, which does the calendar carrying.
 */
#include "engine/clock/fixed_clock.h"

namespace engine {

void FixedClock::Advance(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }

} // namespace engine
