#pragma once

#include "backends/sdl/window/window.h"
#include "engine/drawing/draw_list.h"
#include "platform/drawing.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace testing_support {

/// A 320 x 240 window on the software renderer (the same pixels on every machine) beside a live runtime.
/// DORVEL_TEST_ACCELERATED=1 runs the same tests on the accelerated renderer. When no window can be
/// opened the test is skipped.
class WindowFixture : public RuntimeFixture {
protected:
    static constexpr int kW = 320;
    static constexpr int kH = 240;

    void SetUp() override { OpenWindow({}); }

    void OpenWindow(sdl::FontFiles fonts) {
        // SDL would turn ctest's SIGTERM on a timeout into a quit event that nothing may be reading.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        window = std::make_unique<sdl::Window>();
        sdl::WindowOptions options;
        options.width = kW;
        options.height = kH;
        options.title = "sdl_window_tests";
        options.software = std::getenv("DORVEL_TEST_ACCELERATED") == nullptr;
        options.fonts = fonts;
        if (!window->Open(options)) {
            const char* display = std::getenv("DISPLAY");
            GTEST_SKIP() << "no window could be opened (DISPLAY=" << (display ? display : "unset")
                         << "); run under xvfb-run -a";
        }
        // Let the window settle: the events of its mapping (shown, exposed, focus) are read now, not
        // in the middle of a test.
        for (int i = 0; i < 5; ++i) {
            SDL_Delay(10);
            window->PollEvents(*runtime);
        }
    }

    /// Draws `list` and reads the back buffer.
    platform::Bitmap Draw(const engine::DrawList& list) {
        window->Render(list);
        platform::Bitmap out;
        EXPECT_TRUE(window->ReadPixels(out));
        window->Present();
        return out;
    }

    engine::DrawList List(platform::Color clear = platform::Color::Rgb(20, 30, 40)) {
        engine::DrawList list;
        list.clearColor = clear;
        list.screenWidth = kW;
        list.screenHeight = kH;
        return list;
    }

    std::unique_ptr<sdl::Window> window;
};

/// RGBA of the pixel at (x, y), y counted from the bottom as the draw list does.
struct Rgba {
    int r, g, b, a;
};

inline Rgba PixelAt(const platform::Bitmap& image, int x, int yUp) {
    int row = image.height - 1 - yUp;
    std::uint32_t p =
        image.pixels[static_cast<size_t>(row) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    return {int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF), int(p >> 24)};
}

inline ::testing::AssertionResult NearColor(Rgba got, platform::Color want, int tolerance = 3) {
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    int wr = byte(want.r), wg = byte(want.g), wb = byte(want.b);
    if (std::abs(got.r - wr) <= tolerance && std::abs(got.g - wg) <= tolerance && std::abs(got.b - wb) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << wr
                                         << ", " << wg << ", " << wb << ")";
}

/// Fills a bitmap with one colour per quadrant (as seen on screen: row 0 at the top).
inline void PaintQuadrants(platform::Bitmap& b, std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                           std::uint32_t bottomRight) {
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            bool isTop = y < b.height / 2, isLeft = x < b.width / 2;
            b.pixels[static_cast<size_t>(y * b.width + x)] =
                isTop ? (isLeft ? topLeft : topRight) : (isLeft ? bottomLeft : bottomRight);
        }
}

} // namespace testing_support
