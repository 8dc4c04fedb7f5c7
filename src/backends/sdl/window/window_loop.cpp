#include "backends/sdl/window/window_loop.h"

#include "backends/sdl/window/desktop_app.h"
#include "backends/sdl/window/draw_list_diff.h"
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

    // Both kept across frames so their storage is reused.
    engine::DrawList list;
    engine::DrawList shown; // the last list presented
    bool hasShown = false;
    bool isDrawn = false;
    bool mustDraw = false;
    bool isRedrawPending = false; // asked by the window, kept until a frame is drawn
    std::function<void()> previousDraw = std::move(runtime.onDraw);
    runtime.onDraw = [&] {
        if (window.isMinimized()) return;
        list.Clear();
        list.screenWidth = runtime.screen().width;
        list.screenHeight = runtime.screen().height;
        if (const platform::Scene* scene = runtime.activeScene(); scene && build) build(*scene, list);
        if (!mustDraw && hasShown && SameDrawing(list, shown)) return;
        window.Render(list);
        shown.clearColor = list.clearColor;
        shown.screenWidth = list.screenWidth;
        shown.screenHeight = list.screenHeight;
        shown.commands = list.commands;
        hasShown = true;
        isDrawn = true;
        isRedrawPending = false;
    };

    int result = 0;
    int target = runtime.time().targetFrameRate();
    double frameSec = 1.0 / (target > 0 ? target : 60);
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (!window.PollEvents(runtime)) break;
        if (options.beforeFrame) options.beforeFrame(frameSec);
        bool isLast = options.frames > 0 && frame + 1 == options.frames;
        bool isShot = isLast && !options.screenshotPath.empty();
        isRedrawPending = window.TakeRedrawRequest() || isRedrawPending;
        mustDraw = isRedrawPending || isShot || !options.isPresentedOnlyOnChange;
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
