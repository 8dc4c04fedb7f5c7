/*
 * Drives the game until the window closes, the app asks to quit or the frame limit is reached.
 * Each pass reads events, lets the runtime step, and calls Present only if the draw hook rendered
 * during that step. The hook is lent to the runtime for the length of the loop and reports back
 * through isDrawn, while the gate compares draw lists and the window's redraw requests override
 * it.
 */
#include "backends/sdl/window/window_loop.h"

#include "backends/sdl/window/desktop_app.h"
#include "backends/sdl/window/frame_gate.h"
#include "backends/sdl/window/window.h"
#include "engine/drawing/draw_list.h"
#include "engine/runtime.h"
#include "platform/log.h"

#include <functional>
#include <utility>

namespace sdl {

int RunWindowLoop(engine::Runtime& runtime, Window& window, const LoopOptions& options, DrawListBuilder build) {
    if (!options.screenshotPath.empty() && options.frames <= 0)
        platform::LogWarning("window", "a screenshot needs a number of frames; none will be saved");

    engine::DrawList list; // kept across frames so its storage is reused
    FrameGate gate;
    bool isDrawn = false;
    // The new hook captures this function's locals by reference, so the caller's own is put back
    // before they go out of scope.
    std::function<void()> previousDraw = std::move(runtime.onDraw);
    runtime.onDraw = [&] {
        if (window.isMinimized()) return;
        list.Clear();
        list.screenWidth = runtime.screen().width;
        list.screenHeight = runtime.screen().height;
        if (const platform::Scene* scene = runtime.activeScene(); scene && build) build(*scene, list);
        if (!gate.ShouldDraw(list)) return;
        window.Render(list);
        isDrawn = true;
    };

    int result = 0;
    int target = runtime.time().targetFrameRate();
    double frameSec = 1.0 / (target > 0 ? target : 60);
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (!window.PollEvents(runtime)) break;
        if (options.beforeFrame) options.beforeFrame(frameSec);
        bool isLast = options.frames > 0 && frame + 1 == options.frames;
        bool isShot = isLast && !options.screenshotPath.empty();
        // TakeRedrawRequest comes first so its one-time flag is used up even when another reason
        // already forces drawing. The gate must be told before Frame, which runs the hook.
        if (window.TakeRedrawRequest() || isShot || !options.isPresentedOnlyOnChange) gate.AskRedraw();
        isDrawn = false;
        runtime.Frame(frameSec);
        if (options.stats) ++options.stats->frames;
        if (isShot) {
            if (window.SaveScreenshot(options.screenshotPath))
                platform::LogInfo("window", "screenshot saved to " + options.screenshotPath);
            else
                result = 1;
        }
        if (isDrawn) {
            window.Present();
            if (options.stats) ++options.stats->presented;
        }
        if (options.app && options.app->isQuitRequested()) break;
        frameSec = window.PaceFrame(runtime.time().targetFrameRate());
    }
    runtime.onDraw = std::move(previousDraw);
    return result;
}

} // namespace sdl
