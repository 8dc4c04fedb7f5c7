#pragma once

#include "engine/drawing/draw_list.h"

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace sdl {

class DesktopApp;
class Window;

struct LoopStats {
    int frames = 0;
    int presented = 0;
};

struct LoopOptions {
    /// Stop after this many frames; -1 = until the window closes.
    int frames = -1;
    /// With `frames`: the last frame is saved here as a PNG before the loop stops.
    std::string screenshotPath;
    /// Its Quit ends the loop after the current frame; may be null.
    const DesktopApp* app = nullptr;
    /// Called every frame after the events and before the runtime's frame, with that frame's seconds
    /// (the outside services' stand-ins deliver their events here).
    std::function<void(double frameSec)> beforeFrame;
    /// Off: every frame is drawn and presented, even one the same as the last shown.
    bool isPresentedOnlyOnChange = true;
    /// When set, counts the frames run and the frames presented.
    LoopStats* stats = nullptr;
};

/// Fills a draw list from a scene (engine::BuildDrawList, or a stand-in in tests).
using DrawListBuilder = void (*)(const platform::Scene& scene, engine::DrawList& out);

/// Runs the window's frame loop: events, the runtime's frame (drawing the active scene with `build` in its
/// draw phase), present, pacing to the target frame rate. A frame whose draw list is the same as the last
/// one presented is neither drawn nor presented (unless the window asks for it): a screen at rest costs
/// only the game's step, and the loop sleeps out the frame. Returns 0, or 1 when the screenshot failed.
int RunWindowLoop(engine::Runtime& runtime, Window& window, const LoopOptions& options, DrawListBuilder build);

/// The loop drawing what the scene shows.
inline int RunWindowLoop(engine::Runtime& runtime, Window& window, const LoopOptions& options = {}) {
    return RunWindowLoop(runtime, window, options, engine::BuildDrawList);
}

} // namespace sdl
