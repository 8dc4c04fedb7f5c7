// The three world backdrops, 1280 × 720. Full-width layers are curves filled with FillBelow, which
// costs one blend a pixel; shapes are kept to the few things that need them (sun, trees, candy).
#include "content/art/palette.h"
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

using platform::kPi;

// Gives the y of a hill line at x; y grows downwards, so a positive wave raises the hill. The
// weights 0.6 and 0.4 add up to 1, which keeps the result within amp of base: base 446.4 and amp
// 28.8 stay between 417.6 and 475.2. The painters call it again with a layer's own arguments to
// plant things along that layer, so such calls have to change together.
float Hills(float x, float base, float amp, float wavelength, float phase) {
    return base - amp * (0.6f * std::sin(x / wavelength * 2 * kPi + phase) +
                         0.4f * std::sin(x / (wavelength * 0.47f) * 2 * kPi + phase * 1.7f));
}

// The three lower circles each reach 0.5 of size below the centre, and the rectangle cuts them at
// 0.4, which gives the flat underside. For size 70 the cut lies 28 px below the centre instead of
// 35.
void Cloud(Canvas& c, Vector2 at, float size, Color col) {
    CircleSet cloud;
    cloud.circles = {{{at.x, at.y}, size * 0.5f},
                     {{at.x - size * 0.55f, at.y + size * 0.15f}, size * 0.35f},
                     {{at.x + size * 0.6f, at.y + size * 0.12f}, size * 0.38f},
                     {{at.x + size * 0.2f, at.y - size * 0.25f}, size * 0.4f}};
    auto flat = Intersect(cloud, RoundRect{at.x - size * 2, at.y - size * 2, size * 4, size * 2.4f, 0});
    // The shadow is the same shape moved 6 px down; it has to be painted first so that the cloud
    // covers all but its lower rim.
    c.Fill(Move(flat, {0, 6}), WithAlpha(Darker(col, 0.2f), 0.25f), 8);
    c.Fill(flat, Paint::Vertical(at.y - size * 0.7f, at.y + size * 0.4f, col, Mix(col, Hex(0xd8d0f0), 0.35f)), 2);
}

void Sun(Canvas& c, Vector2 at, float r) {
    // The glow fades to zero alpha at three radii, so it has no visible rim. The rays end at 2.2
    // radii and stay inside it.
    c.Fill(Circle{at, r * 3}, Paint::Radial(at, r * 3, Hex(0xfffbe0, 0.8f), Hex(0xfff0a0, 0)));
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from straight up, because x takes the sine and y the negative
        // cosine: i = 3 gives a quarter turn and a ray to the right.
        float a = 2 * kPi * i / 12;
        Polygon ray{{{at.x + std::sin(a - 0.09f) * r * 1.2f, at.y - std::cos(a - 0.09f) * r * 1.2f},
                     {at.x + std::sin(a) * r * 2.2f, at.y - std::cos(a) * r * 2.2f},
                     {at.x + std::sin(a + 0.09f) * r * 1.2f, at.y - std::cos(a + 0.09f) * r * 1.2f}}};
        c.Fill(ray, Hex(0xffffff, 0.3f), 3);
    }
    // The gradient's centre sits up and to the left of the disc's. The far edge of the disc is
    // about 1.42 r from it, so the radius of 1.4 r brings the darker yellow in right at the lower
    // right.
    c.Fill(Circle{at, r}, Paint::Radial({at.x - r * 0.3f, at.y - r * 0.3f}, r * 1.4f, Hex(0xfffff0), Hex(0xffd84a)));
}

// A round-crowned tree: trunk plus a cluster of circles, lit from the top-left.
void RoundTree(Canvas& c, Vector2 foot, float size, Color leaf, Color trunk, std::uint32_t seed, float ink = 0.4f) {
    // The trunk ends 1.1 of size above the foot, while the crown's main circle reaches down to
    // 1.35 - 0.55 = 0.8. The crown is painted later and hides the trunk's top.
    c.Fill(RoundRect{foot.x - size * 0.08f, foot.y - size * 1.1f, size * 0.16f, size * 1.1f, size * 0.05f},
           Paint::Linear({foot.x - size * 0.08f, 0}, {foot.x + size * 0.08f, 0}, Lighter(trunk, 0.15f),
                         Darker(trunk, 0.2f)));
    CircleSet crown;
    Vector2 top{foot.x, foot.y - size * 1.35f};
    crown.circles.push_back({top, size * 0.55f});
    // Six circles sit a sixth of a turn apart, and the hash shifts each angle and radius so that
    // trees with other seeds get other crowns. The offsets of 0.45 sideways and 0.32 up and down
    // make the crown wider than it is tall.
    for (int i = 0; i < 6; ++i) {
        float a = 2 * kPi * i / 6 + Hash01(seed, i);
        crown.circles.push_back({{top.x + std::sin(a) * size * 0.45f, top.y - std::cos(a) * size * 0.32f},
                                 size * (0.3f + 0.12f * Hash01(seed + 1, i))});
    }
    Bounds b = crown.bounds();
    // The outline is the whole crown grown by 2.5 px and painted underneath, so no lines show
    // between the circles inside it.
    c.Fill(Grow(crown, 2.5f), Darker(leaf, ink));
    c.Fill(crown, Paint::Vertical(b.y0, b.y1, Lighter(leaf, 0.2f), Darker(leaf, 0.15f)));
    // Cut to the crown so that the highlight cannot spill onto the sky.
    c.Fill(Intersect(Circle{{top.x - size * 0.2f, top.y - size * 0.25f}, size * 0.3f}, crown), Hex(0xffffff, 0.16f), 6);
}

// `foot` is the middle of the trunk's base. Three tiers are painted from the bottom up, each
// overlapping the one below: the first spans 0.25 to 0.85 of size above the foot and the second
// starts at 0.63. The tip ends at 0.25 + 0.76 + 0.6 = 1.61 of size, so a tree is much taller than
// its size.
void PineTree(Canvas& c, Vector2 foot, float size, Color needles) {
    c.Fill(RoundRect{foot.x - size * 0.06f, foot.y - size * 0.3f, size * 0.12f, size * 0.3f, 2}, Hex(0x6a4a3a));
    for (int k = 0; k < 3; ++k) {
        float y = foot.y - size * 0.25f - k * size * 0.38f, w = size * (0.55f - 0.13f * k);
        Polygon tier{{{foot.x - w, y}, {foot.x, y - size * 0.6f}, {foot.x + w, y}}};
        c.Fill(Grow(tier, 2), Darker(needles, 0.22f));
        c.Fill(tier, Paint::Linear({foot.x - w, 0}, {foot.x + w, 0}, Lighter(needles, 0.15f), Darker(needles, 0.1f)));
        // Snow on each tier.
        Polygon snow{{{foot.x - w * 0.55f, y - size * 0.27f},
                      {foot.x, y - size * 0.6f},
                      {foot.x + w * 0.55f, y - size * 0.27f},
                      {foot.x + w * 0.2f, y - size * 0.22f},
                      {foot.x, y - size * 0.3f},
                      {foot.x - w * 0.25f, y - size * 0.2f}}};
        // The outer snow points lie exactly on the tier's sides: 0.27 of size above its base, the
        // tier's half-width is 1 - 0.27 / 0.6 = 0.55 of w. Changing the tier's height alone would
        // make the snow stick out or fall short.
        c.Fill(snow, Hex(0xffffff, 0.95f));
    }
}

// The position is the centre of the bloom, not the foot of the stem. Petals reach 0.7 + 0.55 =
// 1.25 r from it and the stem ends 3.22 r below; PaintForest relies on this extent when it lifts
// flowers.
void Flower(Canvas& c, Vector2 at, float r, Color petal) {
    c.Fill(Capsule{at, {at.x, at.y + r * 3}, r * 0.22f}, Hex(0x3f8f25));
    for (int i = 0; i < 5; ++i) {
        float a = 2 * kPi * i / 5;
        c.Fill(Circle{{at.x + std::sin(a) * r * 0.7f, at.y - std::cos(a) * r * 0.7f}, r * 0.55f}, petal);
    }
    c.Fill(Circle{at, r * 0.45f}, Hex(0xffd23f));
}

// Paints from back to front, so the order of the calls is the depth of the picture: each hill
// layer covers what reaches below its edge.
void PaintForest(Canvas& c) {
    const WorldPalette& p = Palette(1);
    const float W = c.w(), H = c.h();
    c.FillAll(Paint::Vertical(0, H * 0.75f, p.skyTop, p.skyBottom));
    Sun(c, {W * 0.78f, H * 0.2f}, H * 0.09f);
    Cloud(c, {W * 0.2f, H * 0.17f}, 70, Hex(0xffffff));
    Cloud(c, {W * 0.55f, H * 0.1f}, 50, Hex(0xffffff, 0.9f));
    // The last argument lies just below the lowest point of the next layer's edge, which is 0.66 +
    // 0.05 = 0.71 of H against 0.72 here. The other layers keep the same relation, so check it
    // when moving a hill.
    c.FillBelow([&](float x) { return Hills(x, H * 0.52f, H * 0.06f, W * 0.5f, 0.5f); },
                Paint::Vertical(H * 0.4f, H, p.far, Mix(p.far, p.mid, 0.5f)), 2, H * 0.72f);
    for (int i = 0; i < 9; ++i) {
        float x = W * (0.04f + 0.12f * i) + Hash01(i, 1) * 30;
        RoundTree(c, {x, Hills(x, H * 0.62f, H * 0.04f, W * 0.6f, 2)}, H * (0.13f + 0.04f * Hash01(i, 4)),
                  Mix(p.mid, p.far, 0.4f), Hex(0x8a6a3a), 10 + i);
    }
    c.FillBelow([&](float x) { return Hills(x, H * 0.66f, H * 0.05f, W * 0.7f, 2); },
                Paint::Vertical(H * 0.55f, H, p.mid, Darker(p.mid, 0.15f)), 2, H * 0.88f);
    for (int i = 0; i < 6; ++i) {
        // The feet use the wavelength and phase of the near hills painted next, so they follow
        // that edge and stay 0.01 to 0.03 of H above it, about 7 to 22 px at 720.
        float x = W * (0.08f + 0.17f * i) + Hash01(i, 2) * 40;
        // Hazed a little towards the sky so the play field in front stays the sharpest thing.
        RoundTree(c, {x, Hills(x, H * 0.8f, H * 0.04f, W * 0.8f, 4)}, H * (0.15f + 0.04f * Hash01(i, 7)),
                  Mix(p.near, p.skyBottom, 0.18f), Hex(0x8a5a38), 30 + i, 0.28f);
    }
    c.FillBelow([&](float x) { return Hills(x, H * 0.82f, H * 0.03f, W * 0.8f, 4); },
                Paint::Vertical(H * 0.75f, H, Lighter(p.near, 0.15f), Darker(p.near, 0.25f)), 2);
    const Color petals[] = {Hex(0xff6f91), Hex(0xffffff), Hex(0xffb347)};
    // A level shows the middle 10 of the picture's 13.5 units of height (the play scene's view): a
    // flower across that lower edge would be cut in half at the bottom of every level, so it is lifted.
    const float levelViewBottom = H * (0.5f + 0.5f * 10 / 13.5f);
    const float flowerR = 7;
    for (int i = 0; i < 14; ++i) {
        float x = W * (0.03f + 0.07f * i) + Hash01(i, 5) * 20;
        float y = Hills(x, H * 0.82f, H * 0.03f, W * 0.8f, 4) + H * (0.04f + 0.08f * Hash01(i, 6));
        // The factors 1.3 and 3.2 are the reach of Flower above and below its centre, here 9.1 and
        // 22.4 px. With H = 720 the view's edge is at 626.7, so a centre between 604.3 and 635.8
        // moves up to 604.3.
        if (y - 1.3f * flowerR < levelViewBottom && y + 3.2f * flowerR > levelViewBottom)
            y = levelViewBottom - 3.2f * flowerR;
        Flower(c, {x, y}, flowerR, petals[i % 3]);
    }
}

// A peak as a curve (cheap at this size) with a polygon snow cap.
void Mountain(Canvas& c, float x, float baseY, float w, float hgt, Color rock) {
    // The peak leans left of the middle by 4% of the width. The cap below uses the same peakX, so
    // both move together.
    const float peakX = x - w * 0.04f;
    c.FillBelow(
        [&](float px) {
            // `t` is 0 at the peak and 1 at the foot. The last factor makes the slopes sag a
            // little: halfway down, the height is 0.5 × 0.9375 = 0.47 of hgt rather than 0.5.
            float t = std::fabs(px - peakX) / (w / 2);
            // Beyond the foot the curve drops far below the picture, so nothing is filled there.
            return t >= 1 ? 1e9f : baseY - hgt * (1 - t) * (1 - 0.25f * t * (1 - t));
        },
        Paint::Linear({x - w / 2, 0}, {x + w / 2, 0}, Lighter(rock, 0.2f), Darker(rock, 0.15f)), 1.5f, baseY + 40);
    // The same curve as the fill above, and the two have to stay equal or the cap leaves the rock.
    // It needs no foot test, because the cap goes only to 0.21 / 0.5 = 0.42 of the way down.
    auto ridge = [&](float px) {
        float t = std::fabs(px - peakX) / (w / 2);
        return baseY - hgt * (1 - t) * (1 - 0.25f * t * (1 - t));
    };
    Polygon cap;
    const int n = 4;
    // The upper edge runs left to right, 1 px above the rock so that none of it shows over the
    // snow.
    for (int i = 0; i <= n; ++i) {
        float px = peakX - w * 0.21f + w * 0.42f * i / n;
        cap.points.push_back({px, ridge(px) - 1});
    }
    // The lower edge runs back from right to left, which keeps the polygon's outline from crossing
    // itself. Odd points hang 0.12 of hgt below the ridge and even ones 0.05, giving the zigzag:
    // 36 and 15 px for a height of 300.
    for (int i = n; i >= 0; --i) {
        float px = peakX - w * 0.21f + w * 0.42f * i / n;
        cap.points.push_back({px, ridge(px) + hgt * (i % 2 ? 0.12f : 0.05f)});
    }
    c.Fill(cap, Paint::Vertical(baseY - hgt, baseY - hgt * 0.5f, Hex(0xffffff), Hex(0xe0f0ff)), 1.5f);
}

void PaintIce(Canvas& c) {
    const WorldPalette& p = Palette(2);
    const float W = c.w(), H = c.h();
    c.FillAll(Paint::Vertical(0, H * 0.7f, p.skyTop, p.skyBottom));
    c.Fill(Circle{{W * 0.2f, H * 0.18f}, 55},
           Paint::Radial({W * 0.2f, H * 0.18f}, 150, Hex(0xffffff, 0.9f), Hex(0xffffff, 0)), 90);
    Cloud(c, {W * 0.62f, H * 0.14f}, 60, Hex(0xffffff));
    Cloud(c, {W * 0.9f, H * 0.24f}, 40, Hex(0xffffff, 0.85f));
    const float ridge = H * 0.62f;
    for (int i = 0; i < 5; ++i)
        Mountain(c, W * (0.1f + 0.22f * i), ridge, W * 0.36f, H * (0.3f + 0.12f * Hash01(i, 3)), p.far);
    // The nearer row is shifted 80 px sideways and stands 20 px lower, so its peaks do not simply
    // repeat the row behind.
    for (int i = 0; i < 4; ++i)
        Mountain(c, W * (0.02f + 0.3f * i) + 80, ridge + 20, W * 0.3f, H * (0.22f + 0.08f * Hash01(i, 8)), p.mid);
    c.FillBelow([&](float x) { return Hills(x, H * 0.68f, H * 0.03f, W * 0.6f, 1); },
                Paint::Vertical(H * 0.6f, H, Hex(0xf4fbff), Hex(0xcfe6f8)), 2, H * 0.86f);
    for (int i = 0; i < 8; ++i) {
        // As in the forest, the feet share wavelength and phase with the snow painted next and
        // stay 0.015 to 0.025 of H above its edge.
        float x = W * (0.05f + 0.13f * i) + Hash01(i, 9) * 30;
        PineTree(c, {x, Hills(x, H * 0.78f, H * 0.03f, W * 0.7f, 3)}, H * (0.16f + 0.05f * Hash01(i, 1)),
                 Mix(Hex(0x2f8a8a), p.skyBottom, 0.2f));
    }
    c.FillBelow([&](float x) { return Hills(x, H * 0.8f, H * 0.035f, W * 0.7f, 3); },
                Paint::Vertical(H * 0.75f, H, Hex(0xffffff), Hex(0xbcdcf4)), 2);
    // Falling snow.
    for (int i = 0; i < 90; ++i) {
        // A different second hash argument for each property, 11 to 14, keeps a flake's x, y, size
        // and opacity from following one another.
        Vector2 q{W * Hash01(i, 11), H * Hash01(i, 12) * 0.9f};
        float r = 1.5f + 2.5f * Hash01(i, 13);
        c.Fill(Circle{q, r}, Hex(0xffffff, 0.55f + 0.4f * Hash01(i, 14)), 1.5f);
    }
}

// `top` is the centre of the head. The stick starts there too, and the head is painted over its
// upper end.
void Lollipop(Canvas& c, Vector2 top, float r, float stick, Color a, Color b) {
    c.Fill(RoundRect{top.x - 5, top.y, 10, stick, 4},
           Paint::Linear({top.x - 5, 0}, {top.x + 5, 0}, Hex(0xffffff), Hex(0xd8c8d8)));
    Circle head{top, r};
    c.Fill(Grow(head, 3), Darker(a, 0.35f));
    c.Fill(head, b);
    // A spiral drawn as arcs of growing radius.
    for (int k = 0; k < 160; ++k) {
        // The dots make three turns while moving out to 0.95 r, so neighbouring turns lie about
        // 0.32 r apart. A dot is 0.22 r wide, which leaves a strip of the base colour of about 0.1
        // r between them. Near the rim the dots are 0.11 r apart and still overlap; far fewer than
        // 160 would break the line into beads.
        float t = k / 160.f;
        float ang = t * 6 * kPi;
        Vector2 q{top.x + std::cos(ang) * r * t * 0.95f, top.y + std::sin(ang) * r * t * 0.95f};
        c.Fill(Circle{q, r * 0.11f}, a);
    }
    c.Fill(Intersect(Ellipse{{top.x - r * 0.3f, top.y - r * 0.45f}, r * 0.45f, r * 0.22f}, head), Hex(0xffffff, 0.45f),
           2);
}

void PaintCandy(Canvas& c) {
    const WorldPalette& p = Palette(3);
    const float W = c.w(), H = c.h();
    c.FillAll(Paint::Vertical(0, H * 0.7f, p.skyTop, p.skyBottom));
    Cloud(c, {W * 0.15f, H * 0.15f}, 60, Hex(0xfff0fa));
    Cloud(c, {W * 0.5f, H * 0.09f}, 45, Hex(0xffe8f8));
    Cloud(c, {W * 0.82f, H * 0.2f}, 65, Hex(0xfff0fa));
    c.FillBelow([&](float x) { return Hills(x, H * 0.55f, H * 0.07f, W * 0.45f, 0.2f); },
                Paint::Vertical(H * 0.45f, H, p.far, Mix(p.far, p.mid, 0.5f)), 2, H * 0.72f);
    for (int i = 0; i < 7; ++i) {
        float x = W * (0.07f + 0.14f * i);
        Lollipop(c, {x, Hills(x, H * 0.66f, H * 0.04f, W * 0.6f, 1.5f) - H * (0.2f + 0.08f * Hash01(i, 2))},
                 H * (0.045f + 0.02f * Hash01(i, 3)), H * 0.25f,
                 Mix(i % 2 ? Hex(0xff5fa8) : Hex(0x7ee8d0), p.skyBottom, 0.22f), Hex(0xfff8fc));
    }
    // The near hills wear white icing that drips over their sides.
    c.FillBelow([&](float x) { return Hills(x, H * 0.66f, H * 0.04f, W * 0.6f, 1.5f); },
                Paint::Vertical(H * 0.6f, H * 0.7f, Hex(0xffffff), Hex(0xffe8f4)), 2, H * 0.76f);
    // Repeats the white hill's curve lower down, so the white left uncovered above it is the
    // icing.
    c.FillBelow(
        [&](float x) {
            float top = Hills(x, H * 0.66f, H * 0.04f, W * 0.6f, 1.5f);
            // The icing is 10 px thick and drips add up to 16 + 5 = 21 more. The max cuts off the
            // negative half of the waves, which leaves a level edge between drips.
            return top + 10 + std::max(0.f, std::sin(x / 23) * 16 + std::sin(x / 9) * 5);
        },
        Paint::Vertical(H * 0.6f, H, p.mid, Darker(p.mid, 0.12f)), 2, H * 0.88f);
    for (int i = 0; i < 10; ++i) {
        float x = W * (0.05f + 0.1f * i) + Hash01(i, 7) * 30;
        // Uses the same wave as the front hill, so `y` is a constant 0.035 of H, or 25 px at 720,
        // above that hill's edge.
        float y = Hills(x, H * 0.8f, H * 0.03f, W * 0.8f, 3) - H * 0.015f;
        // Hazed towards the hills and left without outlines so they read as scenery, not pickups.
        Ellipse drop{{x, y - 12}, 17, 18};
        const Color gum = i % 3 == 0 ? Hex(0x7ee8d0) : i % 3 == 1 ? Hex(0xfff06a) : Hex(0xb47aff);
        // The rectangle ends at y - 4 while the ellipse would reach y + 6, so the cut gives the
        // drop a flat base.
        Blob(c, Intersect(drop, RoundRect{x - 30, y - 60, 60, 56, 0}), Mix(gum, p.mid, 0.35f),
             {.outlinePx = 0, .shadow = false, .gloss = 0.35f});
    }
    c.FillBelow([&](float x) { return Hills(x, H * 0.82f, H * 0.03f, W * 0.8f, 3); },
                Paint::Vertical(H * 0.76f, H, Hex(0xfff0f8), Hex(0xf0b8dc)), 2);
    const Color sprinkle[] = {Hex(0xff5fa8), Hex(0x7ee8d0), Hex(0xfff06a), Hex(0x9b6bff)};
    for (int i = 0; i < 40; ++i) {
        // Sprinkles start at 0.86 of H, just below the front hill's lowest edge at 0.82 + 0.03 =
        // 0.85, so none hangs in front of the layer behind.
        Vector2 q{W * Hash01(i, 21), H * (0.86f + 0.12f * Hash01(i, 22))};
        // A capsule looks the same after half a turn, so about 3 radians cover nearly every
        // direction.
        float ang = Hash01(i, 23) * 3;
        Vector2 d{std::cos(ang) * 6, std::sin(ang) * 6};
        c.Fill(Capsule{q - d, q + d, 2.5f}, sprinkle[i % 4]);
    }
}

// A small landscape of the world, for world choice buttons and the world-end picture.
void PaintVignette(Canvas& c, int world) {
    // Positions are fractions of the canvas, because this is painted far smaller than the
    // backdrops. A world other than 1 or 2 gets the candy picture.
    const WorldPalette& p = Palette(world);
    const float W = c.w(), H = c.h();
    c.FillAll(Paint::Vertical(0, H * 0.8f, p.skyTop, p.skyBottom));
    if (world == 1) {
        Sun(c, {W * 0.75f, H * 0.28f}, H * 0.11f);
        c.FillBelow([&](float x) { return Hills(x, H * 0.62f, H * 0.06f, W * 0.8f, 0.5f); }, Paint::Solid(p.far), 2);
        for (int i = 0; i < 3; ++i)
            RoundTree(c, {W * (0.2f + 0.3f * i), Hills(W * (0.2f + 0.3f * i), H * 0.76f, H * 0.04f, W, 2)}, H * 0.2f,
                      p.near, Hex(0x7a4a28), 50 + i, 0.3f);
        c.FillBelow([&](float x) { return Hills(x, H * 0.78f, H * 0.04f, W, 2); },
                    Paint::Vertical(H * 0.7f, H, Lighter(p.near, 0.2f), p.near), 2);
    } else if (world == 2) {
        Mountain(c, W * 0.3f, H * 0.7f, W * 0.7f, H * 0.5f, p.far);
        Mountain(c, W * 0.72f, H * 0.72f, W * 0.6f, H * 0.42f, p.mid);
        for (int i = 0; i < 3; ++i)
            PineTree(c, {W * (0.15f + 0.35f * i), H * 0.84f}, H * 0.32f, Mix(Hex(0x2f8a8a), p.skyBottom, 0.1f));
        c.FillBelow([&](float x) { return Hills(x, H * 0.82f, H * 0.03f, W, 1); },
                    Paint::Vertical(H * 0.75f, H, Hex(0xffffff), Hex(0xcfe6f8)), 2);
    } else {
        Cloud(c, {W * 0.3f, H * 0.22f}, H * 0.14f, Hex(0xfff0fa));
        c.FillBelow([&](float x) { return Hills(x, H * 0.62f, H * 0.07f, W * 0.7f, 0.2f); }, Paint::Solid(p.far), 2);
        Lollipop(c, {W * 0.28f, H * 0.4f}, H * 0.12f, H * 0.4f, Hex(0xff5fa8), Hex(0xffffff));
        Lollipop(c, {W * 0.72f, H * 0.46f}, H * 0.1f, H * 0.35f, Hex(0x7ee8d0), Hex(0xffffff));
        c.FillBelow([&](float x) { return Hills(x, H * 0.78f, H * 0.04f, W, 1.5f); }, Paint::Solid(Hex(0xffffff)), 2);
        // The icing trick of PaintCandy at a smaller scale: 6 px thick, with drips of up to 7
        // more.
        c.FillBelow(
            [&](float x) { return Hills(x, H * 0.78f, H * 0.04f, W, 1.5f) + 6 + std::max(0.f, std::sin(x / 9) * 7); },
            Paint::Vertical(H * 0.7f, H, p.mid, Darker(p.mid, 0.12f)), 2);
    }
}

// The vignette inside a thick white rounded frame with the kit's outline and shadow.
void PaintWorldCard(Canvas& c, int world) {
    const float W = c.w(), H = c.h();
    RoundRect frame{6, 4, W - 12, H - 14, 26};
    c.Shadow(frame, {0, 5}, 8, Hex(0x1a1030, 0.35f));
    c.Fill(Grow(frame, 3), Hex(0x2a1838));
    c.Fill(frame, Paint::Vertical(frame.y, frame.y + frame.h, Hex(0xffffff), Hex(0xe4e0f0)));
    RoundRect window{18, 16, W - 36, H - 38, 16};
    platform::Bitmap scene;
    // The vignette fills its whole canvas and measures itself by it, so it gets a bitmap of the
    // window's size: 220 × 154 for a card of 256 × 192.
    scene.Resize(static_cast<int>(window.w), static_cast<int>(window.h));
    Canvas sc(scene);
    PaintVignette(sc, world);
    c.Fill(Grow(window, 2), Hex(0x2a1838, 0.5f));
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x) {
            float px = window.x + x + 0.5f, py = window.y + y + 0.5f;
            // Rounds the corners of the square bitmap: coverage is half where the distance is 0,
            // full at -0.5 or less and none at 0.5 or more, which smooths the edge over one pixel.
            float cover = std::clamp(0.5f - window.Distance(px, py), 0.f, 1.f);
            // Pixels are stored row by row with red in the lowest byte and alpha in the highest:
            // 0xff0000ff is opaque red.
            std::uint32_t q = scene.pixels[static_cast<size_t>(y) * scene.width + x];
            c.Blend(static_cast<int>(window.x) + x, static_cast<int>(window.y) + y,
                    Color::Rgb(q & 0xff, (q >> 8) & 0xff, (q >> 16) & 0xff, q >> 24), cover);
        }
    c.Fill(Intersect(Ellipse{{W * 0.35f, window.y + 10}, W * 0.3f, 12}, window), Hex(0xffffff, 0.3f), 3);
}

} // namespace

// Adds each painter under the name and pixel size of its sprite. Backdrops and cards have
// different ppu values, so they need separate options.
void AddBackgroundSprites(SpriteList& list) {
    SpriteList::Options bg;
    bg.ppu = kBackgroundPpu;
    list.Add("background_w1", 1280, 720, bg, PaintForest);
    list.Add("background_w2", 1280, 720, bg, PaintIce);
    list.Add("background_w3", 1280, 720, bg, PaintCandy);
    SpriteList::Options ui;
    ui.ppu = kUiPpu;
    // `world` is captured by value, so each painter keeps its own number after the loop has moved
    // on.
    for (int world = 1; world <= 3; ++world)
        list.Add(std::string("world_card_") + Palette(world).suffix, 256, 192, ui,
                 [world](Canvas& c) { PaintWorldCard(c, world); });
}

} // namespace content::art
