/*
 * Checks the comparisons that decide whether a picture has to be drawn again, and the pixel bounds
 * of single shapes. Commands are compared both by equality and by hash, whole lists by equality.
 * The tables start from equal values, change one thing at a time and expect a difference. A field
 * missing from a comparison shows up as a failure named after that field.
 */
#include "backends/sdl/window/draw_list_diff.h"

#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using engine::DrawCommand;
using engine::DrawKind;
using platform::Color;

namespace {

// Builds an equal command on each call. The values are chosen so that each change in the table
// below really moves a field: the height is 20 and becomes 21, the text gains one character.
DrawCommand Base() {
    DrawCommand c;
    c.center = {100, 80};
    c.size = {40, 20};
    c.color = Color::Rgb(200, 100, 50);
    c.text = "Oyna";
    c.rect = {10, 10, 100, 40};
    return c;
}

// Any one field that changes the pixels makes another command: the loop would otherwise keep a
// stale frame on screen, and the still layers a stale picture.
TEST(DrawListDiff, EveryFieldThatShowsMakesADifference) {
    // Static, so the lambdas can take its address without a capture. The pointer alone makes the
    // difference; the picture's content plays no part.
    static platform::Sprite sprite;
    struct Case {
        const char* field;
        std::function<void(DrawCommand&)> change;
    };
    // A new field of DrawCommand that affects the picture needs a row here, or nothing notices
    // when the comparison or the hash leaves it out.
    const Case cases[] = {
        {"kind", [](DrawCommand& c) { c.kind = DrawKind::Line; }},
        {"sprite", [](DrawCommand& c) { c.sprite = &sprite; }},
        {"color", [](DrawCommand& c) { c.color.a = 0.5f; }},
        {"center", [](DrawCommand& c) { c.center.x += 0.25f; }},
        {"size", [](DrawCommand& c) { c.size.y = 21; }},
        {"rotation", [](DrawCommand& c) { c.rotationDeg = 1; }},
        {"flipX", [](DrawCommand& c) { c.flipX = true; }},
        {"flipY", [](DrawCommand& c) { c.flipY = true; }},
        {"uv", [](DrawCommand& c) { c.uv.width = 0.5f; }},
        {"radialFill", [](DrawCommand& c) { c.radialFill = 0.9f; }},
        {"sliced", [](DrawCommand& c) { c.sliced = true; }},
        {"sliceScale", [](DrawCommand& c) { c.sliceScale = 2; }},
        {"isRoundDot", [](DrawCommand& c) { c.isRoundDot = true; }},
        {"end", [](DrawCommand& c) { c.end.y = 3; }},
        {"text", [](DrawCommand& c) { c.text = "Oyna!"; }},
        {"fontPx", [](DrawCommand& c) { c.fontPx = 33; }},
        {"alignment", [](DrawCommand& c) { c.alignment = platform::TextAnchor::UpperLeft; }},
        {"bold", [](DrawCommand& c) { c.bold = false; }},
        {"outline", [](DrawCommand& c) { c.outline = Color::Black(); }},
        {"rect", [](DrawCommand& c) { c.rect.height = 41; }},
    };
    const DrawCommand base = Base();
    EXPECT_TRUE(sdl::SameCommand(base, Base()));
    // Equal commands must hash alike, or an unchanged command would be taken for a new one.
    EXPECT_EQ(sdl::HashCommand(base), sdl::HashCommand(Base()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        DrawCommand changed = Base();
        c.change(changed);
        EXPECT_FALSE(sdl::SameCommand(base, changed));
        // Hashes of different commands may collide in general, but these inputs are fixed, so an
        // equal hash here points to a field that was left out of it.
        EXPECT_NE(sdl::HashCommand(base), sdl::HashCommand(changed));
    }
}

TEST(DrawListDiff, ListsDifferInSizeClearColourOrderAndLength) {
    engine::DrawList a;
    a.screenWidth = 320;
    a.screenHeight = 240;
    a.commands = {Base(), Base()};
    // The two commands must differ, or swapping them in the "order" case would change nothing.
    a.commands[1].center = {5, 5};
    EXPECT_TRUE(sdl::SameDrawing(a, a));

    struct Case {
        const char* what;
        std::function<void(engine::DrawList&)> change;
    };
    const Case cases[] = {
        {"width", [](engine::DrawList& l) { l.screenWidth = 321; }},
        {"height", [](engine::DrawList& l) { l.screenHeight = 200; }},
        {"clear colour", [](engine::DrawList& l) { l.clearColor = Color::White(); }},
        {"order", [](engine::DrawList& l) { std::swap(l.commands[0], l.commands[1]); }},
        {"one more", [](engine::DrawList& l) { l.commands.push_back(Base()); }},
        {"one less", [](engine::DrawList& l) { l.commands.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so no change carries over to the next.
        engine::DrawList b = a;
        c.change(b);
        EXPECT_FALSE(sdl::SameDrawing(a, b));
    }
}

TEST(DrawListDiff, ShapeBoundsCoverTurnedQuadsAndLines) {
    DrawCommand turned = Base(); // 40 x 20 at (100, 80)
    // A quarter turn swaps the sides: 20 wide and 40 tall around (100, 80) spans x 90 to 110 and y
    // 60 to 100. The box may be larger, so the checks only ask that it reaches these edges.
    turned.rotationDeg = 90;
    sdl::PixelBox box = sdl::ShapeBounds(turned);
    EXPECT_LE(box.x0, 90);
    EXPECT_GE(box.x1, 110);
    EXPECT_LE(box.y0, 60);
    EXPECT_GE(box.y1, 100);
    // Unturned, the quad would start at 100 - 20 = 80, so a box that ignored the rotation fails
    // here.
    EXPECT_GT(box.x0, 80); // not the unturned width
    DrawCommand line;
    line.kind = DrawKind::Line;
    line.center = {10, 10};
    line.end = {50, 30};
    // For a line, size.x is the thickness. Half of 4 is added around the ends (10, 10) and (50,
    // 30), which gives x 8 to 52 and y 8 to 32.
    line.size = {4, 0};
    box = sdl::ShapeBounds(line);
    EXPECT_LE(box.x0, 8);
    EXPECT_GE(box.x1, 52);
    EXPECT_LE(box.y0, 8);
    EXPECT_GE(box.y1, 32);
    DrawCommand broken = Base();
    // A position that is not a number gives no usable edges. The box must then overlap even the
    // corner pixel, far from where Base() lies, so the shape is never skipped as being elsewhere.
    broken.center.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(sdl::ShapeBounds(broken).Overlaps({0, 0, 1, 1}));
}

} // namespace
