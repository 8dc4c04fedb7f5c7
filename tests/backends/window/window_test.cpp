/*
 * Feeds a real window synthetic SDL events and checks what reaches the runtime: screen size,
 * touches, keys, pause calls and the poll result that tells a loop to stop. A pushed event waits
 * in SDL's queue until the next Poll(), so the checks on it come after one. A poll also moves the
 * input on by a step, which is why one press reads Began and then Stationary. The drawing tests
 * render a list and read the pixels before Present(), because the back buffer need not keep its
 * contents after it.
 */
#include "backends/sdl/window/desktop_vibration.h"
#include "backends/sdl/window/window.h"

#include "backends/window/window_fixture.h"

#include "platform/component.h"
#include "platform/scene.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using platform::Color;
using platform::KeyCode;
using platform::TouchPhase;
using testing_support::NearColor;
using testing_support::PixelAt;

namespace {

// Pause calls in the order they came, true for a pause and false for a resume. It is global
// because the scene creates the component, and it has to be cleared before a test counts.
std::vector<bool> gPauses;

class PauseRecorder : public platform::Component {
    DORVEL_COMPONENT(PauseRecorder)
protected:
    void OnApplicationPause(bool paused) override { gPauses.push_back(paused); }
};

class WindowTest : public testing_support::WindowFixture {
protected:
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error, so an event lost to the filter fails here too.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Takes y counted down from the top of the window, as SDL reports it, not up from the bottom
    // as the input and PixelAt do.
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void PushKey(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window->windowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        // Derived from the scancode through the current keyboard layout, so the two fields agree
        // as they would in a real key event.
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        Push(e);
    }
    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->windowId();
        e.window.event = static_cast<Uint8>(id);
        // The focus, close, minimise and restore events pushed here carry no data of their own, so
        // data1 is free to hold the mark.
        e.window.data1 = kPushedMark;
        Push(e);
    }
    // Other test programs open windows on the same display and take the focus; only the window events a
    // test pushes itself get through.
    static constexpr Sint32 kPushedMark = 0x5EED;
    // SDL drops an event when its filter returns 0. Mouse, key and quit events pass unmarked.
    static int OnlyPushedWindowEvents(void*, SDL_Event* e) {
        return e->type != SDL_WINDOWEVENT || e->window.data1 == kPushedMark;
    }
    // Call it before pushing window events: SDL applies the filter as an event is queued, and
    // setting one also empties the queue.
    void KeepOutOtherWindowEvents() { SDL_SetEventFilter(OnlyPushedWindowEvents, nullptr); }
    // The filter belongs to SDL as a whole, not to this window, and would otherwise stay on for
    // the tests that follow.
    void TearDown() override { SDL_SetEventFilter(nullptr, nullptr); }
    bool Poll() { return window->PollEvents(*runtime); }
    const platform::Input& input() { return runtime->input(); }
};

TEST_F(WindowTest, ScreenIsTheWindowsPixelSize) {
    EXPECT_EQ(runtime->screen().width, kW);
    EXPECT_EQ(runtime->screen().height, kH);
}

TEST_F(WindowTest, ScreenFollowsAResize) {
    SDL_SetWindowSize(window->sdlWindow(), 400, 300);
    // The new size arrives as an event some time after the call. This waits for up to 20 polls, 5
    // ms apart; if it never comes, the checks below fail.
    for (int i = 0; i < 20 && runtime->screen().width != 400; ++i) {
        SDL_Delay(5);
        ASSERT_TRUE(Poll());
    }
    EXPECT_EQ(runtime->screen().width, 400);
    EXPECT_EQ(runtime->screen().height, 300);
    engine::DrawList list = List(Color::Rgb(0, 0, 255));
    list.screenWidth = 400;
    list.screenHeight = 300;
    window->Render(list);
    platform::Bitmap image;
    ASSERT_TRUE(window->ReadPixels(image));
    EXPECT_EQ(image.width, 400);
    EXPECT_EQ(image.height, 300);
    window->Present();
}

TEST_F(WindowTest, MousePressAndReleaseAreTouchZero) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    ASSERT_TRUE(Poll());
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input().GetTouch(0).position.x, 30);
    // Flipped from SDL's top-down y: 40 down in a window 240 high is 240 - 1 - 40 = 199.
    EXPECT_FLOAT_EQ(input().GetTouch(0).position.y, kH - 1 - 40);

    ASSERT_TRUE(Poll());
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);

    PushMouse(SDL_MOUSEBUTTONUP, 30, 40);
    ASSERT_TRUE(Poll());
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);

    // An ended touch is reported for one poll and is gone at the next.
    ASSERT_TRUE(Poll());
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(WindowTest, KeysReachTheInput) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().GetKeyDown(KeyCode::A));
    EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), -1);
    PushKey(SDL_KEYUP, SDL_SCANCODE_A);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().GetKeyUp(KeyCode::A));
}

TEST_F(WindowTest, EscapeIsTheGamesBackKeyAndNeverClosesTheWindow) {
    // In a window and in fullscreen alike Escape only reaches the game, which opens its pause or
    // quit confirmation; F11 alone switches fullscreen.
    for (bool isFullscreen : {false, true}) {
        SCOPED_TRACE(isFullscreen);
        // F11 toggles, so it is pressed only when the window is not yet in the wanted mode.
        if (isFullscreen != window->isFullscreen()) {
            PushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
            ASSERT_TRUE(Poll());
            PushKey(SDL_KEYUP, SDL_SCANCODE_F11);
            ASSERT_TRUE(Poll());
        }
        PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
        EXPECT_TRUE(Poll());
        EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
        EXPECT_EQ(window->isFullscreen(), isFullscreen);
        PushKey(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
        EXPECT_TRUE(Poll());
    }
}

TEST_F(WindowTest, QuitAndCloseEndTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Poll());
    KeepOutOtherWindowEvents();
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Poll());
    // The close was used up by the poll before. The window does not stay in a closing state, so
    // polling goes on as usual.
    EXPECT_TRUE(Poll());
}

TEST_F(WindowTest, FocusAndMinimisingPauseTheGame) {
    LoadScene("Pause", [](platform::Scene& s) { s.CreateObject("recorder")->AddComponent<PauseRecorder>(); });
    Frames(1);
    KeepOutOtherWindowEvents();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); // whatever the display did to it before
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(Poll());
    // The two events above may have caused calls of their own, depending on the state the window
    // was in. The count starts here, from a running game.
    gPauses.clear();

    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    ASSERT_TRUE(Poll());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(gPauses, std::vector<bool>{true});
    // The press can never see its release now.
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Canceled);

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); // still paused: no second call
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(window->isMinimized());
    // Two reasons to pause hold at this point, lost focus and being minimised. Regaining focus
    // lifts only the first, so no resume is recorded yet; the restore lifts the second and brings
    // the single false.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(gPauses, std::vector<bool>{true});
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(gPauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(WindowTest, ScreenshotIsAPngOfTheBackBuffer) {
    engine::DrawList list = List(Color::Rgb(0, 0, 255));
    engine::DrawCommand quad;
    quad.center = {80, 60};
    quad.size = {40, 40};
    quad.color = Color::Rgb(255, 255, 0);
    list.commands.push_back(quad);
    window->Render(list);
    std::string path = testing::TempDir() + "dorvel_window_test.png";
    ASSERT_TRUE(window->SaveScreenshot(path));
    window->Present();

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    platform::Bitmap image;
    image.Resize(rgba->w, rgba->h);
    // Copied row by row because the surface's pitch may be larger than width * 4. RGBA32 keeps the
    // bytes in R, G, B, A order, which on a little-endian machine puts red in the low byte, where
    // PixelAt looks for it.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y * rgba->w)],
                    static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());

    ASSERT_EQ(image.width, kW);
    ASSERT_EQ(image.height, kH);
    // The quad spans x 60 to 100 and y 40 to 80 from the bottom, so the first point is its centre
    // and the second lies on the background.
    EXPECT_TRUE(NearColor(PixelAt(image, 80, 60), Color::Rgb(255, 255, 0)));
    EXPECT_TRUE(NearColor(PixelAt(image, 200, 200), Color::Rgb(0, 0, 255)));
    EXPECT_EQ(PixelAt(image, 200, 200).a, 255);
}

TEST_F(WindowTest, ScreenshotToAnUnwritablePathFailsWithALine) {
    window->Render(List());
    // The failure shows twice, in the result and in the log, and the window can still present
    // afterwards.
    EXPECT_FALSE(window->SaveScreenshot("/nonexistent/dir/shot.png"));
    EXPECT_TRUE(log.ContainsText("cannot save the screenshot /nonexistent/dir/shot.png"));
    window->Present();
}

} // namespace

TEST_F(WindowTest, VibrationWithoutRumbleShakesThePictureForItsTime) {
    sdl::DesktopVibration vibration(*window);
    if (vibration.hasRumble()) GTEST_SKIP() << "a controller with rumble is plugged in";
    engine::DrawList list = List(platform::Color::Rgb(0, 0, 0));
    // A white box on black gives the picture edges; on a plain background a shifted picture would
    // look the same as a still one.
    engine::DrawCommand box;
    box.color = platform::Color::Rgb(255, 255, 255);
    box.center = {kW / 2.f, kH / 2.f};
    box.size = {40, 40};
    list.commands.push_back(box);

    platform::Bitmap still = Draw(list);
    // The time has to outlast the next Draw, or the shake could be over before its pixels are
    // read.
    vibration.Vibrate(300);
    platform::Bitmap shaken = Draw(list);
    EXPECT_NE(still.pixels, shaken.pixels) << "the picture moves while it vibrates";
    // Ends the shake at once, without waiting out the 300 ms, so the next picture must match the
    // first one exactly.
    vibration.Cancel();
    EXPECT_EQ(Draw(list).pixels, still.pixels);
}
