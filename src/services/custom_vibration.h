#pragma once

#include <cstdint>
#include <vector>

namespace services {

/// Class-wide access to the phone's vibrator through the platform's vibration service. It checks
/// nothing: callers vibrate only when "Vibration" is exactly 1.
class CustomVibration {
public:
    CustomVibration() = delete;

    /// Vibrates for `milliseconds`; the caller does not wait.
    static void Vibrate(std::int64_t milliseconds);
    /// The device's default buzz.
    static void Vibrate();
    /// `pattern` alternates off and on times in ms; it plays once in full (the device runs it).
    /// `repeat` is kept for the caller's sake: a looping pattern is not supported.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();
    /// True without asking the device.
    static bool HasVibrator() { return isAndroid(); }

private:
    static bool isAndroid() { return true; }
};

} // namespace services
