#pragma once

#include "app/scenario_runner.h"
#include "backends/sdl/window/window.h"
#include "engine/runtime.h"

#include <functional>

namespace app {

/// What the browser's frames drive. Everything it points at must outlive the page: RunBrowserLoop
/// hands the stack back to the browser, so none of it may live there.
struct BrowserLoop {
    engine::Runtime& runtime;
    sdl::Window& window;
    /// Called every frame after the events and before the runtime's frame, with that frame's seconds.
    std::function<void(double frameSec)> beforeFrame;
    /// Checks the page's test can run on the live game (expects, frames); may be null.
    ScenarioHost* host = nullptr;
};

/// Hands the frames to the browser's own loop (one frame per animation frame) and returns to the
/// browser. Also the page's hooks: dorvel_hold(1) stops the animation frames, dorvel_step(n) then runs
/// n frames of 1/60 s, dorvel_check(text) runs scenario lines, dorvel_rect(path) says where an object is,
/// dorvel_prefs() gives the stored data, dorvel_frames_drawn() counts the frames drawn. As on desktop, a
/// frame whose draw list is the same as the last one drawn is not drawn.
[[noreturn]] void RunBrowserLoop(BrowserLoop& loop);

/// Runs `frames` frames of 1/60 s now.
void StepBrowserFrames(int frames);

/// Writes the data folder to the browser's persistent storage (IndexedDB), in the background.
void SyncBrowserStorage();

} // namespace app
