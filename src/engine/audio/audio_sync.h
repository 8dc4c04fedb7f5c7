#pragma once

namespace engine {

/// Brings the current output up to date with the scene once per frame: the listener volume (0 while
/// no enabled AudioListener is live), the volume, pitch and mute of every source that has played,
/// and the output's own clock. Runtime::Frame calls it last.
void SyncAudio(double realDeltaSec);

} // namespace engine
