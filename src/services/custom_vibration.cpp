#include "services/custom_vibration.h"

#include "platform/vibration.h"

namespace services {

namespace {
// The length a plain buzz of a phone lasts.
constexpr std::int64_t kDefaultBuzzMs = 400;
} // namespace

void CustomVibration::Vibrate(std::int64_t milliseconds) { platform::GetVibration().Vibrate(milliseconds); }

void CustomVibration::Vibrate() { platform::GetVibration().Vibrate(kDefaultBuzzMs); }

void CustomVibration::Vibrate(const std::vector<std::int64_t>& pattern, int /*repeat*/) {
    // The service knows one length, so a pattern buzzes for its whole span; off times are kept.
    std::int64_t total = 0;
    for (std::int64_t part : pattern) total += part > 0 ? part : 0;
    if (total > 0) platform::GetVibration().Vibrate(total);
}

void CustomVibration::Cancel() { platform::GetVibration().Cancel(); }

} // namespace services
