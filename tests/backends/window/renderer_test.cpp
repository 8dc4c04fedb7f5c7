/*
 * Draws command lists into a window and checks the pixels read back, in bottom-up coordinates.
 * Shapes and sprites are sampled at chosen points; text is judged by how many pixels it inks and
 * where, because exact glyph shapes depend on the font. Tests about caches, device resets and the
 * still-layer picture build their own sdl::Renderer on the window's SDL renderer, so that its
 * counters start fresh and can be read. The final fixture opens the window with font paths that do
 * not exist, to show that drawing goes on without text.
 */
#include "backends/sdl/window/renderer.h"

#include "backends/window/window_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using engine::DrawCommand;
using engine::DrawKind;
using platform::Color;
using platform::TextAnchor;
using platform::Vector2;
using testing_support::NearColor;
using testing_support::PaintQuadrants;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

// Red is in the lowest byte and alpha in the highest, so blue is 0xFFFF0000 and yellow, red plus
// green, is 0xFF00FFFF.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kBlue = 0xFFFF0000, kYellow = 0xFF00FFFF;
constexpr Color kBackground = Color::Rgb(20, 30, 40);

// The colour multiplies a sprite's pixels, so the default white shows the picture unchanged.
// Without a sprite the quad is a plain rectangle of that colour.
DrawCommand Quad(Vector2 center, Vector2 size, Color color = Color::White(), const platform::Sprite* sprite = nullptr) {
    DrawCommand c;
    c.center = center;
    c.size = size;
    c.color = color;
    c.sprite = sprite;
    return c;
}

DrawCommand Label(std::string text, platform::Rect rect, TextAnchor alignment = TextAnchor::MiddleCenter,
                  int fontPx = 24) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = std::move(text);
    c.rect = rect;
    c.alignment = alignment;
    c.fontPx = fontPx;
    return c;
}

// The small tolerance absorbs rounding. The faint edge pixels of smoothed glyphs still count as
// ink once they differ by more than that.
bool IsBackground(Rgba p) { return NearColor(p, kBackground, 2); }

// A summary of everything drawn in an image; the means are the centre of the ink in bottom-up
// pixels.
struct Ink {
    int count = 0;
    int outside = 0;
    float meanX = 0;
    float meanY = 0;
};

// The pixels that are not background, and how many of them lie outside `rect` (bottom-up).
Ink InkOf(const platform::Bitmap& image, platform::Rect rect) {
    Ink ink;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (IsBackground(PixelAt(image, x, y))) continue;
            ++ink.count;
            sx += x;
            sy += y;
            if (!rect.Contains({static_cast<float>(x), static_cast<float>(y)})) ++ink.outside;
        }
    // With no ink the means stay 0, which looks like a real position, so callers that use them
    // must check the count first.
    if (ink.count) {
        ink.meanX = static_cast<float>(sx / ink.count);
        ink.meanY = static_cast<float>(sy / ink.count);
    }
    return ink;
}

// Supplies two sprites whose pictures come from paint callbacks. The quadrants callback captures
// this to count its calls, which lets tests see whether a texture was reused or made again.
class RendererTest : public testing_support::WindowFixture {
protected:
    RendererTest() {
        halves.name = "halves";
        halves.widthPx = halves.heightPx = 32;
        // The colours go upper left, upper right, lower left, lower right, so repeating the pair
        // gives a left and a right half.
        halves.paint = [](platform::Bitmap& b) { PaintQuadrants(b, kRed, kBlue, kRed, kBlue); };
        quadrants.name = "quadrants";
        quadrants.widthPx = quadrants.heightPx = 32;
        quadrants.paint = [this](platform::Bitmap& b) {
            ++quadrantPaints;
            PaintQuadrants(b, kRed, kGreen, kBlue, kYellow);
        };
    }
    platform::Sprite halves;    // red left, blue right
    platform::Sprite quadrants; // red, green over blue, yellow
    // GoogleTest builds a new fixture object for each test, so the count starts at zero every
    // time.
    int quadrantPaints = 0;
};

TEST_F(RendererTest, ColouredQuadsLandAtTheirPixels) {
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Quad({60, 60}, {40, 40}, Color::Rgb(255, 0, 0)));
    list.commands.push_back(Quad({260, 200}, {60, 40}, Color::Rgb(0, 255, 0)));
    list.commands.push_back(Quad({260, 200}, {20, 20}, Color{0, 0, 1, 0.5f})); // half over the green
    // A quad without size must leave no mark: the sample at its centre expects the background.
    list.commands.push_back(Quad({160, 120}, {0, 0}, Color::Rgb(255, 255, 255)));
    platform::Bitmap image = Draw(list);
    // These are assertions rather than expectations, since sampling an image of another size would
    // make the checks below meaningless.
    ASSERT_EQ(image.width, kW);
    ASSERT_EQ(image.height, kH);

    struct Sample {
        int x, y;
        Color color;
    };
    // The red quad spans 40 to 80, so 42 and 77 are just inside, and 38 and 82 just outside. At
    // (260, 200) half-transparent blue over green gives half of each.
    const Sample samples[] = {
        {60, 60, Color::Rgb(255, 0, 0)},
        {42, 42, Color::Rgb(255, 0, 0)},
        {77, 77, Color::Rgb(255, 0, 0)},
        {38, 60, kBackground},
        {60, 82, kBackground},
        {235, 185, Color::Rgb(0, 255, 0)},
        {260, 200, Color{0, 0.5f, 0.5f}},
        {228, 200, kBackground},
        {160, 120, kBackground},
        {1, 1, kBackground},
        {318, 238, kBackground},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        EXPECT_TRUE(NearColor(PixelAt(image, s.x, s.y), s.color));
    }
}

TEST_F(RendererTest, RotatedAndFlippedQuadsLandWhereExpected) {
    // Turning the left half by 90 degrees counter-clockwise brings it to the bottom, (0, -1). The
    // flip is applied before the turn: flipped, red starts on the right and ends on top.
    struct Case {
        float rotationDeg;
        bool flipX;
        int redX, redY; // direction from the centre in which the red half lies
    };
    // Rotation is counter-clockwise; the sprite's red half is its left one.
    const Case cases[] = {{0, false, -1, 0},  {0, true, 1, 0},    {90, false, 0, -1}, {180, false, 1, 0},
                          {270, false, 0, 1}, {-90, false, 0, 1}, {90, true, 0, 1},   {45, false, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotationDeg << (c.flipX ? " flipped" : ""));
        engine::DrawList list = List(kBackground);
        DrawCommand quad = Quad({160, 120}, {80, 80}, Color::White(), &halves);
        quad.rotationDeg = c.rotationDeg;
        quad.flipX = c.flipX;
        list.commands.push_back(quad);
        platform::Bitmap image = Draw(list);
        // The samples lie 20 pixels from the centre along each axis, well inside an 80 pixel quad.
        // For 45 degrees the point is (-20, -20), about 28 pixels away and still in the red half.
        // The opposite point must be blue.
        EXPECT_TRUE(NearColor(PixelAt(image, 160 + 20 * c.redX, 120 + 20 * c.redY), Color::Rgb(255, 0, 0)));
        EXPECT_TRUE(NearColor(PixelAt(image, 160 - 20 * c.redX, 120 - 20 * c.redY), Color::Rgb(0, 0, 255)));
    }

    // A thin bar turned upright covers a column, not a row.
    engine::DrawList list = List(kBackground);
    // Upright, the 60 x 8 bar covers x 156 to 164 and y 90 to 150, so y 95 and 145 are inside,
    // while y 155 and x 180 are not.
    DrawCommand bar = Quad({160, 120}, {60, 8}, Color::Rgb(255, 255, 0));
    bar.rotationDeg = 90;
    list.commands.push_back(bar);
    platform::Bitmap image = Draw(list);
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 145), Color::Rgb(255, 255, 0)));
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 95), Color::Rgb(255, 255, 0)));
    EXPECT_TRUE(NearColor(PixelAt(image, 180, 120), kBackground));
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 155), kBackground));
}

TEST_F(RendererTest, SpriteShowsItsPaintedPixelsPaintedOnce) {
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Quad({80, 120}, {128, 128}, Color::White(), &quadrants));
    DrawCommand tinted = Quad({240, 120}, {64, 64}, Color{0.5f, 1, 1, 1}, &quadrants);
    list.commands.push_back(tinted);
    DrawCommand part = Quad({240, 40}, {64, 32}, Color::White(), &quadrants);
    part.uv = {0, 0.5f, 0.5f, 0.5f}; // the upper-left quarter: red
    list.commands.push_back(part);
    // The first frame is thrown away. Two frames with three uses of the sprite each must still
    // call its paint function once.
    Draw(list);
    platform::Bitmap image = Draw(list);
    EXPECT_EQ(quadrantPaints, 1);

    struct Sample {
        int x, y;
        Color color;
    };
    // The large quad spans 16 to 144 across and 56 to 184 up, so its four samples are the centres
    // of the quadrants. The last two lie in the left and right half of the cropped quad, and both
    // are red because one quarter fills all of it.
    const Sample samples[] = {
        {48, 152, Color::Rgb(255, 0, 0)},  {112, 152, Color::Rgb(0, 255, 0)},
        {48, 88, Color::Rgb(0, 0, 255)},   {112, 88, Color::Rgb(255, 255, 0)},
        {224, 104, Color::Rgb(0, 0, 255)}, {256, 104, Color::Rgb(128, 255, 0)}, // tint halves the red
        {220, 40, Color::Rgb(255, 0, 0)},  {260, 40, Color::Rgb(255, 0, 0)},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        EXPECT_TRUE(NearColor(PixelAt(image, s.x, s.y), s.color));
    }
}

TEST_F(RendererTest, NineSliceKeepsTheBorderThin) {
    platform::Sprite panel;
    panel.name = "panel";
    panel.widthPx = panel.heightPx = 16;
    panel.border[0] = panel.border[1] = panel.border[2] = panel.border[3] = 4;
    panel.paint = [](platform::Bitmap& b) {
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                // Four pixels on each side, matching the border values above, so black on screen
                // marks exactly what the slicing treats as border.
                bool isBorder = x < 4 || y < 4 || x >= 12 || y >= 12;
                b.pixels[static_cast<size_t>(y * b.width + x)] = isBorder ? 0xFF000000u : 0xFFFFFFFFu;
            }
    };
    engine::DrawList list = List(kBackground);
    DrawCommand sliced = Quad({160, 120}, {200, 100}, Color::White(), &panel);
    sliced.sliced = true;
    sliced.sliceScale = 2; // borders of 8 pixels
    list.commands.push_back(sliced);
    platform::Bitmap image = Draw(list);
    // Stretched whole, the border would be 50 pixels wide.
    EXPECT_TRUE(NearColor(PixelAt(image, 62, 120), Color::Black(), 10));
    // The panel spans x 60 to 260, so the border ends at 68. With a 50 pixel border this point
    // would be black.
    EXPECT_TRUE(NearColor(PixelAt(image, 80, 120), Color::White(), 10));
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 167), Color::Black(), 10));
    // The top border covers y 162 to 170. Stretched whole it would be 25 pixels high, reach down
    // to 145 and blacken this point.
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 150), Color::White(), 10));
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 120), Color::White(), 10));
}

TEST_F(RendererTest, RadialFillLinesAndDots) {
    engine::DrawList list = List(kBackground);
    DrawCommand dial = Quad({80, 120}, {100, 100}, Color::Rgb(255, 128, 0));
    // A quarter fill clockwise from the top covers the upper right part, so of the four dial
    // samples below only (110, 150) is orange.
    dial.radialFill = 0.25f;
    list.commands.push_back(dial);
    DrawCommand line;
    line.kind = DrawKind::Line;
    line.center = {180, 60};
    line.end = {300, 180};
    line.size = {6, 0};
    line.color = Color::Rgb(0, 200, 255);
    list.commands.push_back(line);
    DrawCommand dot = Quad({260, 40}, {40, 40}, Color::Rgb(255, 255, 255));
    dot.isRoundDot = true;
    list.commands.push_back(dot);
    platform::Bitmap image = Draw(list);
    EXPECT_TRUE(NearColor(PixelAt(image, 260, 40), Color::White()));
    // It is about 25 pixels from the centre of a dot with radius 20.
    EXPECT_TRUE(NearColor(PixelAt(image, 242, 22), kBackground)); // the square's corner stays empty

    const Color orange = Color::Rgb(255, 128, 0), cyan = Color::Rgb(0, 200, 255);
    EXPECT_TRUE(NearColor(PixelAt(image, 110, 150), orange));
    EXPECT_TRUE(NearColor(PixelAt(image, 110, 90), kBackground));
    EXPECT_TRUE(NearColor(PixelAt(image, 50, 150), kBackground));
    EXPECT_TRUE(NearColor(PixelAt(image, 50, 90), kBackground));
    EXPECT_TRUE(NearColor(PixelAt(image, 240, 120), cyan));
    EXPECT_TRUE(NearColor(PixelAt(image, 200, 80), cyan));
    // Fifteen pixels above a 45 degree line is about 10.6 from it, beyond half the width of 6. The
    // next sample lies on the line's extension, before its start, and shows that it is not
    // lengthened there.
    EXPECT_TRUE(NearColor(PixelAt(image, 240, 135), kBackground));
    EXPECT_TRUE(NearColor(PixelAt(image, 170, 50), kBackground));
}

TEST_F(RendererTest, SpriteWithoutPaintIsAPlainRectangleWithOneWarning) {
    platform::Sprite blank;
    blank.name = "blank";
    platform::Sprite wrongSize;
    wrongSize.name = "wrongSize";
    // The callback is expected to fill the image it is given; changing the size makes the result
    // unusable as this sprite's picture.
    wrongSize.paint = [](platform::Bitmap& b) { b.Resize(3, 3); };
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Quad({80, 120}, {40, 40}, Color::Rgb(0, 255, 0), &blank));
    list.commands.push_back(Quad({240, 120}, {40, 40}, Color::Rgb(255, 0, 255), &wrongSize));
    // Drawn twice, so that a warning repeated every frame would show up in the count below.
    Draw(list);
    platform::Bitmap image = Draw(list);
    EXPECT_TRUE(NearColor(PixelAt(image, 80, 120), Color::Rgb(0, 255, 0)));
    EXPECT_TRUE(NearColor(PixelAt(image, 240, 120), Color::Rgb(255, 0, 255)));
    EXPECT_TRUE(log.Contains("sprite \"blank\" has no paint function; drawn as a plain colour"));
    EXPECT_TRUE(log.Contains("sprite \"wrongSize\" painted an image of the wrong size; drawn as a plain colour"));
    // One line per faulty sprite, not per frame and not per command.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) { return l.tag == "draw"; }), 2);
}

TEST_F(RendererTest, TurkishTextDrawsGlyphsInsideItsRect) {
    const platform::Rect rect{10, 100, 300, 60};
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Label("Şeker Ülkesi ğıİöç", rect, TextAnchor::MiddleCenter, 28));
    // Text is checked with a minimum amount of ink and none outside the rect, which does not tie
    // the test to one font's shapes.
    Ink ink = InkOf(Draw(list), rect);
    EXPECT_GT(ink.count, 400);
    EXPECT_EQ(ink.outside, 0);

    // The marks are drawn: each letter differs from the letter without them.
    const std::pair<const char*, const char*> pairs[] = {{"Ş", "S"}, {"Ü", "U"}, {"ğ", "g"}, {"ı", "i"},
                                                         {"İ", "I"}, {"ö", "o"}, {"ç", "c"}};
    for (const auto& [marked, plain] : pairs) {
        SCOPED_TRACE(marked);
        engine::DrawList a = List(kBackground), b = List(kBackground);
        a.commands.push_back(Label(marked, rect, TextAnchor::MiddleCenter, 40));
        b.commands.push_back(Label(plain, rect, TextAnchor::MiddleCenter, 40));
        // Each letter gets an image of its own with the same rect and size, so a differing count
        // comes from the letter alone.
        Ink inkA = InkOf(Draw(a), rect), inkB = InkOf(Draw(b), rect);
        // Without this floor a marked letter that was not drawn at all would pass the next check,
        // since zero also differs from the plain letter's count.
        EXPECT_GT(inkA.count, 20);
        EXPECT_NE(inkA.count, inkB.count);
    }
}

TEST_F(RendererTest, BrokenTextsDrawNothingAndDoNotStopTheRest) {
    engine::DrawList list = List(kBackground);
    // The bytes ff and fe cannot occur in UTF-8, and c3 starts a sequence that is not finished.
    // The labels after it cover blank text, a huge font size and a negative one.
    list.commands.push_back(Label("\xff\xfe\xc3", {0, 0, 320, 240}));
    list.commands.push_back(Label("   ", {0, 0, 320, 240}));
    list.commands.push_back(Label("Oyna", {0, 0, 320, 240}, TextAnchor::MiddleCenter, 100000));
    list.commands.push_back(Label("Oyna", {0, 0, 320, 240}, TextAnchor::MiddleCenter, -5));
    // The quad comes last, so its pixel shows that the list is carried on after each of the bad
    // labels.
    list.commands.push_back(Quad({10, 10}, {10, 10}, Color::Rgb(255, 0, 0)));
    platform::Bitmap image = Draw(list);
    EXPECT_TRUE(NearColor(PixelAt(image, 10, 10), Color::Rgb(255, 0, 0)));
}

TEST_F(RendererTest, TextFollowsItsAlignment) {
    const platform::Rect rect{20, 20, 280, 200};
    struct Case {
        TextAnchor anchor;
        int column; // 0 left, 1 centre, 2 right
        int row;    // 0 top, 1 middle, 2 bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::MiddleCenter, 1, 1},
                          {TextAnchor::LowerRight, 2, 2}, {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::MiddleLeft, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        engine::DrawList list = List(kBackground);
        list.commands.push_back(Label("Oyna", rect, c.anchor, 24));
        Ink ink = InkOf(Draw(list), rect);
        // Must stop the test on failure: with no ink meanX is 0, and (0 - 20) / 93 truncates to
        // column 0, which would pass for left-aligned text.
        ASSERT_GT(ink.count, 50);
        EXPECT_EQ(ink.outside, 0);
        const float thirdW = rect.width / 3, thirdH = rect.height / 3;
        EXPECT_EQ(static_cast<int>((ink.meanX - rect.x) / thirdW), c.column);
        // Rows count from the top but y grows upwards, so the distance is taken from the rect's
        // upper edge at 220. A mean y of 210 gives 10 / 66.7, row 0; a mean of 30 gives 190 /
        // 66.7, row 2.
        EXPECT_EQ(static_cast<int>((rect.y + rect.height - ink.meanY) / thirdH), c.row);
    }
}

TEST_F(RendererTest, LongTextWrapsInsideItsRect) {
    const platform::Rect rect{60, 20, 200, 200};
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Label("Ekranın sol ya da sağ yarısına basılı tut", rect, TextAnchor::MiddleCenter, 24));
    Ink ink = InkOf(Draw(list), rect);
    EXPECT_GT(ink.count, 400);
    // A sentence kept on one line wider than the 200 pixel rect would leave ink outside it.
    EXPECT_EQ(ink.outside, 0);
}

TEST_F(RendererTest, OneWordWiderThanItsRectOverflowsOnOneLine) {
    const platform::Rect rect{140, 100, 40, 40};
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Label("Süpermarket", rect, TextAnchor::MiddleCenter, 24));
    platform::Bitmap image = Draw(list);
    // The limits start inside out, so the first inked pixel sets all four. If nothing is drawn,
    // the width check fails because right - left is negative.
    int top = -1, bottom = kH, left = kW, right = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!IsBackground(PixelAt(image, x, y))) {
                top = std::max(top, y);
                bottom = std::min(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // A word broken into pieces to fit the 40 pixel rect would stand higher than this and be
    // narrower than the width required next.
    EXPECT_LT(top - bottom, 30); // one line of 24-pixel text
    EXPECT_GT(right - left, 100);
    EXPECT_NEAR((left + right) / 2.f, 160, 3); // still centred on its rect
}

TEST_F(RendererTest, OutlineIsDrawnAroundTheText) {
    const platform::Rect rect{10, 60, 300, 120};
    engine::DrawList list = List(kBackground);
    DrawCommand label = Label("Seviye 12", rect, TextAnchor::MiddleCenter, 48);
    label.color = Color::Rgb(255, 220, 0);
    label.outline = Color::Rgb(255, 0, 255);
    list.commands.push_back(label);
    platform::Bitmap image = Draw(list);
    int glyph = 0, outline = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Rgba p = PixelAt(image, x, y);
            // Only pixels close to the pure colours are counted; blended ones between glyph,
            // outline and background match neither.
            if (NearColor(p, Color::Rgb(255, 220, 0), 8)) ++glyph;
            if (NearColor(p, Color::Rgb(255, 0, 255), 8)) ++outline;
        }
    EXPECT_GT(glyph, 300);
    EXPECT_GT(outline, 300);
}

TEST_F(RendererTest, TextTexturesAreCachedAcrossFrames) {
    // Shares the SDL renderer with the window but keeps its own caches. As a local it is destroyed
    // before the fixture, and so before the window its textures belong to.
    sdl::Renderer renderer(SDL_GetRenderer(window->sdlWindow()));
    ASSERT_TRUE(renderer.OpenFonts({}));
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Label("Oyna", {0, 0, 100, 40}));
    list.commands.push_back(Label("Ayarlar", {0, 50, 100, 40}));
    list.commands.push_back(Label("Oyna", {0, 100, 100, 40})); // same text, size and width: one texture
    // Position is not part of what identifies a text: the two "Oyna" labels differ in y alone and
    // share a texture, and later frames add none.
    for (int i = 0; i < 3; ++i) renderer.Render(list);
    EXPECT_EQ(renderer.text().cachedCount(), 2u);

    // More distinct texts than the cache holds: it stays at its capacity.
    for (size_t i = 0; i < sdl::TextRenderer::kCacheCapacity + 20; ++i) {
        // One new number per frame. With the two texts from before, at least 22 entries have to be
        // dropped for the count to end at the capacity.
        list.commands = {Label(std::to_string(i), {0, 0, 100, 40})};
        renderer.Render(list);
    }
    EXPECT_EQ(renderer.text().cachedCount(), sdl::TextRenderer::kCacheCapacity);
}

TEST_F(RendererTest, AfterADeviceResetPicturesArePaintedAgain) {
    sdl::Renderer renderer(SDL_GetRenderer(window->sdlWindow()));
    ASSERT_TRUE(renderer.OpenFonts({}));
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Quad({80, 120}, {128, 128}, Color::White(), &quadrants));
    list.commands.push_back(Label("Oyna", {0, 0, 100, 40}));
    renderer.Render(list);
    // Stands in for the loss of textures at a device reset. Both caches must be empty at once;
    // they fill again during the next Render, not here.
    renderer.DropTextures();
    EXPECT_EQ(renderer.spriteTextureCount(), 0u);
    EXPECT_EQ(renderer.text().cachedCount(), 0u);
    renderer.Render(list);
    // One painting before the drop and one after it.
    EXPECT_EQ(quadrantPaints, 2);
    EXPECT_EQ(renderer.text().cachedCount(), 1u);
    platform::Bitmap image;
    // Read straight from the window, so the pixels are those the local renderer has just drawn.
    ASSERT_TRUE(window->ReadPixels(image));
    EXPECT_TRUE(NearColor(PixelAt(image, 48, 152), Color::Rgb(255, 0, 0)));
}

// The still layers come from a picture kept across frames; what is drawn must not change by it. Each
// frame of a small scene is drawn with and without the picture and compared pixel for pixel: a
// mover passing behind and in front of still boxes, a label, a box whose colour changes once.
TEST_F(RendererTest, StillLayersDrawTheSamePixelsAsTheWholeList) {
    // Both renderers draw to the same window, so each result must be read back before the other
    // one draws over it.
    sdl::Renderer held(SDL_GetRenderer(window->sdlWindow()));
    sdl::Renderer whole(SDL_GetRenderer(window->sdlWindow()));
    ASSERT_TRUE(held.OpenFonts({}));
    ASSERT_TRUE(whole.OpenFonts({}));
    whole.SetStaticLayerEnabled(false);
    // Everything that changes depends on i alone, so equal values of i give equal lists. The
    // mover's place and angle change with each step, the box's colour at 12, and the small label's
    // text every fourth step.
    auto frame = [&](int i) {
        engine::DrawList list = List(kBackground);
        list.commands.push_back(Quad({160, 120}, {300, 200}, Color::White(), &quadrants));
        list.commands.push_back(Quad({60, 60}, {40, 40}, Color{0, 0.5f, 1, 0.6f}));
        // It travels from x 20 to 200 and crosses the translucent box, which is listed earlier and
        // lies behind it, then the upright box, which is listed later and covers it. A still layer
        // put in the wrong order would show here.
        DrawCommand mover = Quad({20.f + 9.f * static_cast<float>(i), 70}, {24, 24}, Color::Rgb(250, 250, 0), &halves);
        mover.rotationDeg = 10.f * static_cast<float>(i);
        list.commands.push_back(mover);
        list.commands.push_back(Quad({150, 70}, {30, 60}, i < 12 ? Color::Rgb(0, 200, 0) : Color::Rgb(200, 0, 200)));
        DrawCommand title = Label("Seviye 3", {20, 170, 280, 60}, TextAnchor::MiddleCenter, 36);
        title.outline = Color::Rgb(20, 0, 60);
        list.commands.push_back(title);
        list.commands.push_back(Label(std::to_string(i / 4), {250, 10, 60, 30}));
        return list;
    };
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        // Frames 20 to 29 repeat one list, which gives the kept picture time to take in the mover
        // as well.
        const int moving = i < 20 ? i : 20; // the last frames are still
        engine::DrawList list = frame(moving);
        whole.Render(list);
        platform::Bitmap want;
        ASSERT_TRUE(window->ReadPixels(want));
        held.Render(list);
        platform::Bitmap got;
        ASSERT_TRUE(window->ReadPixels(got));
        ASSERT_EQ(got.pixels.size(), want.pixels.size());
        // Alpha is set to 255 on both sides of the comparison, so only colour differences count.
        int differing = 0;
        for (size_t p = 0; p < got.pixels.size(); ++p)
            differing += (got.pixels[p] | 0xFF000000u) != (want.pixels[p] | 0xFF000000u);
        EXPECT_EQ(differing, 0);
    }
    // Six is the number of commands in the list, the mover included.
    EXPECT_EQ(held.staticLayerHeld(), 6);    // at rest everything comes from the picture
    EXPECT_GE(held.staticLayerRenders(), 2); // made once, and again when the box changed colour
    EXPECT_EQ(whole.staticLayerRenders(), 0);
}

// A text's outline is one texture now; it must look as the copies of the glyphs around it did when
// they were blended one by one on the screen (here: drawn so, as plain labels).
TEST_F(RendererTest, OutlinedLabelLooksLikeItsRingOfCopies) {
    const platform::Rect rect{10, 60, 300, 120};
    const int fontPx = 40;
    DrawCommand label = Label("Şeker 7", rect, TextAnchor::MiddleCenter, fontPx);
    label.color = Color{1, 0.85f, 0.2f, 0.9f};
    label.outline = Color{0.4f, 0, 0.6f, 0.5f};
    engine::DrawList one = List(kBackground);
    one.commands.push_back(label);

    engine::DrawList copies = List(kBackground);
    // At 40 pixels the ring's radius is 40 / 16 = 2.5, and small fonts get at least 1.
    const double d = std::max(1.0, fontPx / 16.0);
    // About one copy per 1.5 pixels of circumference, within 8 to 48: 2 * pi * 2.5 / 1.5 is 10.47,
    // so ten copies here.
    const int steps = std::clamp(static_cast<int>(std::lround(2 * 3.14159265 * d / 1.5)), 8, 48);
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * 3.14159265 * i / steps;
        DrawCommand copy = label;
        copy.outline = Color::Clear();
        copy.color = label.outline;
        // Offsets are whole pixels, since a fractional shift would blur the copies. lround rounds
        // halves away from zero, so the first copy moves by 3, not 2.5.
        copy.rect.x += static_cast<float>(std::lround(d * std::cos(a)));
        copy.rect.y -= static_cast<float>(std::lround(d * std::sin(a))); // the ring's y runs down the screen
        copies.commands.push_back(copy);
    }
    // Added after the ring, so the glyphs lie over the outline.
    DrawCommand fill = label;
    fill.outline = Color::Clear();
    copies.commands.push_back(fill);

    // With the still-layer picture off, both images are drawn command by command, and a difference
    // can come only from how the outline is made.
    window->SetStaticLayerEnabled(false);
    platform::Bitmap want = Draw(copies);
    platform::Bitmap got = Draw(one);
    int worst = 0, inked = 0;
    double total = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            Rgba g = PixelAt(got, x, y), w = PixelAt(want, x, y);
            // The largest difference among the three colour channels counts for the pixel.
            int diff = std::max({std::abs(g.r - w.r), std::abs(g.g - w.g), std::abs(g.b - w.b)});
            worst = std::max(worst, diff);
            // The mean is taken over pixels the copies inked. The empty background would match
            // everywhere and hide a poor outline.
            if (!IsBackground(w)) {
                ++inked;
                total += diff;
            }
        }
    // Also keeps the division below from being by zero.
    ASSERT_GT(inked, 500);
    // The copies blended one by one round to whole steps each time; the one texture rounds once.
    EXPECT_LE(worst, 6);
    EXPECT_LT(total / inked, 1.5);
}

TEST_F(RendererTest, OutlinedLabelIsMadeAgainOnlyWhenItChanges) {
    sdl::Renderer renderer(SDL_GetRenderer(window->sdlWindow()));
    ASSERT_TRUE(renderer.OpenFonts({}));
    engine::DrawList list = List(kBackground);
    DrawCommand label = Label("Oyna", {0, 0, 100, 40});
    label.outline = Color::Black();
    // Outlined labels share a texture in the same way as plain ones: two in each of three frames
    // make one entry.
    list.commands = {label, label};
    list.commands[1].rect.y = 100; // the same label elsewhere: the same texture
    for (int i = 0; i < 3; ++i) renderer.Render(list);
    EXPECT_EQ(renderer.text().cachedCount(), 1u);
    struct Case {
        const char* what;
        void (*change)(DrawCommand&);
    };
    // The lambdas capture nothing, which is what allows them to convert to plain function
    // pointers.
    const Case cases[] = {
        {"text", [](DrawCommand& c) { c.text = "Oyna!"; }},
        {"size", [](DrawCommand& c) { c.fontPx = 30; }},
        {"colour", [](DrawCommand& c) { c.color = Color::Rgb(255, 0, 0); }},
        {"outline colour", [](DrawCommand& c) { c.outline = Color::Rgb(0, 0, 255); }},
    };
    size_t expected = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the first label again, so it differs from that one in a single
        // property.
        DrawCommand changed = label;
        c.change(changed);
        list.commands = {changed};
        renderer.Render(list);
        renderer.Render(list);
        // The changed label adds exactly one entry, taking the count from 1 up to 5, and its
        // second Render adds none. Earlier variants stay in the cache.
        EXPECT_EQ(renderer.text().cachedCount(), ++expected);
    }
}

class RendererWithoutFonts : public testing_support::WindowFixture {
protected:
    // Replaces the base class's SetUp, so the window has to be opened here, this time with two
    // paths that lead nowhere.
    void SetUp() override { OpenWindow({"/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf"}); }
};

TEST_F(RendererWithoutFonts, WarnsOnceAndSkipsTexts) {
    // The warning is already in the log before anything is drawn, so it comes from opening the
    // window and not from the first label.
    EXPECT_TRUE(log.Contains("no font at /nonexistent/Regular.ttf or /nonexistent/Bold.ttf (install "
                             "fonts-dejavu-core); texts will not be drawn"));
    engine::DrawList list = List(kBackground);
    list.commands.push_back(Label("Oyna", {0, 0, 320, 240}));
    // Placed after the label, so its red pixel shows that a skipped text does not end the list.
    list.commands.push_back(Quad({160, 120}, {10, 10}, Color::Rgb(255, 0, 0)));
    platform::Bitmap image = Draw(list);
    EXPECT_TRUE(NearColor(PixelAt(image, 160, 120), Color::Rgb(255, 0, 0)));
    EXPECT_TRUE(NearColor(PixelAt(image, 100, 120), kBackground));
}

} // namespace
