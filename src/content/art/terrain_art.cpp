// Ground tiles and the deadly strip at the bottom, one set per world. Tiles repeat sideways, so
// every feature along x repeats with a period that divides the tile's width.
#include "content/art/palette.h"
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

// Pebbles, ice chunks or chocolate chips, kept away from the tile's edges so tiles join cleanly.
void PaintSoilDetails(Canvas& c, const WorldPalette& p, int world, float top) {
    const float S = c.w();
    for (int i = 0; i < 7; ++i) {
        Vector2 q{S * (0.12f + 0.76f * Hash01(i, 31 + world)), top + (S - top) * (0.15f + 0.7f * Hash01(i, 57))};
        float r = S * (0.03f + 0.03f * Hash01(i, 5));
        if (world == 3) {
            c.Fill(Ellipse{q, r * 1.1f, r * 0.8f}, Hex(0x5a2a18));
            c.Fill(Ellipse{{q.x - r * 0.3f, q.y - r * 0.3f}, r * 0.4f, r * 0.25f}, Hex(0x9a5a38));
        } else {
            Color base = world == 2 ? Lighter(p.ground, 0.35f) : Darker(p.ground, 0.25f);
            c.Fill(Ellipse{q, r * 1.3f, r}, base);
            c.Fill(Ellipse{{q.x - r * 0.3f, q.y - r * 0.35f}, r * 0.6f, r * 0.35f}, Hex(0xffffff, 0.3f));
        }
    }
}

void PaintSoil(Canvas& c, const WorldPalette& p, int world, float top) {
    const float S = c.w();
    c.Fill(RoundRect{0, top, S, S - top, 0}, Paint::Vertical(top, S, p.ground, Mix(p.ground, p.groundDark, 0.5f)));
    PaintSoilDetails(c, p, world, top);
}

// Grass, snow or icing along the top, with a scalloped lower edge repeating every S / 4.
void PaintTopping(Canvas& c, const WorldPalette& p, int world) {
    const float S = c.w();
    const float base = S * 0.2f;
    CircleSet band;
    for (int i = 0; i <= 4; ++i) band.circles.push_back({{S * i / 4.f, base}, S * 0.1f});
    auto shape = Union(RoundRect{-4, S * 0.04f, S + 8, base - S * 0.04f, 0}, band);
    c.Fill(Move(shape, {0, 4}), WithAlpha(p.groundDark, 0.5f), 4);
    c.Fill(Grow(shape, 2.5f), p.toppingDark);
    c.Fill(shape, Paint::Vertical(0, base + S * 0.1f, Lighter(p.topping, 0.2f), p.topping));
    if (world == 1) {
        // Blades of grass poking up along the top.
        for (int i = 0; i < 16; ++i) {
            float x = S * (i + 0.5f) / 16;
            float hgt = S * (0.05f + 0.04f * Hash01(i, 2));
            Polygon blade{{{x - 4, S * 0.06f}, {x + (Hash01(i, 3) - 0.5f) * 6, S * 0.06f - hgt}, {x + 4, S * 0.06f}}};
            c.Fill(blade, Lighter(p.topping, 0.1f));
        }
        c.Fill(RoundRect{-2, S * 0.05f, S + 4, 5, 2}, Hex(0xffffff, 0.3f), 2);
    } else if (world == 2) {
        c.Fill(RoundRect{-2, S * 0.05f, S + 4, 6, 3}, Hex(0xffffff, 0.8f), 2);
        for (int i = 0; i < 6; ++i) c.Fill(Circle{{S * (0.08f + 0.17f * i), S * 0.12f}, 2}, Hex(0xb0e0ff));
    } else {
        const Color sprinkle[] = {Hex(0xfff06a), Hex(0x7ee8d0), Hex(0xffffff), Hex(0x9b6bff)};
        for (int i = 0; i < 8; ++i) {
            Vector2 a{S * (0.06f + 0.125f * i), S * (0.1f + 0.06f * Hash01(i, 4))};
            float ang = Hash01(i, 9) * 3;
            Vector2 d{std::cos(ang) * 5, std::sin(ang) * 5};
            c.Fill(Capsule{a - d, a + d, 2}, sprinkle[i % 4]);
        }
        c.Fill(RoundRect{-2, S * 0.05f, S + 4, 5, 2}, Hex(0xffffff, 0.45f), 2);
    }
}

// The strip that kills at the level's bottom: swamp water, icy water or purple goo.
void PaintUnderground(Canvas& c, const WorldPalette& p, int world) {
    const float W = c.w(), H = c.h();
    const float period = W / 4;
    auto wave = [&](float x) { return H * 0.22f + std::sin(x / period * 2 * platform::kPi) * H * 0.07f; };
    c.FillBelow([&](float x) { return wave(x) - 4; }, Paint::Solid(WithAlpha(p.pitLight, 0.6f)));
    c.FillBelow(wave, Paint::Vertical(H * 0.15f, H, p.pitLight, p.pit));
    c.FillBelow(
        [&](float x) { return wave(x) + H * 0.12f + std::sin(x / period * 4 * platform::kPi) * 2; },
        Paint::Vertical(H * 0.2f, H, WithAlpha(Darker(p.pit, 0.2f), 0.5f), WithAlpha(Darker(p.pit, 0.4f), 0.9f)));
    // Crest foam along the wave and a few bubbles below it.
    for (int x = 0; x < c.width(); ++x) {
        float y = wave(x + 0.5f);
        c.Fill(Circle{{x + 0.5f, y + 1}, 1.6f}, Hex(0xffffff, world == 2 ? 0.35f : 0.16f));
    }
    for (int i = 0; i < 6; ++i) {
        Vector2 q{W * (0.08f + 0.16f * i), H * (0.55f + 0.3f * Hash01(i, world))};
        c.Stroke(Circle{q, 3.f + 3 * Hash01(i, 2)}, 1.5f, Hex(0xffffff, 0.35f));
    }
}

// Candy land's upright wall: a peppermint stick, drawn for the usual 9-unit wall and stretched to
// other heights.
void PaintPeppermintPole(Canvas& c) {
    const float W = c.w(), H = c.h();
    RoundRect pole{4, 4, W - 8, H - 8, (W - 8) / 2};
    Blob(c, pole, Hex(0xfff4f8), {.outlinePx = 3, .shadow = false, .gloss = 0});
    const float period = W * 1.4f, band = W * 0.45f;
    for (float y = -W; y < H + W; y += period) {
        Polygon stripe{{{0, y + W * 0.6f}, {W, y}, {W, y + band}, {0, y + W * 0.6f + band}}};
        c.Fill(Intersect(stripe, pole), Paint::Linear({0, 0}, {W, 0}, Hex(0xff4a6a), Hex(0xc8203f)));
    }
    // Round shading across the stick and a long shine down its left side.
    c.Fill(Intersect(RoundRect{W * 0.62f, 0, W, H, 0}, Grow(pole, -1)), Hex(0x6a1030, 0.18f));
    c.Fill(RoundRect{W * 0.24f, W * 0.4f, W * 0.14f, H - W * 0.8f, W * 0.07f}, Hex(0xffffff, 0.55f), 2);
}

} // namespace

void AddTerrainSprites(SpriteList& list) {
    for (int world = 1; world <= 3; ++world) {
        const std::string suffix = Palette(world).suffix;
        list.Add("ground_top_" + suffix, 128, 128, [world](Canvas& c) {
            const WorldPalette& p = Palette(world);
            PaintSoil(c, p, world, c.w() * 0.12f);
            PaintTopping(c, p, world);
        });
        list.Add("ground_fill_" + suffix, 128, 128, [world](Canvas& c) {
            const WorldPalette& p = Palette(world);
            c.FillAll(Paint::Solid(Mix(p.ground, p.groundDark, 0.5f)));
            PaintSoilDetails(c, p, world, 0);
        });
        list.Add("underground_" + suffix, 256, 64, [world](Canvas& c) { PaintUnderground(c, Palette(world), world); });
    }
    list.Add("wall_w3", 48, 1152, PaintPeppermintPole);
}

} // namespace content::art
