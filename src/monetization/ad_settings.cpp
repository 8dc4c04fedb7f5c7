/*
 * Holds one process-wide AdSettings, empty until installed; a later install also shows through
 * references already handed out.
 */
#include "monetization/ad_settings.h"

#include <utility>

namespace monetization {

namespace {
AdSettings& Installed() {
    static AdSettings settings;
    return settings;
}
} // namespace

void InstallAdSettings(AdSettings settings) { Installed() = std::move(settings); }
const AdSettings& GetAdSettings() { return Installed(); }

} // namespace monetization
