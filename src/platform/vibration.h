#pragma once

#include <cstdint>

namespace platform {

/// The phone's vibrator. Calls return at once; the device vibrates on its own. Where there is no
/// vibrator (desktop, tests without one installed) the accessor gives one that does nothing.
class Vibration {
public:
    virtual ~Vibration() = default;
    /// Vibrates for `milliseconds`; a new call replaces one still running.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Stops a running vibration.
    virtual void Cancel() {}
};

/// The installed vibrator, or a silent one when none is installed (never null).
Vibration& GetVibration();

} // namespace platform
