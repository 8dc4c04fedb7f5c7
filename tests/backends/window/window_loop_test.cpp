/*
 * Runs the window loop for a few frames over a live runtime and checks when it stops, what it
 * returns, what it draws and how often it presents. A one-component scene counts its updates in a
 * global, so the count tells how many frames the runtime ran, and the same component can ask the
 * app to quit on a chosen update. Plain functions that fill the draw list stand in for the scene's
 * drawing, which makes the expected pixels known. The fixture resets both counters and installs
 * its own app before the tests use them.
 */
#include "backends/sdl/window/window_loop.h"

#include "backends/sdl/window/desktop_app.h"
#include "backends/window/window_fixture.h"
#include "platform/app.h"
#include "platform/component.h"
#include "platform/scene.h"
#include "platform/services.h"

#include <SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

using platform::Color;

namespace {

int gUpdates = 0;
// The count is raised before it is compared, so the first value tested is 1 and -1 means no quit.
int gQuitOnUpdate = -1;

class Counter : public platform::Component {
    DORVEL_COMPONENT(Counter)
protected:
    void Update() override {
        if (++gUpdates == gQuitOnUpdate) platform::GetApp().Quit();
    }
};

// Stands in for the scene's drawing: one green square on magenta.
void GreenSquare(const platform::Scene&, engine::DrawList& out) {
    out.clearColor = Color::Rgb(255, 0, 255);
    engine::DrawCommand c;
    // Centre 50 and size 40 cover 30 to 70 on both axes, so (50, 50) is green and (150, 150) shows
    // the clear colour.
    c.center = {50, 50};
    c.size = {40, 40};
    c.color = Color::Rgb(0, 255, 0);
    out.commands.push_back(c);
}

// One square that moves by a pixel each frame while gMoving is on, and stands still after.
bool gMoving = false;
float gSquareX = 50;
// Overwrites the centre of the command GreenSquare has just appended, so that square must be the
// last one in the list. The position carries over between runs; only a change from one frame to
// the next matters.
void SlidingSquare(const platform::Scene& scene, engine::DrawList& out) {
    if (gMoving) gSquareX += 1;
    GreenSquare(scene, out);
    out.commands.back().center.x = gSquareX;
}

class WindowLoopTest : public testing_support::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp only returns from that call; without this check the rest would
        // go on with no open window.
        if (IsSkipped()) return;
        // Changes the app alone and keeps the other services, so Counter's Quit() reaches the
        // object a test passes in options.app.
        platform::Services s = platform::GetServices();
        s.app = &app;
        platform::InstallServices(s);
        gUpdates = 0;
        gQuitOnUpdate = -1;
        runtime->time().SetTargetFrameRate(240); // quick frames; pacing is not what these tests check
        LoadScene("Loop", [](platform::Scene& scene) { scene.CreateObject("counter")->AddComponent<Counter>(); });
    }
    sdl::DesktopApp app;
};

TEST_F(WindowLoopTest, RunsTheFramesAskedThenSavesTheScreenshot) {
    std::string path = testing::TempDir() + "dorvel_loop_test.png";
    // A picture left by an earlier run would let the load below succeed even if nothing was saved.
    std::remove(path.c_str());
    sdl::LoopOptions options;
    options.frames = 3;
    options.screenshotPath = path;
    EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, options, GreenSquare), 0);
    EXPECT_EQ(gUpdates, 3);
    EXPECT_FALSE(runtime->onDraw); // the loop's drawing goes with it
    EXPECT_TRUE(log.Contains("screenshot saved to " + path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    auto at = [&](int x, int yUp) {
        // Surface rows start at the top and may be padded, hence the flip and the step by pitch:
        // at height 240, yUp 50 is row 189.
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + (rgba->h - 1 - yUp) * rgba->pitch + x * 4;
        return testing_support::Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(testing_support::NearColor(at(50, 50), Color::Rgb(0, 255, 0)));
    EXPECT_TRUE(testing_support::NearColor(at(150, 150), Color::Rgb(255, 0, 255)));
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());
}

TEST_F(WindowLoopTest, BeforeFrameRunsAheadOfEachFrame) {
    std::vector<int> updatesSeen;
    double totalSec = 0;
    sdl::LoopOptions options;
    options.frames = 4;
    options.beforeFrame = [&](double frameSec) {
        updatesSeen.push_back(gUpdates);
        totalSec += frameSec;
    };
    EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, options, GreenSquare), 0);
    // The hook sees the count before that frame's update: 0 ahead of the first frame, 3 ahead of
    // the fourth.
    EXPECT_EQ(updatesSeen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_GT(totalSec, 0);
}

TEST_F(WindowLoopTest, AppQuitEndsTheLoopAfterThatFrame) {
    gQuitOnUpdate = 2;
    sdl::LoopOptions options;
    options.app = &app;
    EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, options, GreenSquare), 0);
    EXPECT_EQ(gUpdates, 2);
}

TEST_F(WindowLoopTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Already queued when the loop starts, so the loop ends before a single update.
    SDL_PushEvent(&quit);
    EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, {}, GreenSquare), 0);
    EXPECT_EQ(gUpdates, 0);
}

TEST_F(WindowLoopTest, ScreenshotProblemsAreReported) {
    sdl::LoopOptions unwritable;
    unwritable.frames = 1;
    unwritable.screenshotPath = "/nonexistent/dir/shot.png";
    EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, unwritable, GreenSquare), 1);
    EXPECT_TRUE(log.ContainsText("cannot save the screenshot /nonexistent/dir/shot.png"));

    sdl::LoopOptions noFrames;
    noFrames.screenshotPath = testing::TempDir() + "never.png";
    noFrames.app = &app;
    // Relative to the count because the run above has already made one update: 1 + 1 = 2 is the
    // first update of this run.
    gQuitOnUpdate = gUpdates + 1;
    EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, noFrames, GreenSquare), 0);
    EXPECT_TRUE(log.Contains("a screenshot needs a number of frames; none will be saved"));
}

// A screen at rest is shown once and not drawn again until something on it changes or the window
// asks for it; the runtime still runs every frame.
TEST_F(WindowLoopTest, PresentsOnlyFramesThatChangeOrThatTheWindowAsksFor) {
    struct Case {
        const char* what;
        bool isMoving;
        bool isOnlyOnChange;
        bool isExposedMidway;
        Uint32 shakeMs;
        int presented;
    };
    // Eight frames at the target 240 a second take about 33 ms, well inside the 5000 ms shake, so
    // that case presents all of them.
    const Case cases[] = {
        {"still", false, true, false, 0, 1},
        {"moving", true, true, false, 0, 8},
        {"still, exposed once", false, true, true, 0, 2},
        {"still, every frame asked", false, false, false, 0, 8},
        {"still, shaking", false, true, false, 5000, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gMoving = c.isMoving;
        gUpdates = 0;
        sdl::LoopStats stats;
        sdl::LoopOptions options;
        options.frames = 8;
        options.isPresentedOnlyOnChange = c.isOnlyOnChange;
        options.stats = &stats;
        int frame = 0;
        options.beforeFrame = [&](double) {
            // By the fourth call the still picture has been shown, so the second present can only
            // come from this event.
            if (++frame != 4 || !c.isExposedMidway) return;
            SDL_Event exposed{};
            exposed.type = SDL_WINDOWEVENT;
            exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
            exposed.window.windowID = window->windowId();
            SDL_PushEvent(&exposed);
        };
        window->Shake(c.shakeMs);
        EXPECT_EQ(sdl::RunWindowLoop(*runtime, *window, options, SlidingSquare), 0);
        window->Shake(0);
        EXPECT_EQ(gUpdates, 8);
        EXPECT_EQ(stats.frames, 8);
        EXPECT_EQ(stats.presented, c.presented);
    }
}

} // namespace
