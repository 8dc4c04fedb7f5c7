#pragma once

namespace headless {

/// The length of every frame of a headless run, a test, a scenario and a recorded solution: the
/// replays hold only because every run takes exactly these steps.
inline constexpr double kFrameSec = 1.0 / 60;

} // namespace headless
