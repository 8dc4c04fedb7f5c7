/*
 * Compares and hashes draw commands field by field, and works out the screen box a shape can
 * cover. HashCommand and SameCommand read the same set of fields, so a field added to the draw
 * command belongs in both. SameDrawing builds on SameCommand and also compares the screen size and
 * clear colour.
 */
#include "backends/sdl/window/draw_list_diff.h"

#include "backends/sdl/window/float_bits.h"
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace sdl {

namespace {

class Mixer {
public:
    // The state is multiplied after each value, so the order of the Add calls is part of the
    // result. The product wraps modulo 2^64, which unsigned arithmetic defines.
    void Add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ull; }
    void Add(float v) { Add(static_cast<std::uint64_t>(FloatBits(v))); }
    void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(platform::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(platform::Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(platform::Rect r) {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

bool SameRect(platform::Rect a, platform::Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameVector(platform::Vector2 a, platform::Vector2 b) { return a.x == b.x && a.y == b.y; }

} // namespace

std::uint64_t HashCommand(const engine::DrawCommand& c) {
    Mixer m;
    m.Add(static_cast<int>(c.kind));
    // The sprite counts by its address, not its pixels, so a hash means something only within one
    // run of the program.
    m.Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c.sprite)));
    m.Add(c.color);
    m.Add(c.center);
    m.Add(c.size);
    m.Add(c.rotationDeg);
    m.Add(c.flipX);
    m.Add(c.flipY);
    m.Add(c.uv);
    m.Add(c.radialFill);
    m.Add(c.sliced);
    m.Add(c.sliceScale);
    m.Add(c.isRoundDot);
    m.Add(c.end);
    m.Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(c.text)));
    m.Add(c.fontPx);
    m.Add(static_cast<int>(c.alignment));
    m.Add(c.bold);
    m.Add(c.outline);
    m.Add(c.rect);
    return m.value();
}

bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b) {
    return a.kind == b.kind && a.sprite == b.sprite && a.color == b.color && SameVector(a.center, b.center) &&
           SameVector(a.size, b.size) && a.rotationDeg == b.rotationDeg && a.flipX == b.flipX && a.flipY == b.flipY &&
           SameRect(a.uv, b.uv) && a.radialFill == b.radialFill && a.sliced == b.sliced &&
           a.sliceScale == b.sliceScale && a.isRoundDot == b.isRoundDot && SameVector(a.end, b.end) &&
           a.text == b.text && a.fontPx == b.fontPx && a.alignment == b.alignment && a.bold == b.bold &&
           a.outline == b.outline && SameRect(a.rect, b.rect);
}

bool SameDrawing(const engine::DrawList& a, const engine::DrawList& b) {
    // The four-iterator form of equal also compares the lengths, so a list that is only the
    // beginning of the other one is different.
    return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.clearColor == b.clearColor &&
           std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(), SameCommand);
}

PixelBox ShapeBounds(const engine::DrawCommand& c) {
    constexpr float kSpare = 1;
    constexpr PixelBox kEverywhere{-1e30f, -1e30f, 1e30f, 1e30f};
    float cx = 0, cy = 0, hx = 0, hy = 0;
    if (c.kind == engine::DrawKind::Line) {
        cx = (c.center.x + c.end.x) / 2;
        cy = (c.center.y + c.end.y) / 2;
        // For a line size.x is the thickness. From (10, 20) to (30, 20) with thickness 4, the half
        // extents are 12 and 2, giving x 7 to 33 and y 17 to 23 with the spare pixel.
        float half = std::fabs(c.size.x) / 2;
        hx = std::fabs(c.end.x - c.center.x) / 2 + half;
        hy = std::fabs(c.end.y - c.center.y) / 2 + half;
    } else {
        float rad = c.rotationDeg * platform::kDegToRad;
        float cosA = std::fabs(std::cos(rad)), sinA = std::fabs(std::sin(rad));
        float w = std::fabs(c.size.x) / 2, h = std::fabs(c.size.y) / 2;
        cx = c.center.x;
        cy = c.center.y;
        // Half extents of the upright box around the turned rectangle: 100 by 20 turned 90 degrees
        // gives about 10 across and 50 up.
        hx = w * cosA + h * sinA;
        hy = w * sinA + h * cosA;
    }
    // Comparisons with NaN are false, so a box holding one would overlap nothing.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(hx) || !std::isfinite(hy)) return kEverywhere;
    return {cx - hx - kSpare, cy - hy - kSpare, cx + hx + kSpare, cy + hy + kSpare};
}

} // namespace sdl
