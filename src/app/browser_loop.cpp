#include "app/browser_loop.h"

#include "backends/sdl/window/frame_gate.h"
#include "engine/drawing/draw_list.h"
#include "platform/log.h"
#include "platform/ui.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>

namespace app {
namespace {

BrowserLoop* gLoop = nullptr;
engine::DrawList gDrawList; // kept across frames so its storage is reused
// A frame that draws nothing leaves the canvas with its last picture, so a screen at rest costs the
// phone only the game's step.
sdl::FrameGate gGate;
bool gIsDrawn = false;
int gFramesDrawn = 0;
double gLastSeconds = 0;
bool gIsHeld = false;

void RunFrame(double frameSec) {
    BrowserLoop& loop = *gLoop;
    loop.window.PollEvents(loop.runtime); // a close request means nothing in a page: the tab closes it
    if (loop.beforeFrame) loop.beforeFrame(frameSec);
    if (loop.window.TakeRedrawRequest()) gGate.AskRedraw();
    gIsDrawn = false;
    loop.runtime.Frame(frameSec);
    if (!gIsDrawn) return;
    loop.window.Present();
    ++gFramesDrawn;
}

void AnimationFrame() {
    if (gIsHeld) return;
    double now = emscripten_get_now() / 1000.0;
    // The real time since the last frame, so that a 120 Hz phone plays at the same speed; a long gap
    // (a hidden tab, a debugger) counts as one slow frame rather than a jump.
    double frameSec = gLastSeconds > 0 ? std::clamp(now - gLastSeconds, 1.0 / 240, 0.1) : 1.0 / 60;
    gLastSeconds = now;
    RunFrame(frameSec);
}

} // namespace

void RunBrowserLoop(BrowserLoop& loop) {
    gLoop = &loop;
    loop.runtime.onDraw = [&loop] {
        if (loop.window.isMinimized()) return;
        gDrawList.Clear();
        gDrawList.screenWidth = loop.runtime.screen().width;
        gDrawList.screenHeight = loop.runtime.screen().height;
        if (const platform::Scene* scene = loop.runtime.activeScene()) engine::BuildDrawList(*scene, gDrawList);
        if (!gGate.ShouldDraw(gDrawList)) return;
        loop.window.Render(gDrawList);
        gIsDrawn = true;
    };
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
    emscripten_set_main_loop(AnimationFrame, 0, 1);
    __builtin_unreachable(); // the call above unwinds to the browser
}

void StepBrowserFrames(int frames) {
    if (!gLoop) return;
    for (int i = 0; i < frames; ++i) RunFrame(1.0 / 60);
}

void SyncBrowserStorage() {
    EM_ASM({
        if (Module.syncStorage) Module.syncStorage();
    });
}

} // namespace app

extern "C" {

EMSCRIPTEN_KEEPALIVE void dorvel_hold(int isHeld) {
    app::gIsHeld = isHeld != 0;
    app::gLastSeconds = 0;
}

EMSCRIPTEN_KEEPALIVE void dorvel_step(int frames) { app::StepBrowserFrames(frames); }

/// How many frames were drawn since the game started: it stays put while the screen is at rest.
EMSCRIPTEN_KEEPALIVE int dorvel_frames_drawn() { return app::gFramesDrawn; }

/// The page was hidden: one frame now, which tells the game it is paused (the browser runs no more
/// until the page shows again), and a level in play opens its pause popup, as its pause button does.
EMSCRIPTEN_KEEPALIVE void dorvel_page_hidden() {
    if (!app::gLoop) return;
    app::StepBrowserFrames(1);
    platform::Scene* scene = app::gLoop->runtime.activeScene();
    platform::GameObject* pause = scene ? app::FindByPath(*scene, "inGameUI/PauseButton") : nullptr;
    if (!pause || !pause->activeInHierarchy()) return;
    if (auto* button = pause->GetComponent<platform::Button>(); button && button->interactable) button->Press();
    app::StepBrowserFrames(1);
}

/// Runs scenario lines on the live game; "" when they pass, else what failed.
EMSCRIPTEN_KEEPALIVE const char* dorvel_check(const char* text) {
    static std::string result;
    result.clear();
    if (!app::gLoop || !app::gLoop->host) return "the game has not started";
    std::ostringstream err;
    app::RunScenarioText(text, "page", "", *app::gLoop->host, err);
    result = err.str();
    return result.c_str();
}

/// "x y width height" of the object's laid-out rect in canvas pixels, or "" when it is missing,
/// inactive or not laid out.
EMSCRIPTEN_KEEPALIVE const char* dorvel_rect(const char* path) {
    static std::string result;
    result.clear();
    if (!app::gLoop) return "";
    platform::Scene* scene = app::gLoop->runtime.activeScene();
    platform::GameObject* o = scene ? app::FindByPath(*scene, path) : nullptr;
    if (!o || !o->activeInHierarchy()) return "";
    const auto* rt = o->GetComponent<platform::RectTransform>();
    if (!rt) return "";
    platform::Rect r = rt->screenRect();
    char text[96];
    std::snprintf(text, sizeof text, "%g %g %g %g", r.x, r.y, r.width, r.height);
    result = text;
    return result.c_str();
}

} // extern "C"

extern "C" {

/// The stored player data, a line "KEY<TAB>int|float|string<TAB>VALUE" each.
EMSCRIPTEN_KEEPALIVE const char* dorvel_prefs() {
    static std::string result;
    result.clear();
    if (!app::gLoop || !app::gLoop->host) return "";
    for (const std::string& line : app::gLoop->host->dumpPrefs()) result += line + "\n";
    return result.c_str();
}

} // extern "C"
