#include "backends/sdl/window/frame_gate.h"

#include <gtest/gtest.h>

namespace {

engine::DrawList Square(float x) {
    engine::DrawList list;
    list.screenWidth = 320;
    list.screenHeight = 200;
    engine::DrawCommand c;
    c.center = {x, 50};
    c.size = {40, 40};
    list.commands.push_back(c);
    return list;
}

// Each step offers one list, maybe after a redraw was asked: is it drawn? A redraw asked for stays
// until a frame is drawn, as a minimised window draws none.
TEST(FrameGate, DrawsWhatChangedAndWhatWasAskedFor) {
    struct Step {
        const char* what;
        bool isAsked;
        bool isOffered; // false: a frame that builds no list (minimised)
        float x;
        bool isDrawn;
    };
    const Step steps[] = {
        {"first frame", false, true, 50, true},
        {"same", false, true, 50, false},
        {"moved", false, true, 51, true},
        {"still again", false, true, 51, false},
        {"asked", true, true, 51, true},
        {"asked once only", false, true, 51, false},
        {"asked while minimised", true, false, 51, false},
        {"shown again", false, true, 51, true},
        {"then at rest", false, true, 51, false},
        {"back where it was", false, true, 50, true},
    };
    sdl::FrameGate gate;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.isAsked) gate.AskRedraw();
        if (s.isOffered) {
            EXPECT_EQ(gate.ShouldDraw(Square(s.x)), s.isDrawn);
        }
    }
}

TEST(FrameGate, AnotherScreenSizeOrClearColourIsDrawn) {
    sdl::FrameGate gate;
    engine::DrawList list = Square(50);
    EXPECT_TRUE(gate.ShouldDraw(list));
    list.screenWidth = 640;
    EXPECT_TRUE(gate.ShouldDraw(list));
    list.clearColor = platform::Color::White();
    EXPECT_TRUE(gate.ShouldDraw(list));
    EXPECT_FALSE(gate.ShouldDraw(list));
    list.commands.clear();
    EXPECT_TRUE(gate.ShouldDraw(list)); // the last thing went away
}

} // namespace
