/*
 * Opens the SDL window with its renderer and controllers, and carries a frame through its steps.
 * PollEvents turns SDL events into input, screen size and pause state; TakeRedrawRequest tells
 * whether the picture is out of date; Render draws a list, Present shows it and PaceFrame waits
 * for the next frame. The event handlers mostly set flags, such as needsRedraw_, isMinimized_ and
 * hasFocus_, which the later steps read. Open builds things in order and Close takes them down,
 * also after an Open that failed halfway.
 */
#include "backends/sdl/window/window.h"

#include "engine/runtime.h"
#include "platform/log.h"

#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include <algorithm>

namespace sdl {

namespace {

// While minimised the loop wakes this often to run the (paused) frame and see the window come back.
constexpr int kMinimizedWaitMs = 100;

} // namespace

Window::~Window() { Close(); }

// Each step checks its own handle or flag, so this can run twice or on a window that is only half
// open. Handles are reset so that a later call finds nothing to do.
void Window::Close() {
    drawer_.reset(); // its textures go before their renderer
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (hasControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (isSdlOpen_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    hasControllers_ = false;
    isSdlOpen_ = false;
}

bool Window::Open(const WindowOptions& options) {
    Close();
    // A click that brings the window to the front is also a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Android: the back key arrives as a key (read as Escape) instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The game is laid out for a landscape screen.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        platform::LogError("window", std::string("cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    isSdlOpen_ = true;
    hasControllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!hasControllers_) platform::LogWarning("input", std::string("no game controller support: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0))
        platform::LogWarning("window",
                             std::string("no display found: drawing off screen (SDL video driver ") + driver + ")");

    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifdef __EMSCRIPTEN__
    flags |= SDL_WINDOW_ALLOW_HIGHDPI; // the canvas takes the device's pixels, not the page's
#endif
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.width), std::max(1, options.height), flags);
    if (!window_) {
        platform::LogError("window", std::string("cannot open a window: ") + SDL_GetError());
        Close();
        return false;
    }
    windowId_ = SDL_GetWindowID(window_);
    isFullscreen_ = options.fullscreen;
    if (!options.software)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    // Reached with software asked for, or when no accelerated renderer could be made.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        platform::LogError("window", std::string("cannot create a renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    platform::LogInfo("window", std::to_string(pixelWidth()) + "x" + std::to_string(pixelHeight()) + " on " +
                                    rendererName() + " (" + SDL_GetCurrentVideoDriver() + ")");
    drawer_ = std::make_unique<Renderer>(renderer_);
    // The result is not needed: without fonts the shapes are still drawn and texts skipped.
    drawer_->OpenFonts(options.fonts);
    isMinimized_ = isInBackground_ = false;
    hasFocus_ = true;
    isPaused_ = false;
    needsRedraw_ = true;
    // Both clocks start now, so the first PaceFrame does not count the time spent opening.
    frameStart_ = SDL_GetPerformanceCounter();
    deadline_ = frameStart_;
    return true;
}

// Pixels of the render output, which on a high-density display can be more than the window size
// SDL reports. 0 without a renderer.
int Window::pixelWidth() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
    return info.name;
}

void Window::SetFullscreen(bool isFullscreen) {
    if (!window_ || isFullscreen == isFullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        platform::LogWarning("window", std::string("cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    // Changed only after SDL agreed, so the next F11 toggles from the real state.
    isFullscreen_ = isFullscreen;
    needsRedraw_ = true;
}

bool Window::TakeRedrawRequest() {
    // The frame after a shake ends puts the picture back in its place.
    bool isShaking = SDL_GetTicks64() < shakeUntilMs_;
    // For a shake ending at 1000 ms, calls at 990 and 1010 both ask for a redraw, and one at 1030
    // no longer does.
    bool isRequested = needsRedraw_ || isShaking || wasShaking_;
    wasShaking_ = isShaking;
    needsRedraw_ = false;
    return isRequested;
}

// Holds for the present drawer: Open makes a new Renderer, which starts with the layer on.
void Window::SetStaticLayerEnabled(bool isEnabled) {
    if (drawer_) drawer_->SetStaticLayerEnabled(isEnabled);
}

void Window::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: needsRedraw_ = true; break;
    default: break;
    }
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        hasFocus_ = false;
        pump_.CancelAll(); // releases happen elsewhere now and never reach us
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        hasFocus_ = true;
        needsRedraw_ = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: isMinimized_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        isMinimized_ = false;
        needsRedraw_ = true;
        break;
    default: break;
    }
}

void Window::HandleEvent(const SDL_Event& e, bool& isClosed) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: isClosed = true; return;
    case SDL_APP_WILLENTERBACKGROUND: isInBackground_ = true; return;
    case SDL_APP_DIDENTERFOREGROUND:
        isInBackground_ = false;
        needsRedraw_ = true;
        return;
    case SDL_RENDER_DEVICE_RESET:
        platform::LogInfo("window", "the render device was reset; pictures are made again");
        if (drawer_) drawer_->DropTextures();
        needsRedraw_ = true;
        return;
    case SDL_WINDOWEVENT:
        if (e.window.windowID != windowId_) return;
        // Closing is only reported: PollEvents returns false and the window stays until Close.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) isClosed = true;
        HandleWindowEvent(e.window);
        return;
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is an index into SDL's device list; for a removed one it is
        // the instance id, hence the different lookups.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            controllers_.push_back(c);
            platform::LogInfo("input", std::string("game controller: ") + SDL_GameControllerName(c));
        }
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
            // Out of the list before it is closed, or Close would close it a second time.
            std::erase(controllers_, c);
            SDL_GameControllerClose(c);
        }
        return;
    default: pump_.Handle(e); return;
    }
}

bool Window::PollEvents(engine::Runtime& runtime) {
    if (!isOpen()) return false;
    platform::Input& input = runtime.input();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    pump_.SetViewport(windowW, windowH, pixelWidth(), pixelHeight());
    // Events are handled between BeginFrame and EndFrame, and F11 is read after them, when the
    // frame's input is complete.
    pump_.BeginFrame(input);

    bool isClosed = false;
    SDL_Event e;
#ifndef __EMSCRIPTEN__ // a page must not block: the browser stops its frames while hidden anyway
    // The wait takes one event out of the queue, so it is handled here; the loop below gets the
    // rest.
    if (isMinimized() && SDL_WaitEventTimeout(&e, kMinimizedWaitMs)) HandleEvent(e, isClosed);
#endif
    while (SDL_PollEvent(&e)) HandleEvent(e, isClosed);
    pump_.EndFrame(input);

    platform::Screen& screen = runtime.screen();
    int w = pixelWidth(), h = pixelHeight();
    // A size of 0 is not passed on; the game keeps the size it had.
    if (w > 0 && h > 0) {
        screen.width = w;
        screen.height = h;
    }

    // Escape is the game's back key (the phone's back key arrives as it): the game decides what it
    // does, and the program ends only through the quit confirmation or the window's close button.
    if (input.GetKeyDown(platform::KeyCode::F11)) SetFullscreen(!isFullscreen_);
    bool isPaused = !hasFocus_ || isMinimized();
    // Sent on changes only: losing focus and then being minimised makes one pause, and the resume
    // waits until both are over.
    if (isPaused != isPaused_) {
        isPaused_ = isPaused;
        runtime.SendApplicationPause(isPaused);
    }
    return !isClosed;
}

// 0 ends a running shake; a new call replaces the end time, it does not add to it.
void Window::Shake(Uint32 milliseconds) { shakeUntilMs_ = milliseconds ? SDL_GetTicks64() + milliseconds : 0; }

void Window::Render(const engine::DrawList& list) {
    if (!drawer_) return;
    Uint64 now = SDL_GetTicks64();
    if (now < shakeUntilMs_) {
        // A few pixels back and forth, fading out: felt more than seen, like a short buzz.
        float left = static_cast<float>(shakeUntilMs_ - now);
        // With 300 ms left this is 2 + 200 / 50 = 6 pixels, with 60 ms left 2 + 1 = 3.
        int amplitude = 2 + static_cast<int>(std::min(left, 200.f) / 50);
        // Sideways the sign flips every 16 ms, up and down every 24 ms at half the size, so the
        // two drift apart.
        int dx = (now / 16) % 2 ? amplitude : -amplitude;
        int dy = (now / 24) % 2 ? amplitude / 2 : -amplitude / 2;
        SDL_Rect viewport{dx, dy, pixelWidth(), pixelHeight()};
        SDL_RenderSetViewport(renderer_, &viewport);
        drawer_->Render(list);
        // Null restores the whole output, so the shift does not reach later frames.
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    drawer_->Render(list);
}

void Window::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

double Window::PaceFrame(int targetFrameRate) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
    const Uint64 period = frequency / static_cast<Uint64>(fps);
    // Counted from the last deadline, not from now, so a frame that ran a little late is followed
    // by a shorter wait and the average rate holds.
    deadline_ += period;
    Uint64 now = SDL_GetPerformanceCounter();
    // Minimised, the event wait in PollEvents already slowed the loop down.
    if (!isMinimized() && now < deadline_) {
        // Rounded down: 9.5 ms left sleeps for 9, and under 1 ms does not sleep at all.
        auto ms = static_cast<Uint32>((deadline_ - now) * 1000 / frequency);
        if (ms > 0) SDL_Delay(ms);
        now = SDL_GetPerformanceCounter();
    }
    // After a stall the loop starts its rhythm again instead of rushing frames to catch up.
    if (now > deadline_ + period) deadline_ = now;
    // Time from the end of the last call to the end of this one, so it includes the wait.
    double seconds = static_cast<double>(now - frameStart_) / static_cast<double>(frequency);
    frameStart_ = now;
    return seconds;
}

// Call it between Render and Present: once presented, the back buffer need not hold the frame any
// more.
bool Window::ReadPixels(platform::Bitmap& out) const {
    if (!renderer_) return false;
    out.Resize(pixelWidth(), pixelHeight());
    if (out.width <= 0 || out.height <= 0) return false;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) != 0) {
        platform::LogWarning("window", std::string("cannot read the window's pixels: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Window::SaveScreenshot(const std::string& path) const {
    platform::Bitmap image;
    if (!ReadPixels(image)) return false;
    for (auto& p : image.pixels) p |= 0xFF000000u; // the back buffer's alpha means nothing on screen
    // The surface borrows the bitmap's pixels without copying them, so `image` has to live until
    // the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
#ifdef __EMSCRIPTEN__
    bool isSaved = surface && SDL_SaveBMP(surface, path.c_str()) == 0; // the page's own screenshots serve
#else
    bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
#endif
    if (!isSaved) platform::LogError("window", "cannot save the screenshot " + path + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return isSaved;
}

} // namespace sdl
