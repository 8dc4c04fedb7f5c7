#pragma once

#include "content/art/raster.h"

/// The kit's house style: every solid thing gets a soft drop shadow, a dark outline of its own hue,
/// a top-lit gradient and a glossy highlight. Keeping it in one place keeps the sprites coherent.
namespace content::art {

struct ToonStyle {
    float outlinePx = 3;
    bool shadow = true;
    float shadowAlpha = 0.22f;
    float shadowDropPx = 3;
    float shadowBlurPx = 5;
    float gloss = 0.38f;      ///< highlight opacity; 0 = none
    float lightTop = 0.28f;   ///< how much lighter the top of the gradient is
    float darkBottom = 0.18f; ///< how much darker the bottom is
};

/// The outline colour that goes with a fill: the same hue, much darker.
inline Color InkOf(Color base) { return Darker(Mix(base, Hex(0x3a1f4a), 0.25f), 0.55f); }

/// Shadow, outline, gradient body and a highlight ellipse near the top-left.
template <class S>
void Blob(Canvas& c, const S& shape, Color base, const ToonStyle& st = {}) {
    Bounds b = shape.bounds();
    if (st.shadow && st.shadowAlpha > 0) {
        // The opaque body covers the middle of its shadow, so the shadow leaves it out; only a
        // 3 px band under the outline stays, for the anti-aliased rim to show through.
        auto visible = Subtract(Move(Grow(shape, st.outlinePx), {0, st.shadowDropPx}), Grow(shape, st.outlinePx - 3));
        c.Fill(visible, Hex(0x1a1030, st.shadowAlpha), std::max(st.shadowBlurPx, 1.f));
    }
    if (st.outlinePx > 0) c.Fill(Grow(shape, st.outlinePx), InkOf(base));
    c.Fill(shape, Paint::Vertical(b.y0, b.y1, Lighter(base, st.lightTop), Darker(base, st.darkBottom)));
    if (st.gloss > 0) {
        float bw = b.x1 - b.x0, bh = b.y1 - b.y0;
        Ellipse hi{{b.x0 + bw * 0.38f, b.y0 + bh * 0.24f}, bw * 0.30f, bh * 0.13f};
        c.Fill(Intersect(hi, Grow(shape, -std::max(2.f, st.outlinePx))),
               Paint::Vertical(hi.c.y - hi.ry, hi.c.y + hi.ry, Hex(0xffffff, st.gloss), Hex(0xffffff, 0.02f)), 2);
    }
}

/// A shape filled flat with the outline around it, for details on a body (planks, pips, eyes).
template <class S>
void Inked(Canvas& c, const S& shape, const Paint& fill, Color ink, float outlinePx) {
    if (outlinePx > 0) c.Fill(Grow(shape, outlinePx), ink);
    c.Fill(shape, fill);
}

/// A cute face: two eyes with shines, looking `lookX` (-1 left .. 1 right) and `lookY` (-1 up .. 1 down).
void DrawEyes(Canvas& c, Vector2 centre, float spacing, float eyeR, float lookX, float lookY, bool angry = false);

} // namespace content::art
