#pragma once

#include "backends/sdl/window/input_pump.h"
#include "backends/sdl/window/renderer.h"
#include "backends/sdl/window/text_renderer.h"
#include "engine/drawing/draw_list.h"
#include "platform/drawing.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace sdl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Dorvel";
    bool fullscreen = false;
    /// Skips the accelerated renderer (tests want the same pixels on every machine).
    bool software = false;
    /// Waits for the display's refresh on Present (off for measuring the renderer).
    bool vsync = true;
    FontFiles fonts;
};

/// The desktop window: an SDL window and renderer, input from its events, frame pacing and
/// screenshots. One frame is PollEvents, the runtime's frame (which calls Render), Present, PaceFrame.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens a resizable window with a renderer and the fonts. False, with one error line, when SDL has
    /// no display or no renderer; a missing font only warns (texts are then not drawn).
    bool Open(const WindowOptions& options = {});
    bool isOpen() const { return renderer_ != nullptr; }

    /// Reads the pending events into `runtime`'s input and screen size, handles F11 (fullscreen; Escape
    /// is left to the game as its back key), and tells the runtime when the window loses or regains
    /// focus. While minimised it waits for events instead of spinning. False once the window was closed.
    bool PollEvents(engine::Runtime& runtime);
    /// Draws the list to the back buffer.
    void Render(const engine::DrawList& list);
    void Present();
    /// Sleeps out the rest of the frame at `targetFrameRate` frames a second (-1 or 0: 60) and returns
    /// the seconds since the previous call, the frame time to hand to Runtime::Frame.
    double PaceFrame(int targetFrameRate);

    /// The back buffer as drawn since the last Present (call before Present).
    bool ReadPixels(platform::Bitmap& out) const;
    /// Writes the back buffer to a PNG file (call before Present); false, with one line, on failure.
    bool SaveScreenshot(const std::string& path) const;

    /// True once after anything that may have spoiled or resized what the window shows (exposed,
    /// resized, restored, focus back, fullscreen, a device reset) and while the picture shakes: the
    /// next frame must be drawn and presented even if it is the same as the last one shown.
    bool TakeRedrawRequest();
    /// Off: every frame draws every command, without the picture of the still layers.
    void SetStaticLayerEnabled(bool isEnabled);
    /// The renderer behind Render; null until Open.
    const Renderer* drawer() const { return drawer_.get(); }

    /// Shakes the picture for `milliseconds` (the desktop's stand-in for the phone's vibrator); 0 stops.
    void Shake(Uint32 milliseconds);
    void SetFullscreen(bool isFullscreen);
    bool isFullscreen() const { return isFullscreen_; }
    /// Minimised, hidden or sent to the background: nothing is shown, so nothing needs drawing.
    bool isMinimized() const { return isMinimized_ || isInBackground_; }
    int pixelWidth() const;
    int pixelHeight() const;
    /// The SDL renderer's name ("opengl", "software", …).
    std::string rendererName() const;
    SDL_Window* sdlWindow() const { return window_; }
    Uint32 windowId() const { return windowId_; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void HandleEvent(const SDL_Event& e, bool& isClosed);
    void Close();

    bool isSdlOpen_ = false;
    bool hasControllers_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Uint32 windowId_ = 0;
    std::unique_ptr<Renderer> drawer_;
    InputPump pump_;
    std::vector<SDL_GameController*> controllers_;
    bool isFullscreen_ = false;
    bool isMinimized_ = false;
    bool isInBackground_ = false;
    bool hasFocus_ = true;
    bool isPaused_ = false; // as last told to the runtime
    Uint64 frameStart_ = 0;
    Uint64 shakeUntilMs_ = 0;
    bool wasShaking_ = false;
    bool needsRedraw_ = true;
    Uint64 deadline_ = 0;
};

} // namespace sdl
