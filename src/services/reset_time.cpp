/*
 * Does one-time start-up work in a fixed sequence: requests analytics, resets one stored
 * preference, then sets the target frame rate.
 */
#include "services/reset_time.h"

#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "services/analytics_starter.h"

namespace services {

void resetTime::Start() {
    EnableAnalyticsWhenChecked();
    platform::GetPrefs().SetInt(core::keys::BackFromGame, 0);
    platform::GetTime().SetTargetFrameRate(kTargetFrameRate);
}

} // namespace services
