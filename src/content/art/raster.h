#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

/// A small anti-aliased rasterizer for the sprite kit. Shapes are signed distance functions in
/// pixel coordinates (x right, y down, pixel centres at +0.5); a fill turns the distance into
/// coverage, so one code path gives crisp edges (softness 1 px), soft shadows and glows (softness
/// = blur radius) and strokes (|distance| minus half the width).
namespace content::art {

using platform::Color;
using platform::Vector2;

/// Length of (x, y); std::hypot guards against overflow we never meet and costs several times more.
inline float Len(float x, float y) { return std::sqrt(x * x + y * y); }

/// Pixel bounds, half-open: [x0, x1) × [y0, y1).
struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Bounds Shifted(Vector2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
    static Bounds Union(Bounds a, Bounds b) {
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }
    static Bounds Intersect(Bounds a, Bounds b) {
        return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    }
};

// Colours

/// From a 0xRRGGBB literal, as palettes are written.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}
Color Mix(Color a, Color b, float t);
/// Towards white by `t` (0..1), alpha kept.
Color Lighter(Color c, float t);
/// Towards black by `t` (0..1), alpha kept.
Color Darker(Color c, float t);
Color WithAlpha(Color c, float alpha);

/// What a fill puts down: one colour or a two- or three-stop gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color c0, c1, c2;
    bool hasMid = false;
    Vector2 p0, p1; ///< linear: from p0 (c0) to p1 (c2); radial: centre p0, radius p1.x
    Vector2 step;   ///< gradient parameter per pixel: (p1 - p0) / |p1 - p0|² or (1 / radius, 0)
    float opacity = 1;

    static Paint Solid(Color c);
    static Paint Linear(Vector2 from, Vector2 to, Color c0, Color c1);
    static Paint Linear3(Vector2 from, Vector2 to, Color c0, Color mid, Color c1);
    /// Vertical gradient from y0 (top colour) to y1 (bottom colour).
    static Paint Vertical(float y0, float y1, Color top, Color bottom);
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);

    /// Every colour it gives is fully opaque.
    bool IsOpaque() const { return opacity >= 1 && c0.a >= 1 && c1.a >= 1 && c2.a >= 1; }

    [[gnu::always_inline]] Color At(float x, float y) const {
        if (kind == Kind::Solid) return {c0.r, c0.g, c0.b, c0.a * opacity};
        return Gradient(x, y);
    }

private:
    Color Gradient(float x, float y) const {
        float t;
        if (kind == Kind::Linear)
            t = (x - p0.x) * step.x + (y - p0.y) * step.y;
        else
            t = Len(x - p0.x, y - p0.y) * step.x;
        t = std::max(0.f, std::min(t, 1.f));
        Color c = !hasMid ? Lerp(c0, c2, t) : t < 0.5f ? Lerp(c0, c1, t * 2) : Lerp(c1, c2, t * 2 - 1);
        c.a *= opacity;
        return c;
    }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

// Shapes: each has Distance(x, y) (negative inside, in pixels) and bounds().

struct Circle {
    Vector2 c;
    float r;
    float Distance(float x, float y) const { return Len(x - c.x, y - c.y) - r; }
    Bounds bounds() const { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
};

struct Ellipse {
    Vector2 c;
    float rx, ry;
    float Distance(float x, float y) const;
    Bounds bounds() const { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
};

/// Axis-aligned rectangle with rounded corners (radius 0 = sharp).
struct RoundRect {
    float x, y, w, h, radius = 0;
    float Distance(float px, float py) const;
    Bounds bounds() const { return {x, y, x + w, y + h}; }
};

/// A segment with round caps: lines with width, rods, limbs.
struct Capsule {
    Vector2 a, b;
    float r;
    float Distance(float x, float y) const;
    Bounds bounds() const {
        return {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
    }
};

/// A union of circles: clouds, bushes, snow drifts, treetops.
struct CircleSet {
    std::vector<Circle> circles;
    float Distance(float x, float y) const {
        float d = 1e30f;
        for (const Circle& c : circles) d = std::min(d, c.Distance(x, y));
        return d;
    }
    Bounds bounds() const {
        if (circles.empty()) return {};
        Bounds b = circles[0].bounds();
        for (const Circle& c : circles) b = Bounds::Union(b, c.bounds());
        return b;
    }
};

/// Any simple polygon (convex or not), even-odd inside test.
struct Polygon {
    Polygon() = default;
    Polygon(std::vector<Vector2> pts) : points(std::move(pts)) {}

    std::vector<Vector2> points;
    float Distance(float x, float y) const;
    Bounds bounds() const;

private:
    struct Edge {
        Vector2 a, e; ///< start and direction
        float invLen2;
    };
    // Filled on the first Distance call: a fill asks for thousands of distances. Refilled when the
    // point count or the first point changes; build a new Polygon rather than editing one in use.
    mutable std::vector<Edge> edges_;
    void Prepare() const;
};

/// Points of a star with `tips` tips (outer radius `ro`, inner `ri`), first tip at `angleRad`
/// (0 = pointing up).
Polygon Star(Vector2 c, float ro, float ri, int tips, float angleRad = 0);
/// A regular polygon with `sides` corners, first corner pointing up.
Polygon RegularPolygon(Vector2 c, float r, int sides, float angleRad = 0);
/// A row of `count` triangular teeth standing on the segment y = baseY from x0 to x1, tips at tipY.
Polygon Spikes(float x0, float x1, float baseY, float tipY, int count);

/// A shape grown (positive) or shrunk by `by` pixels; rounds corners when growing.
template <class S>
struct Grown {
    S s;
    float by;
    float Distance(float x, float y) const { return s.Distance(x, y) - by; }
    Bounds bounds() const { return s.bounds().Grown(std::max(by, 0.f)); }
};
template <class S>
Grown<S> Grow(S s, float by) {
    return {std::move(s), by};
}

template <class S>
struct Moved {
    S s;
    Vector2 d;
    float Distance(float x, float y) const { return s.Distance(x - d.x, y - d.y); }
    Bounds bounds() const { return s.bounds().Shifted(d); }
};
template <class S>
Moved<S> Move(S s, Vector2 d) {
    return {std::move(s), d};
}

/// The shape turned by `angleRad` (clockwise on screen) about `pivot`.
template <class S>
struct Turned {
    S s;
    Vector2 pivot;
    float cs, sn;
    float Distance(float x, float y) const {
        float dx = x - pivot.x, dy = y - pivot.y;
        return s.Distance(pivot.x + dx * cs + dy * sn, pivot.y - dx * sn + dy * cs);
    }
    Bounds bounds() const {
        Bounds b = s.bounds();
        float rad = 0;
        for (Vector2 p : {Vector2{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}})
            rad = std::max(rad, Vector2::Distance(p, pivot));
        return {pivot.x - rad, pivot.y - rad, pivot.x + rad, pivot.y + rad};
    }
};
template <class S>
Turned<S> Turn(S s, Vector2 pivot, float angleRad) {
    return {std::move(s), pivot, std::cos(angleRad), std::sin(angleRad)};
}

template <class A, class B>
struct Unioned {
    A a;
    B b;
    float Distance(float x, float y) const { return std::min(a.Distance(x, y), b.Distance(x, y)); }
    Bounds bounds() const { return Bounds::Union(a.bounds(), b.bounds()); }
};
template <class A, class B>
Unioned<A, B> Union(A a, B b) {
    return {std::move(a), std::move(b)};
}

/// `a` clipped to the inside of `b` (highlights that must stay inside a body).
template <class A, class B>
struct Intersected {
    A a;
    B b;
    float Distance(float x, float y) const { return std::max(a.Distance(x, y), b.Distance(x, y)); }
    Bounds bounds() const { return Bounds::Intersect(a.bounds(), b.bounds()); }
};
template <class A, class B>
Intersected<A, B> Intersect(A a, B b) {
    return {std::move(a), std::move(b)};
}

/// `a` with `b` cut out of it (holes, bites, notches).
template <class A, class B>
struct Subtracted {
    A a;
    B b;
    float Distance(float x, float y) const { return std::max(a.Distance(x, y), -b.Distance(x, y)); }
    Bounds bounds() const { return a.bounds(); }
};
template <class A, class B>
Subtracted<A, B> Subtract(A a, B b) {
    return {std::move(a), std::move(b)};
}

/// Smooth value noise in 0..1, period about `1` in its input; deterministic for a seed.
float ValueNoise(float x, float y, std::uint32_t seed);
/// Two octaves of value noise, 0..1.
float Fbm(float x, float y, std::uint32_t seed);
/// A hash of integers to 0..1, for scattering details.
float Hash01(std::uint32_t a, std::uint32_t b = 0);

/// Paints shapes into a Bitmap with straight-alpha "over" blending. The bitmap must keep its size
/// while the canvas draws into it.
class Canvas {
public:
    explicit Canvas(platform::Bitmap& bitmap)
        : bmp_(bitmap), data_(bitmap.pixels.data()), wPx_(bitmap.width), hPx_(bitmap.height) {}

    int width() const { return bmp_.width; }
    int height() const { return bmp_.height; }
    float w() const { return static_cast<float>(bmp_.width); }
    float h() const { return static_cast<float>(bmp_.height); }

    /// Blends `c` over the pixel with `coverage` (0..1) times c's alpha. Outside pixels are ignored.
    [[gnu::always_inline]] void Blend(int x, int y, Color c, float coverage) {
        if (x < 0 || y < 0 || x >= wPx_ || y >= hPx_) return;
        float sa = c.a * coverage;
        if (sa <= 0) return;
        std::uint32_t& px = data_[y * wPx_ + x];
        if (sa >= 1) {
            px = Pack(c.r, c.g, c.b, 1);
            return;
        }
        const std::uint32_t dA = px >> 24;
        if (dA == 0) {
            px = Pack(c.r, c.g, c.b, sa);
            return;
        }
        constexpr float k = 1 / 255.f;
        float dr = (px & 0xff) * k, dg = ((px >> 8) & 0xff) * k, db = ((px >> 16) & 0xff) * k;
        float ks = 1 - sa;
        if (dA == 255) { // opaque under: the result stays opaque, no division
            px = Pack(c.r * sa + dr * ks, c.g * sa + dg * ks, c.b * sa + db * ks, 1);
            return;
        }
        float da = dA * k;
        float oa = sa + da * ks;
        float kd = da * ks;
        float inv = 1 / oa;
        px = Pack((c.r * sa + dr * kd) * inv, (c.g * sa + dg * kd) * inv, (c.b * sa + db * kd) * inv, oa);
    }
    static std::uint32_t Pack(float r, float g, float b, float a) {
        // min/max rather than clamp: they compile to branch-free minss/maxss.
        auto q = [](float v) { return static_cast<std::uint32_t>(std::max(0.f, std::min(v, 1.f)) * 255.f + 0.5f); };
        return q(r) | (q(g) << 8) | (q(b) << 16) | (q(a) << 24);
    }

    /// Fills `shape`; `softPx` is the width of the edge ramp (1 = crisp anti-aliasing).
    template <class S>
    void Fill(const S& shape, const Paint& paint, float softPx = 1) {
        const float half = softPx * 0.5f;
        Tiled(
            shape.bounds().Grown(half + 1), half, [&](float px, float py) { return shape.Distance(px, py); },
            [&](int x, int y, float px, float py, float d) { Blend(x, y, paint.At(px, py), Coverage(d, softPx)); },
            [&](int y, int x0, int x1) { FillRun(y, x0, x1, paint); });
    }
    template <class S>
    void Fill(const S& shape, Color c, float softPx = 1) {
        Fill(shape, Paint::Solid(c), softPx);
    }

    /// A band of `widthPx` centred on the shape's edge.
    template <class S>
    void Stroke(const S& shape, float widthPx, const Paint& paint, float softPx = 1) {
        const float half = softPx * 0.5f, hw = widthPx * 0.5f;
        Tiled(
            shape.bounds().Grown(hw + half + 1), half,
            [&](float px, float py) { return std::fabs(shape.Distance(px, py)) - hw; },
            [&](int x, int y, float px, float py, float d) { Blend(x, y, paint.At(px, py), Coverage(d, softPx)); },
            [&](int y, int x0, int x1) { FillRun(y, x0, x1, paint); });
    }
    template <class S>
    void Stroke(const S& shape, float widthPx, Color c, float softPx = 1) {
        Stroke(shape, widthPx, Paint::Solid(c), softPx);
    }

    /// A blurred, offset copy of the shape in `c` (drop shadows, glows).
    template <class S>
    void Shadow(const S& shape, Vector2 offset, float blurPx, Color c) {
        Fill(Move(shape, offset), Paint::Solid(c), std::max(blurPx, 1.f));
    }

    /// Multiplies the colour of covered pixels by 1 ± `strength` with value noise of `scalePx`
    /// feature size: wood grain, snow, sugar. Alpha is kept.
    template <class S>
    void Grain(const S& shape, float scaleXPx, float scaleYPx, float strength, std::uint32_t seed) {
        Tiled(
            shape.bounds(), 0.5f, [&](float px, float py) { return shape.Distance(px, py); },
            [&](int x, int y, float px, float py, float d) {
                float k = Coverage(d, 1) * strength * (Fbm(px / scaleXPx, py / scaleYPx, seed) * 2 - 1);
                Modulate(x, y, 1 + k);
            },
            nullptr);
    }

    /// Clears the shape back to transparent (bites, chips, holes cut after painting).
    template <class S>
    void Erase(const S& shape, float softPx = 1) {
        const float half = softPx * 0.5f;
        Tiled(
            shape.bounds().Grown(half + 1), half, [&](float px, float py) { return shape.Distance(px, py); },
            [&](int x, int y, float, float, float d) { ScaleAlpha(x, y, 1 - Coverage(d, softPx)); },
            [&](int y, int x0, int x1) { std::fill(data_ + y * wPx_ + x0, data_ + y * wPx_ + x1, 0u); });
    }

    /// Fills everything below the curve y = top(x) (hills, ground lines, water); cheap for
    /// full-width layers because it needs one curve value a column.
    /// `bottomPx` stops the fill early where a later layer covers the rest anyway.
    template <class F>
    [[gnu::flatten]] void FillBelow(F&& top, const Paint& paint, float softPx = 1, float bottomPx = 1e9f) {
        const int yEnd = std::min(hPx_, static_cast<std::ptrdiff_t>(std::ceil(std::min(bottomPx, 1e8f))));
        // Curve first, then rows: walking down columns would touch a new cache line every pixel.
        std::vector<float> tops(static_cast<size_t>(wPx_));
        float highest = 1e30f;
        int xBegin = static_cast<int>(wPx_), xEnd = 0; // columns the curve reaches at all
        for (int x = 0; x < wPx_; ++x) {
            tops[x] = top(x + 0.5f);
            highest = std::min(highest, tops[x]);
            if (tops[x] - softPx < yEnd) xBegin = std::min(xBegin, x), xEnd = x + 1;
        }
        // A horizontal opaque gradient has one colour a column: pack it once, copy it into runs.
        std::vector<std::uint32_t> columns;
        if (paint.kind == Paint::Kind::Linear && paint.step.y == 0 && paint.IsOpaque()) {
            columns.resize(tops.size());
            for (int x = 0; x < wPx_; ++x) {
                Color c = paint.At(x + 0.5f, 0);
                columns[x] = Pack(c.r, c.g, c.b, 1);
            }
        }
        auto run = [&](int y, int x0, int x1) {
            if (columns.empty()) return FillRun(y, x0, x1, paint);
            std::copy(columns.begin() + x0, columns.begin() + x1, data_ + y * wPx_ + x0);
        };
        for (int y = std::max(0, static_cast<int>(std::floor(highest - softPx))); y < yEnd; ++y) {
            const float py = y + 0.5f;
            int runStart = -1;
            for (int x = xBegin; x < xEnd; ++x) {
                float cov = std::clamp((py - tops[x]) / softPx + 0.5f, 0.f, 1.f);
                if (cov >= 1) {
                    if (runStart < 0) runStart = x;
                    continue;
                }
                if (runStart >= 0) run(y, runStart, x), runStart = -1;
                if (cov > 0) Blend(x, y, paint.At(x + 0.5f, py), cov);
            }
            if (runStart >= 0) run(y, runStart, xEnd);
        }
    }

    /// Blends a paint over every pixel (sky gradients, full-screen tints).
    [[gnu::flatten]] void FillAll(const Paint& paint);

private:
    static float Coverage(float d, float softPx) {
        float t = std::clamp(0.5f - d / softPx, 0.f, 1.f);
        return softPx > 1.5f ? t * t * (3 - 2 * t) : t; // smooth falloff for blurs
    }
    void Modulate(int x, int y, float k);
    void ScaleAlpha(int x, int y, float k);

    // Visits the pixels of `b` whose distance is below `half`, in 8 × 8 tiles split into 4 × 4
    // quarters near edges. Distances are 1-Lipschitz, so one sample at a block's centre shows when
    // the whole block is outside (skipped) or deep inside (no per-pixel distance needed).
    // A run of fully covered pixels: opaque paints are written without reading what is under them.
    void FillRun(int y, int x0, int x1, const Paint& paint) {
        std::uint32_t* row = data_ + y * wPx_;
        // Solid paints and vertical gradients have one colour along a row.
        const bool flatRow =
            paint.kind == Paint::Kind::Solid || (paint.kind == Paint::Kind::Linear && paint.step.x == 0);
        if (flatRow) {
            const Color c = paint.At(x0 + 0.5f, y + 0.5f);
            if (c.a >= 1) {
                std::fill(row + x0, row + x1, Pack(c.r, c.g, c.b, 1));
            } else {
                for (int x = x0; x < x1; ++x) Blend(x, y, c, 1);
            }
            return;
        }
        if (paint.IsOpaque()) {
            for (int x = x0; x < x1; ++x) {
                Color c = paint.At(x + 0.5f, y + 0.5f);
                row[x] = Pack(c.r, c.g, c.b, 1);
            }
            return;
        }
        for (int x = x0; x < x1; ++x) Blend(x, y, paint.At(x + 0.5f, y + 0.5f), 1);
    }

    // `deepRow(y, x0, x1)` handles runs that are wholly inside; null means visit them pixel by pixel.
    template <class D, class F, class R>
    [[gnu::flatten]] void Tiled(Bounds b, float half, D&& distance, F&& visit, R&& deepRow) {
        const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)));
        const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
        const int x1 = std::min(bmp_.width, static_cast<int>(std::ceil(b.x1)));
        const int y1 = std::min(bmp_.height, static_cast<int>(std::ceil(b.y1)));
        // +1.5 px covers the ellipse approximation, which is not exactly a distance.
        auto reach = [half](int size) { return size * 0.7072f + half + 1.5f; };
        auto block = [&](int bx, int by, int size, auto&& self) -> void {
            const int xe = std::min(bx + size, x1), ye = std::min(by + size, y1);
            const float dc = distance(bx + size * 0.5f, by + size * 0.5f);
            const float r = reach(size);
            if (dc > r) return;
            if (dc < -r) {
                for (int y = by; y < ye; ++y) {
                    if constexpr (std::is_same_v<std::decay_t<R>, std::nullptr_t>) {
                        for (int x = bx; x < xe; ++x) visit(x, y, x + 0.5f, y + 0.5f, -1e9f);
                    } else {
                        deepRow(y, bx, xe);
                    }
                }
                return;
            }
            if (size > 4) {
                const int h = size / 2;
                for (int qy = by; qy < ye; qy += h)
                    for (int qx = bx; qx < xe; qx += h) self(qx, qy, h, self);
                return;
            }
            for (int y = by; y < ye; ++y)
                for (int x = bx; x < xe; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    const float d = distance(px, py);
                    if (d < half) visit(x, y, px, py, d);
                }
        };
        for (int ty = y0; ty < y1; ty += 16)
            for (int tx = x0; tx < x1; tx += 16) block(tx, ty, 16, block);
    }

    platform::Bitmap& bmp_;
    // Cached apart from the Bitmap: its int sizes may alias the pixels being written, which would
    // make the compiler reload them after every store. ptrdiff_t cannot alias uint32_t.
    std::uint32_t* data_;
    std::ptrdiff_t wPx_, hPx_;
};

} // namespace content::art
