// Icons, 96 × 96: white glyphs with a dark soft outline that read on any button colour, and a few
// coloured ones (crown, star, coin, gift, lock) that stand on their own.
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

using platform::kPi;

// Paints the 96 px interface icons and registers them by name. AddIconSprites hands each paint
// routine to the SpriteList; a routine gets only a Canvas, so it works in fractions of the width S
// plus some fixed pixel amounts. White icons join their parts into one shape and pass it to Glyph
// once, because a call per part would lay the dark rim of a later part over the white of an
// earlier one. Coloured icons paint back to front with Blob and Fill, so call order decides what
// covers what.
template <class S>
void Glyph(Canvas& c, const S& shape) {
    c.Shadow(Grow(shape, 4), {0, 3}, 4, Hex(0x1a1030, 0.35f));
    // Growing the shape also narrows its holes, so the dark rim shows inside cut-outs such as the
    // gear's hub.
    c.Fill(Grow(shape, 4), Hex(0x2a1838, 0.9f));
    // The gradient spans the ungrown shape's own bounds, so short and tall icons run through the
    // same range of white.
    Bounds b = shape.bounds();
    c.Fill(shape, Paint::Vertical(b.y0, b.y1, Hex(0xffffff), Hex(0xe6e0f4)));
}

Polygon Arrow(float S, bool right) {
    // k mirrors x about the centre: with S = 96 the tip at 0.32 lands at x = 78.72 for right and
    // 17.28 for left.
    float k = right ? 1.f : -1.f, m = S / 2;
    std::vector<Vector2> pts = {{-0.3f, -0.08f}, {0.02f, -0.08f}, {0.02f, -0.26f}, {0.32f, 0},
                                {0.02f, 0.26f},  {0.02f, 0.08f},  {-0.3f, 0.08f}};
    Polygon p;
    for (Vector2 q : pts) p.points.push_back({m + k * q.x * S, m + q.y * S});
    return p;
}

// A ring segment from angle `from` to `to`, clockwise from up, with round ends.
struct Arc {
    Vector2 c;
    // `r` is the radius of the stroke's centreline, and the angles are in radians. `to` must not
    // be less than `from`, or the sector test picks the wrong side.
    float r, width, from, to;
    // The result is signed: -width / 2 on the centreline, 0 at the edge, positive outside.
    float Distance(float x, float y) const {
        const float dx = x - c.x, dy = y - c.y;
        // "b lies clockwise of a, within half a turn" is the sign of the cross product; no atan2.
        auto clockwiseOf = [](Vector2 a, float bx, float by) { return a.x * by - a.y * bx >= 0; };
        const Vector2 d0{std::sin(from), -std::cos(from)}, d1{std::sin(to), -std::cos(to)};
        // Two half-plane tests can only cut out a sector of up to half a turn. For a wider sweep
        // the code tests for the gap, from d1 round to d0, and negates the answer. PaintRetry
        // sweeps from 0.5 to about 5.98, which leaves a gap of 0.8 rad.
        const bool inside = to - from <= kPi ? clockwiseOf(d0, dx, dy) && !clockwiseOf(d1, dx, dy)
                                             : !(clockwiseOf(d1, dx, dy) && !clockwiseOf(d0, dx, dy));
        if (inside) return std::fabs(Len(dx, dy) - r) - width / 2;
        Vector2 e0{c.x + d0.x * r, c.y + d0.y * r}, e1{c.x + d1.x * r, c.y + d1.y * r};
        // Outside the sector the nearer end of the centreline counts, which makes the round caps.
        // On the sector's border both formulas agree, so the edge has no step.
        return std::min(Len(x - e0.x, y - e0.y), Len(x - e1.x, y - e1.y)) - width / 2;
    }
    // Covers the full circle whatever the sweep, with width / 2 to spare beyond the stroke.
    Bounds bounds() const { return Circle{c, r + width}.bounds(); }
};

void PaintGear(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    Polygon teeth = Star(m, S * 0.36f, S * 0.28f, 8);
    // The hub is cut last; cut from the star alone, it would be filled again by the disc.
    auto gear = Subtract(Union(Grow(teeth, 2), Circle{m, S * 0.27f}), Circle{m, S * 0.11f});
    Glyph(c, gear);
}

void PaintSpeaker(Canvas& c) {
    const float S = c.w();
    Polygon body{{{S * 0.16f, S * 0.38f},
                  {S * 0.3f, S * 0.38f},
                  {S * 0.48f, S * 0.22f},
                  {S * 0.48f, S * 0.78f},
                  {S * 0.3f, S * 0.62f},
                  {S * 0.16f, S * 0.62f}}};
    // Both sweeps centre on 1.575, almost kPi / 2, so the waves open to the right.
    auto shape = Union(Grow(body, 2), Union(Arc{{S * 0.46f, S / 2}, S * 0.16f, S * 0.07f, 0.7f, 2.45f},
                                            Arc{{S * 0.46f, S / 2}, S * 0.3f, S * 0.07f, 0.8f, 2.35f}));
    Glyph(c, shape);
}

void PaintNote(Canvas& c) {
    const float S = c.w();
    // Each head turns about its own centre, so it tilts in place. The stems end level with those
    // centres (0.22 + 0.48 = 0.7 and 0.16 + 0.46 = 0.62), so they overlap the heads.
    auto note = Union(
        Union(Turn(Ellipse{{S * 0.33f, S * 0.7f}, S * 0.12f, S * 0.09f}, {S * 0.33f, S * 0.7f}, -0.4f),
              Turn(Ellipse{{S * 0.67f, S * 0.62f}, S * 0.12f, S * 0.09f}, {S * 0.67f, S * 0.62f}, -0.4f)),
        Union(Union(RoundRect{S * 0.4f, S * 0.22f, S * 0.07f, S * 0.48f, 2},
                    RoundRect{S * 0.74f, S * 0.16f, S * 0.07f, S * 0.46f, 2}),
              Polygon{{{S * 0.4f, S * 0.22f}, {S * 0.81f, S * 0.13f}, {S * 0.81f, S * 0.25f}, {S * 0.4f, S * 0.34f}}}));
    Glyph(c, note);
}

void PaintVibration(Canvas& c) {
    const float S = c.w();
    auto phone = Subtract(RoundRect{S * 0.34f, S * 0.18f, S * 0.32f, S * 0.64f, 8},
                          RoundRect{S * 0.4f, S * 0.26f, S * 0.2f, S * 0.42f, 2});
    // The outer bars start at 0.09 - 0.03 = 0.06 of S, 5.76 px from the edge. Glyph's 4 px rim
    // takes most of that, so there is little room to move them outwards.
    auto waves = Union(Union(Capsule{{S * 0.2f, S * 0.34f}, {S * 0.2f, S * 0.66f}, S * 0.035f},
                             Capsule{{S * 0.8f, S * 0.34f}, {S * 0.8f, S * 0.66f}, S * 0.035f}),
                       Union(Capsule{{S * 0.09f, S * 0.42f}, {S * 0.09f, S * 0.58f}, S * 0.03f},
                             Capsule{{S * 0.91f, S * 0.42f}, {S * 0.91f, S * 0.58f}, S * 0.03f}));
    Glyph(c, Union(phone, waves));
}

// The red slash laid over an icon whose setting is off.
void PaintOff(Canvas& c) {
    const float S = c.w();
    Capsule slash{{S * 0.2f, S * 0.2f}, {S * 0.8f, S * 0.8f}, S * 0.07f};
    c.Shadow(Grow(slash, 3), {0, 3}, 4, Hex(0x1a1030, 0.35f));
    c.Fill(Grow(slash, 3.5f), Hex(0xffffff));
    c.Fill(slash, Paint::Vertical(S * 0.2f, S * 0.8f, Hex(0xff6a6a), Hex(0xd8203a)));
}

void PaintHome(Canvas& c) {
    const float S = c.w();
    Polygon roof{{{S * 0.5f, S * 0.14f}, {S * 0.88f, S * 0.48f}, {S * 0.12f, S * 0.48f}}};
    // The walls start at 0.42, above the roof's base at 0.48, so no seam shows. The door runs to
    // 0.88, past the walls' end at 0.84: that is 3.84 px, more than its corner radius of 3, so the
    // doorway is open with straight sides at the bottom.
    auto house = Subtract(Union(Grow(roof, 3), RoundRect{S * 0.22f, S * 0.42f, S * 0.56f, S * 0.42f, 4}),
                          RoundRect{S * 0.42f, S * 0.58f, S * 0.16f, S * 0.3f, 3});
    Glyph(c, house);
}

void PaintRetry(Canvas& c) {
    const float S = c.w();
    Vector2 m{S / 2, S * 0.52f};
    Arc arc{m, S * 0.26f, S * 0.12f, 0.5f, 2 * kPi - 0.3f};
    // The tip lies at m.y - 0.26 S, level with the top of the arc, and the flat side meets the
    // arc's end, so the arrow reads as clockwise.
    Polygon head{
        {{m.x - S * 0.02f, m.y - S * 0.44f}, {m.x + S * 0.2f, m.y - S * 0.26f}, {m.x - S * 0.02f, m.y - S * 0.08f}}};
    Glyph(c, Union(arc, head));
}

void PaintStore(Canvas& c) {
    const float S = c.w();
    auto basket =
        Polygon{{{S * 0.12f, S * 0.24f}, {S * 0.86f, S * 0.3f}, {S * 0.76f, S * 0.62f}, {S * 0.3f, S * 0.62f}}};
    // Wheels and basket are about 5.7 px apart, less than two 4 px rims, so the dark outline joins
    // them.
    auto cart = Union(Union(Grow(basket, 2), Capsule{{S * 0.06f, S * 0.18f}, {S * 0.2f, S * 0.2f}, S * 0.04f}),
                      Union(Circle{{S * 0.36f, S * 0.78f}, S * 0.08f}, Circle{{S * 0.7f, S * 0.78f}, S * 0.08f}));
    Glyph(c, cart);
}

template <class S>
auto Ring(S s, float w) {
    // The band lies wholly inside the edge of `s`, so the outer size stays the same.
    return Subtract(s, Grow(s, -w));
}

void PaintGlobe(Canvas& c) {
    const float S = c.w();
    Vector2 m{S / 2, S / 2};
    float r = S * 0.34f, w = S * 0.07f;
    auto inner = Union(Union(Ring(Ellipse{m, r * 0.48f, r}, w), RoundRect{m.x - r, m.y - w / 2, r * 2, w, 2}),
                       RoundRect{m.x - w / 2, m.y - r, w, r * 2, 2});
    // The intersection keeps the bars and the ellipse from poking out past the outer circle.
    Glyph(c, Union(Ring(Circle{m, r}, w), Intersect(inner, Circle{m, r})));
}

void PaintInfo(Canvas& c) {
    const float S = c.w();
    Glyph(c, Union(Circle{{S / 2, S * 0.24f}, S * 0.08f},
                   RoundRect{S * 0.42f, S * 0.38f, S * 0.16f, S * 0.44f, S * 0.06f}));
}

void PaintVideo(Canvas& c) {
    const float S = c.w();
    RoundRect screen{S * 0.12f, S * 0.22f, S * 0.76f, S * 0.56f, 12};
    Blob(c, screen, Hex(0xff5a5a), {.outlinePx = 3, .gloss = 0.4f});
    Polygon play{{{S * 0.42f, S * 0.36f}, {S * 0.64f, S * 0.5f}, {S * 0.42f, S * 0.64f}}};
    c.Fill(Grow(play, 2), Hex(0xffffff));
}

void PaintNoAds(Canvas& c) {
    const float S = c.w();
    Vector2 m{S / 2, S / 2};
    Blob(c, Circle{m, S * 0.38f}, Hex(0xffffff), {.outlinePx = 3, .gloss = 0});
    RoundRect tag{S * 0.26f, S * 0.36f, S * 0.48f, S * 0.28f, 6};
    c.Fill(tag, Hex(0x3a8aff));
    // "AD" in two bold strokes is too small to letter; a play triangle reads as "video ad".
    c.Fill(Polygon{{{S * 0.44f, S * 0.42f}, {S * 0.58f, S * 0.5f}, {S * 0.44f, S * 0.58f}}}, Hex(0xffffff));
    // Ring and slash come last to cross out the tag. The slash ends about 0.325 S from the centre,
    // close to the ring's 0.33 S, and its radius is half the ring's stroke width, so both look
    // equally thick.
    c.Stroke(Circle{m, S * 0.33f}, S * 0.07f, Hex(0xe8203a));
    c.Fill(Capsule{{S * 0.27f, S * 0.27f}, {S * 0.73f, S * 0.73f}, S * 0.035f}, Hex(0xe8203a));
}

void PaintLock(Canvas& c) {
    const float S = c.w();
    // The ring is cut at 0.5 S, and the legs carry on straight down from its sides, 0.29 to 0.37
    // and 0.63 to 0.71. The body starts at 0.46 and is painted later, which hides the cut ends.
    auto loop = Intersect(Ring(Circle{{S / 2, S * 0.4f}, S * 0.21f}, S * 0.08f), RoundRect{0, 0, S, S * 0.5f, 0});
    auto legs = Union(RoundRect{S * 0.29f, S * 0.38f, S * 0.08f, S * 0.12f, 0},
                      RoundRect{S * 0.63f, S * 0.38f, S * 0.08f, S * 0.12f, 0});
    Blob(c, Union(loop, legs), Hex(0xb8c0d8), {.outlinePx = 3, .gloss = 0.3f});
    RoundRect body{S * 0.2f, S * 0.46f, S * 0.6f, S * 0.42f, 10};
    Blob(c, body, Hex(0xffc93c), {.outlinePx = 3, .gloss = 0.45f});
    c.Fill(Circle{{S / 2, S * 0.62f}, S * 0.06f}, Hex(0x5a3010));
    c.Fill(RoundRect{S * 0.475f, S * 0.62f, S * 0.05f, S * 0.14f, 2}, Hex(0x5a3010));
}

void PaintCrown(Canvas& c) {
    const float S = c.w();
    Polygon crown{{{S * 0.14f, S * 0.3f},
                   {S * 0.34f, S * 0.5f},
                   {S * 0.5f, S * 0.2f},
                   {S * 0.66f, S * 0.5f},
                   {S * 0.86f, S * 0.3f},
                   {S * 0.8f, S * 0.76f},
                   {S * 0.2f, S * 0.76f}}};
    Blob(c, Grow(crown, 2), Hex(0xffc93c), {.outlinePx = 3, .gloss = 0.45f});
    // The balls sit 0.02 S above the crown's points; their shadow is off, as it would fall on the
    // gold already painted.
    for (Vector2 p : {Vector2{S * 0.14f, S * 0.28f}, {S * 0.5f, S * 0.18f}, {S * 0.86f, S * 0.28f}})
        Blob(c, Circle{p, S * 0.055f}, Hex(0xffe680), {.outlinePx = 2.5f, .shadow = false});
    c.Fill(Circle{{S / 2, S * 0.62f}, S * 0.07f}, Hex(0xff4a6a));
    c.Fill(Circle{{S * 0.3f, S * 0.64f}, S * 0.045f}, Hex(0x4fc3ff));
    c.Fill(Circle{{S * 0.7f, S * 0.64f}, S * 0.045f}, Hex(0x4fd35a));
}

void PaintStar(Canvas& c) {
    const float S = c.w();
    // With a point up, a five-pointed star reaches 0.38 S above its centre but only about 0.31 S
    // below, so the centre is moved down to 0.53.
    Blob(c, Grow(Star({S / 2, S * 0.53f}, S * 0.38f, S * 0.17f, 5), 3), Hex(0xffc93c), {.outlinePx = 3, .gloss = 0.5f});
}

void PaintCounterCoin(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    const float r = S * 0.4f;
    c.Shadow(Circle{m, r}, {0, 3}, 4, Hex(0x3a2000, 0.35f));
    c.Fill(Circle{m, r + 3}, Hex(0x8a4a00));
    c.Fill(Circle{m, r}, Paint::Linear({m.x - r, m.y - r}, {m.x + r, m.y + r}, Hex(0xfff27a), Hex(0xe8900c)));
    // Reversing the gradient of the disc around it makes the middle look sunken.
    c.Fill(Circle{m, r * 0.72f}, Paint::Linear({m.x - r, m.y - r}, {m.x + r, m.y + r}, Hex(0xe8900c), Hex(0xffe25a)));
    c.Fill(RoundRect{m.x - r * 0.12f, m.y - r * 0.45f, r * 0.24f, r * 0.9f, r * 0.1f}, Hex(0xfff6c0));
    c.Fill(Intersect(Ellipse{{m.x - r * 0.2f, m.y - r * 0.5f}, r * 0.5f, r * 0.2f}, Circle{m, r - 2}),
           Hex(0xffffff, 0.45f), 2);
}

void PaintGift(Canvas& c) {
    const float S = c.w();
    for (int side : {-1, 1}) {
        Vector2 p{S / 2 + side * S * 0.14f, S * 0.24f};
        Blob(c, Ring(Turn(Ellipse{p, S * 0.15f, S * 0.09f}, p, side * 0.5f), S * 0.06f), Hex(0xffd23f),
             {.outlinePx = 2.5f, .shadow = false, .gloss = 0});
    }
    RoundRect box{S * 0.16f, S * 0.44f, S * 0.68f, S * 0.42f, 6};
    Blob(c, box, Hex(0xff4a6a), {.outlinePx = 3, .gloss = 0.3f});
    RoundRect lid{S * 0.1f, S * 0.3f, S * 0.8f, S * 0.17f, 6};
    Blob(c, lid, Hex(0xff6a86), {.outlinePx = 3, .shadowAlpha = 0.2f, .gloss = 0.4f});
    // Painted last, from the lid's top at 0.3 to the box's bottom at 0.44 + 0.42 = 0.86, so one
    // ribbon crosses both.
    c.Fill(RoundRect{S * 0.44f, S * 0.3f, S * 0.12f, S * 0.56f, 0},
           Paint::Vertical(S * 0.3f, S * 0.86f, Hex(0xfff080), Hex(0xf0b020)));
}

void PaintRocket(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    const float a = kPi / 4;
    Polygon flame{{{m.x - S * 0.08f, m.y + S * 0.26f}, {m.x, m.y + S * 0.46f}, {m.x + S * 0.08f, m.y + S * 0.26f}}};
    // Parts are laid out upright and turned together about the centre, so edit them as if the nose
    // pointed up. The fins' roots at 0.1 S lie under the body, which is painted after them.
    auto turn = [&](auto s) { return Turn(s, m, a); };
    c.Fill(turn(Grow(flame, 4)), Hex(0xff8a2a));
    c.Fill(turn(flame), Hex(0xffe060));
    for (int side : {-1, 1}) {
        Polygon fin{{{m.x + side * S * 0.1f, m.y + S * 0.04f},
                     {m.x + side * S * 0.24f, m.y + S * 0.26f},
                     {m.x + side * S * 0.1f, m.y + S * 0.22f}}};
        Blob(c, turn(fin), Hex(0xff4a5a), {.outlinePx = 2.5f, .shadow = false, .gloss = 0});
    }
    auto body = Union(Ellipse{{m.x, m.y - S * 0.04f}, S * 0.13f, S * 0.3f},
                      RoundRect{m.x - S * 0.11f, m.y, S * 0.22f, S * 0.24f, 4});
    Blob(c, turn(body), Hex(0xf0f0fa), {.outlinePx = 3, .gloss = 0.3f});
    // A circle needs no turning, only its centre does: 0.1 S up the hull becomes (54.79, 41.21) at
    // S = 96. The radial highlight thus stays at the window's upper left on screen.
    Vector2 w{m.x + std::sin(a) * S * 0.1f, m.y - std::cos(a) * S * 0.1f};
    c.Fill(Circle{w, S * 0.075f}, Hex(0x3a4a6a));
    c.Fill(Circle{w, S * 0.055f}, Paint::Radial({w.x - 2, w.y - 2}, S * 0.07f, Hex(0xbfe8ff), Hex(0x3fa8ff)));
}

} // namespace

void AddIconSprites(SpriteList& list) {
    SpriteList::Options ui;
    ui.ppu = kUiPpu;
    auto add = [&](const char* name, std::function<void(Canvas&)> paint) {
        list.Add(name, 96, 96, ui, std::move(paint));
    };
    add("icon_pause", [](Canvas& c) {
        const float S = c.w();
        Glyph(c, Union(RoundRect{S * 0.26f, S * 0.2f, S * 0.17f, S * 0.6f, 5},
                       RoundRect{S * 0.57f, S * 0.2f, S * 0.17f, S * 0.6f, 5}));
    });
    add("icon_play", [](Canvas& c) {
        const float S = c.w();
        // The box is off centre to the right, but the triangle's centre of mass, at (0.32 + 0.76 +
        // 0.32) / 3 = 0.47, is near the middle.
        Glyph(c, Grow(Polygon{{{S * 0.32f, S * 0.22f}, {S * 0.76f, S * 0.5f}, {S * 0.32f, S * 0.78f}}}, 4));
    });
    add("icon_retry", PaintRetry);
    add("icon_home", PaintHome);
    add("icon_next", [](Canvas& c) {
        const float S = c.w();
        Glyph(c, Union(Grow(Polygon{{{S * 0.18f, S * 0.24f}, {S * 0.5f, S * 0.5f}, {S * 0.18f, S * 0.76f}}}, 3),
                       Grow(Polygon{{{S * 0.48f, S * 0.24f}, {S * 0.8f, S * 0.5f}, {S * 0.48f, S * 0.76f}}}, 3)));
    });
    add("icon_boost", PaintRocket);
    add("icon_sound", PaintSpeaker);
    add("icon_music", PaintNote);
    add("icon_vibration", PaintVibration);
    add("icon_off", PaintOff);
    add("icon_settings", PaintGear);
    add("icon_store", PaintStore);
    add("icon_close", [](Canvas& c) {
        const float S = c.w();
        Glyph(c, Union(Capsule{{S * 0.27f, S * 0.27f}, {S * 0.73f, S * 0.73f}, S * 0.085f},
                       Capsule{{S * 0.73f, S * 0.27f}, {S * 0.27f, S * 0.73f}, S * 0.085f}));
    });
    add("icon_arrow_left", [](Canvas& c) { Glyph(c, Grow(Arrow(c.w(), false), 3)); });
    add("icon_arrow_right", [](Canvas& c) { Glyph(c, Grow(Arrow(c.w(), true), 3)); });
    add("icon_lock", PaintLock);
    add("icon_crown", PaintCrown);
    add("icon_star", PaintStar);
    add("icon_coin", PaintCounterCoin);
    add("icon_gift", PaintGift);
    add("icon_video", PaintVideo);
    add("icon_no_ads", PaintNoAds);
    add("icon_globe", PaintGlobe);
    add("icon_info", PaintInfo);
}

} // namespace content::art
