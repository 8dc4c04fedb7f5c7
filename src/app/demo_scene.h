#pragma once

namespace app {

/// Registers "Demo": a few bodies falling onto a floor under a caption, to see the runtime at work
/// before the game's own scenes are registered.
void RegisterDemoScene();

} // namespace app
