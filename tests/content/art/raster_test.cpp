/*
 * Paints shapes into small bitmaps and compares the pixels with exact geometry or with the paint's
 * own formula. Pixels are read as 32-bit words with alpha in the top byte and red in the lowest,
 * stored row after row, so pixel (x, y) is at y * width + x. A test sizes a bitmap, draws through
 * a Canvas made from it and then inspects the bitmap itself. The checks go from total area to
 * edges, blending, strokes and erasing, then to colours inside filled shapes and to the noise
 * functions.
 */
#include "content/art/raster.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using content::art::Canvas;
using content::art::Hex;
using platform::Color;

// Adds up alpha as a fraction of a pixel, so a half-covered edge pixel counts as about 0.5 and the
// sum approaches the shape's area. That holds only for opaque paint; a half-transparent fill would
// count half.
double CoveredArea(const platform::Bitmap& b) {
    double sum = 0;
    for (std::uint32_t p : b.pixels) sum += (p >> 24) / 255.0;
    return sum;
}

TEST(Raster, FilledShapesCoverTheirArea) {
    constexpr float pi = platform::kPi;
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        double area;
        double tolerance = 0.01; ///< relative
    };
    const Case cases[] = {
        {"small circle",
         [](Canvas& c) {
             c.Fill(content::art::Circle{{40.3f, 40.7f}, 3}, Hex(0xffffff));
         },
         pi * 9},
        {"circle",
         [](Canvas& c) {
             c.Fill(content::art::Circle{{100.5f, 90.25f}, 30.5f}, Hex(0xffffff));
         },
         pi * 30.5 * 30.5},
        // Long ellipses are where the block shortcuts could wrongly fill or drop pixels. The very
        // thin one has tips sharper than a pixel, which anti-aliasing rounds off a little.
        {"long ellipse",
         [](Canvas& c) {
             c.Fill(content::art::Ellipse{{128, 100}, 120, 16}, Hex(0xffffff));
         },
         pi * 120 * 16},
        {"thin ellipse",
         [](Canvas& c) {
             c.Fill(content::art::Ellipse{{128, 100}, 110, 6}, Hex(0xffffff));
         },
         pi * 110 * 6, 0.02},
        {"round rect",
         [](Canvas& c) {
             // The four corners together lose (4 - pi) * 16 * 16, about 220, of the 12000 that a
             // sharp 150 by 80 rectangle covers.
             c.Fill(content::art::RoundRect{20, 30, 150, 80, 16}, Hex(0xffffff));
         },
         150.0 * 80 - (4 - pi) * 16 * 16},
        {"triangle",
         [](Canvas& c) {
             c.Fill(content::art::Polygon{{{10, 190}, {210, 190}, {110, 20}}}, Hex(0xffffff));
         },
         200.0 * 170 / 2},
        {"turned rect",
         [](Canvas& c) {
             // Turning keeps the area at 100 * 60. The turned shape must stay inside the 256 by
             // 200 bitmap, or the clipped part would be missing from the sum.
             c.Fill(content::art::Turn(content::art::RoundRect{78, 60, 100, 60, 0}, {128, 90}, 0.6f), Hex(0xffffff));
         },
         6000},
        {"rect with hole",
         [](Canvas& c) {
             // The disc lies wholly inside the square, so all of its pi * 900, about 2827, comes
             // off the 14400.
             c.Fill(content::art::Subtract(content::art::RoundRect{40, 40, 120, 120, 0},
                                           content::art::Circle{{100, 100}, 30}),
                    Hex(0xffffff));
         },
         120.0 * 120 - pi * 900},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh bitmap for each case, since CoveredArea sums the whole bitmap and would count an
        // earlier shape too.
        platform::Bitmap b;
        b.Resize(256, 200);
        Canvas c(b);
        k.draw(c);
        // The fixed 2 pixels matter most for small shapes: the small circle, area about 28.3, may
        // be off by 0.28 + 2, the long ellipse, about 6032, by 60.3 + 2.
        EXPECT_NEAR(CoveredArea(b), k.area, k.area * k.tolerance + 2);
    }
}

TEST(Raster, EdgesAreAntiAliasedOnlyAtTheEdge) {
    platform::Bitmap b;
    b.Resize(64, 64);
    Canvas c(b);
    const content::art::Circle circle{{31.3f, 32.6f}, 20};
    c.Fill(circle, Hex(0xff0000));
    int partial = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint32_t a = b.pixels[y * 64 + x] >> 24;
            // The half pixel moves the sample to the pixel's centre; the distance is negative
            // inside. Pixel (51, 32) is sampled at (51.5, 32.5), about 20.2 from the circle's
            // centre, so d is about 0.2 and partial alpha is allowed.
            float d = circle.Distance(x + 0.5f, y + 0.5f);
            if (a > 0 && a < 255) {
                ++partial;
                EXPECT_LT(std::fabs(d), 1.01f) << x << "," << y;
            }
            if (d < -1) {
                EXPECT_EQ(a, 255u) << x << "," << y;
            }
            if (d > 1) {
                EXPECT_EQ(a, 0u) << x << "," << y;
            }
        }
    // The circumference is about 126, so 60 is a loose floor. Without it a circle with hard edges
    // would pass the checks above.
    EXPECT_GT(partial, 60); // about the circumference
}

TEST(Raster, BlendingOverOpaqueStaysOpaque) {
    platform::Bitmap b;
    b.Resize(48, 48);
    Canvas c(b);
    c.FillAll(content::art::Paint::Solid(Hex(0x000000)));
    c.Fill(content::art::Circle{{24, 24}, 18}, Hex(0xffffff, 0.5f), 6);
    c.Fill(content::art::RoundRect{4, 4, 40, 20, 6},
           content::art::Paint::Vertical(4, 24, Hex(0xff0000, 0.3f), Hex(0x00ff00, 0.8f)));
    c.Stroke(content::art::Circle{{24, 24}, 10}, 3, Hex(0x3366ff, 0.25f));
    // Each layer must bring alpha back to exactly 1, as in 0.5 + 1 * (1 - 0.5); a rounding loss in
    // one of them would leave 254.
    for (std::uint32_t p : b.pixels) ASSERT_EQ(p >> 24, 255u);
    // Half-transparent white over black gives mid grey.
    platform::Bitmap g;
    g.Resize(4, 4);
    Canvas gc(g);
    gc.FillAll(content::art::Paint::Solid(Hex(0x000000)));
    gc.FillAll(content::art::Paint::Solid(Hex(0xffffff, 0.5f)));
    EXPECT_NEAR(static_cast<int>(g.pixels[0] & 0xff), 128, 1);
}

TEST(Raster, BlendingOverTransparentKeepsTheSourceColour) {
    platform::Bitmap b;
    b.Resize(8, 8);
    Canvas c(b);
    c.FillAll(content::art::Paint::Solid(Hex(0x3366cc, 0.5f)));
    std::uint32_t p = b.pixels[0];
    // Half alpha over empty pixels must leave the colour whole. Mixing with the cleared black
    // would halve red from 51 to about 25. Hex takes red first, while the pixel word holds it in
    // the lowest byte.
    EXPECT_EQ(p & 0xff, 0x33u);
    EXPECT_EQ((p >> 8) & 0xff, 0x66u);
    EXPECT_EQ((p >> 16) & 0xff, 0xccu);
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 1);
}

TEST(Raster, StrokeLeavesTheMiddleEmptyAndEraseClears) {
    platform::Bitmap b;
    b.Resize(64, 64);
    Canvas c(b);
    c.Stroke(content::art::Circle{{32, 32}, 20}, 4, Hex(0xffffff));
    EXPECT_EQ(b.pixels[32 * 64 + 32] >> 24, 0u);
    // The centre of pixel (52, 32) is about 20.5 from the middle, inside the band from 18 to 22
    // that a width of 4 gives around radius 20.
    EXPECT_EQ(b.pixels[32 * 64 + 52] >> 24, 255u);
    EXPECT_NEAR(CoveredArea(b), 2 * platform::kPi * 20 * 4, 10);
    c.Erase(content::art::RoundRect{0, 0, 64, 64, 0});
    EXPECT_EQ(CoveredArea(b), 0);
}

// Whole blocks and rows inside a shape take shortcuts (flat rows, packed columns); they must give
// the colour the paint gives at that pixel, as the per-pixel edge path does.
TEST(Raster, ShortcutsPaintTheSameColoursAsThePaint) {
    const content::art::Paint paints[] = {
        content::art::Paint::Solid(Hex(0x3366cc)),
        content::art::Paint::Vertical(10, 150, Hex(0xff0000), Hex(0x0000ff)),
        content::art::Paint::Linear({10, 0}, {230, 0}, Hex(0x20ff00), Hex(0xff0060)),
        content::art::Paint::Linear3({10, 10}, {230, 150}, Hex(0x000000), Hex(0xffffff), Hex(0x00ffff)),
        content::art::Paint::Radial({120, 80}, 90, Hex(0xffff00), Hex(0x003300)),
    };
    // Compares the pixels accepted by `inside` with the paint sampled at their centres, within one
    // step of 255 per channel. Alpha must be 255, so the paints listed above have to be opaque.
    auto expectMatches = [](const platform::Bitmap& b, const content::art::Paint& paint, auto&& inside) {
        int checked = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                if (!inside(x + 0.5f, y + 0.5f)) continue;
                ++checked;
                Color want = paint.At(x + 0.5f, y + 0.5f);
                std::uint32_t got = b.pixels[y * b.width + x];
                // A failed ASSERT returns from the lambda only, which must therefore return void;
                // the test then goes on with the next fill.
                ASSERT_NEAR(static_cast<int>(got & 0xff), want.r * 255, 1) << x << "," << y;
                ASSERT_NEAR(static_cast<int>((got >> 8) & 0xff), want.g * 255, 1) << x << "," << y;
                ASSERT_NEAR(static_cast<int>((got >> 16) & 0xff), want.b * 255, 1) << x << "," << y;
                ASSERT_EQ(got >> 24, 255u) << x << "," << y;
            }
        EXPECT_GT(checked, 1000);
    };
    for (size_t i = 0; i < std::size(paints); ++i) {
        SCOPED_TRACE(i);
        const content::art::Paint& paint = paints[i];
        platform::Bitmap b;
        b.Resize(240, 160);
        Canvas c(b);
        const content::art::RoundRect r{10, 10, 220, 140, 30};
        c.Fill(r, paint);
        // Half a pixel of margin keeps out the anti-aliased rim, where alpha may be below 255.
        expectMatches(b, paint, [&](float x, float y) { return r.Distance(x, y) < -0.5f; });

        platform::Bitmap under;
        under.Resize(240, 160);
        Canvas uc(under);
        // A wave between y = 40 and y = 80. FillBelow fills towards larger y, so the painted
        // pixels are those with y greater than top(x).
        auto top = [](float x) { return 60 + 20 * std::sin(x / 30); };
        uc.FillBelow(top, paint);
        expectMatches(under, paint, [&](float x, float y) { return y > top(x) + 0.5f; });
    }
}

TEST(Raster, NoiseIsDeterministicAndInRange) {
    for (int i = 0; i < 200; ++i) {
        // x runs from -20 to about 53.6, so negative coordinates and the step across zero are
        // covered too.
        float x = i * 0.37f - 20, y = i * 0.11f;
        float n = content::art::Fbm(x, y, 3);
        ASSERT_GE(n, 0.f);
        ASSERT_LE(n, 1.f);
        ASSERT_EQ(n, content::art::Fbm(x, y, 3));
    }
    EXPECT_NE(content::art::ValueNoise(1.5f, 2.5f, 1), content::art::ValueNoise(1.5f, 2.5f, 2));
}

} // namespace
