// Hazards: the laser, the turret with its countdown, the trap spike with its base, and thorns.
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <cstdint>
#include <string>

namespace content::art {

namespace {

constexpr Color kSteel = Hex(0x6f7a96);
constexpr Color kLaserRed = Hex(0xff2f5a);

// Faces right (+x): the beam leaves the lens at the right edge.
void PaintLaserEmitter(Canvas& c) {
    const float S = c.w();
    RoundRect body{6, S * 0.22f, S * 0.62f, S * 0.56f, 12};
    Blob(c, body, kSteel, {.outlinePx = 3, .gloss = 0.35f});
    RoundRect nozzle{S * 0.6f, S * 0.34f, S * 0.3f, S * 0.32f, 6};
    Blob(c, nozzle, Darker(kSteel, 0.2f), {.outlinePx = 3, .shadowAlpha = 0.2f, .gloss = 0.3f});
    for (int i = 0; i < 3; ++i)
        c.Fill(RoundRect{S * 0.14f + i * 10.f, S * 0.36f, 5, S * 0.28f, 2.5f}, Hex(0x2a2e40, 0.6f));
    Vector2 lens{S * 0.88f, S / 2};
    c.Fill(Circle{lens, S * 0.2f}, Paint::Radial(lens, S * 0.2f, WithAlpha(kLaserRed, 0.7f), WithAlpha(kLaserRed, 0)));
    c.Fill(Circle{lens, S * 0.1f}, Hex(0x4a0a1a));
    c.Fill(Circle{lens, S * 0.08f}, Paint::Radial({lens.x - 2, lens.y - 2}, S * 0.09f, Hex(0xffd0dc), kLaserRed));
    // Warning light on top.
    c.Fill(Circle{{S * 0.36f, S * 0.22f}, 7}, Hex(0x2a2e40));
    c.Fill(Circle{{S * 0.36f, S * 0.22f}, 5}, Hex(0xffd23f));
}

// A strip stretched along x by the line drawer: a white-hot core fading to red at the edges.
void PaintLaserBeam(Canvas& c) {
    const float H = c.h();
    for (int y = 0; y < c.height(); ++y) {
        float t = std::fabs((y + 0.5f) / H * 2 - 1); // 0 centre, 1 edge
        Color col = t < 0.18f   ? Hex(0xffffff)
                    : t < 0.42f ? Mix(Hex(0xffe0e8), kLaserRed, (t - 0.18f) / 0.24f)
                                : WithAlpha(kLaserRed, std::pow(1 - (t - 0.42f) / 0.58f, 2.f) * 0.85f);
        for (int x = 0; x < c.width(); ++x) c.Blend(x, y, col, 1);
    }
}

// The turret's colours: a red machine in the forest and on ice, a gumdrop with peppermint barrels
// in candy land. The countdown pips stay the same everywhere: they are what the player reads.
struct TurretLook {
    Color body, barrel, screenInk;
    bool candy;
};
constexpr TurretLook kMachineTurret{Hex(0xe05a4a), Hex(0x535b70), Hex(0x2a1820), false};
constexpr TurretLook kCandyTurret{Hex(0xff6fb4), Hex(0xfff4f8), Hex(0x4a1e1a), true};

void PaintTurretBarrel(Canvas& c, const TurretLook& look, int side) {
    const float S = c.w();
    float x = side < 0 ? 4 : S * 0.72f;
    RoundRect barrel{x, S * 0.4f, S * 0.24f, S * 0.2f, 5};
    Blob(c, barrel, look.barrel, {.outlinePx = 3, .gloss = 0.35f});
    if (look.candy) {
        // Peppermint stripes slanting across the barrel.
        for (int i = -1; i < 4; ++i) {
            float x0 = barrel.x + i * S * 0.075f;
            Polygon stripe{{{x0, barrel.y + barrel.h},
                            {x0 + S * 0.035f, barrel.y + barrel.h},
                            {x0 + S * 0.085f, barrel.y},
                            {x0 + S * 0.05f, barrel.y}}};
            c.Fill(Intersect(stripe, Grow(barrel, -1)), Hex(0xf03a5a));
        }
        c.Fill(Intersect(RoundRect{barrel.x, barrel.y + 3, barrel.w, 4, 2}, barrel), Hex(0xffffff, 0.5f), 2);
    }
    c.Fill(RoundRect{side < 0 ? x : x + S * 0.24f - 8, S * 0.38f, 8, S * 0.24f, 3},
           look.candy ? Hex(0x5a2a1a) : Hex(0x2a2e40));
}

// `lit` pips of five glow green; -1 paints the body with a dark display.
void PaintTurret(Canvas& c, int lit, const TurretLook& look) {
    const float S = c.w();
    // Barrels on both sides: it fires left and right at once.
    for (int side : {-1, 1}) PaintTurretBarrel(c, look, side);
    RoundRect body{S * 0.18f, S * 0.14f, S * 0.64f, S * 0.78f, 18};
    if (look.candy) {
        // A gumdrop: rounder on top, sugar crystals on the skin, a cherry on the crown.
        RoundRect drop{S * 0.17f, S * 0.16f, S * 0.66f, S * 0.76f, S * 0.26f};
        Blob(c, drop, look.body, {.outlinePx = 3, .gloss = 0.45f});
        for (int i = 0; i < 16; ++i) {
            Vector2 q{drop.x + drop.w * (0.1f + 0.8f * Hash01(i, 71)),
                      drop.y + drop.h * (0.12f + 0.8f * Hash01(i, 73))};
            if (q.x > S * 0.33f && q.x < S * 0.67f && q.y > S * 0.22f && q.y < S * 0.82f) continue;
            c.Fill(Intersect(Circle{q, 2.2f}, Grow(drop, -3)), Hex(0xffffff, 0.7f));
        }
        c.Fill(Intersect(RoundRect{drop.x, drop.y + drop.h * 0.86f, drop.w, drop.h, 0}, drop), Hex(0x8a1a4a, 0.4f));
        Vector2 cherry{S * 0.56f, S * 0.11f};
        c.Fill(Capsule{{cherry.x, cherry.y}, {cherry.x + S * 0.07f, cherry.y - S * 0.09f}, 2.2f}, Hex(0x3a6a2a));
        Blob(c, Circle{cherry, S * 0.075f}, Hex(0xe8203a), {.outlinePx = 2.5f, .shadowAlpha = 0.25f, .gloss = 0.6f});
    } else {
        Blob(c, body, look.body, {.outlinePx = 3, .gloss = 0.4f});
        // Rivets and a dark base band.
        c.Fill(Intersect(RoundRect{body.x, body.y + body.h * 0.82f, body.w, body.h, 0}, body), Hex(0x5a1a20, 0.45f));
        for (float x : {body.x + 10, body.x + body.w - 10}) c.Fill(Circle{{x, body.y + 10}, 3}, Hex(0xffd0c0, 0.8f));
    }
    // Display window with five pips in a column.
    RoundRect screen{S * 0.36f, S * 0.24f, S * 0.28f, S * 0.56f, 8};
    c.Fill(Grow(screen, 2.5f), look.screenInk);
    c.Fill(screen, Paint::Vertical(screen.y, screen.y + screen.h, Hex(0x1a2a2a), Hex(0x0e1818)));
    for (int i = 0; i < 5; ++i) {
        // The lowest pip goes out last, so the column drains from the top.
        bool on = lit >= 0 && (4 - i) < lit;
        Vector2 p{S / 2, screen.y + screen.h * (i + 0.5f) / 5};
        Color col = lit == 1 ? Hex(0xff4a3a) : lit == 2 ? Hex(0xffa030) : Hex(0x5aff7a);
        if (on) {
            c.Fill(Circle{p, 9}, Paint::Radial(p, 9, WithAlpha(col, 0.6f), WithAlpha(col, 0)));
            c.Fill(Circle{p, 5}, Paint::Radial({p.x - 1, p.y - 1}, 6, Lighter(col, 0.6f), col));
        } else {
            c.Fill(Circle{p, 4.5f}, Hex(0x2e4444));
        }
    }
    c.Fill(Intersect(Ellipse{{screen.x + screen.w * 0.3f, screen.y + 6}, screen.w * 0.3f, 5}, screen),
           Hex(0xffffff, 0.18f));
}

void PaintBullet(Canvas& c) {
    const float W = c.w(), H = c.h();
    c.Fill(Capsule{{H / 2, H / 2}, {W - H / 2, H / 2}, H * 0.5f},
           Paint::Radial({W * 0.6f, H / 2}, W * 0.5f, Hex(0xffb040, 0.6f), Hex(0xff6020, 0)));
    Capsule core{{H * 0.7f, H / 2}, {W - H * 0.6f, H / 2}, H * 0.28f};
    c.Fill(Grow(core, 2), Hex(0x8a2a00));
    c.Fill(core, Paint::Linear({H * 0.4f, 0}, {W, 0}, Hex(0xffa030), Hex(0xfff6c0)));
    c.Fill(Capsule{{H, H * 0.4f}, {W - H, H * 0.4f}, 1.5f}, Hex(0xffffff, 0.7f));
}

void PaintMuzzleFlash(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    c.Fill(Circle{m, S * 0.48f}, Paint::Radial(m, S * 0.48f, Hex(0xfff0a0, 0.9f), Hex(0xff8020, 0)));
    c.Fill(Star(m, S * 0.46f, S * 0.2f, 8, 0.2f), Hex(0xffb030, 0.9f));
    c.Fill(Star(m, S * 0.3f, S * 0.14f, 8), Hex(0xfff2b0));
    c.Fill(Circle{m, S * 0.12f}, Hex(0xffffff));
}

// The trap's colours: steel teeth on a purple bar, or candy land's peppermint teeth on chocolate.
struct SpikeLook {
    Color tooth, toothShade, face, bar, ink;
    bool striped;
};
constexpr SpikeLook kSteelSpikes{Hex(0xf0f4ff), Hex(0x9aa4c0), Hex(0x4a5070, 0.4f),
                                 Hex(0x8a5ac8), Hex(0x2a2e40), false};
constexpr SpikeLook kCandySpikes{Hex(0xffffff), Hex(0xffd0e0), Hex(0xc83060, 0.25f),
                                 Hex(0x8a4a2a), Hex(0x4a1020), true};

void PaintTrapSpike(Canvas& c, const SpikeLook& look) {
    const float W = c.w(), H = c.h();
    RoundRect bar{4, H * 0.64f, W - 8, H * 0.3f, 6};
    Polygon teeth = Spikes(8, W - 8, H * 0.7f, 5, 5);
    c.Shadow(teeth, {0, 3}, 4, Hex(0x101020, 0.3f));
    c.Fill(Grow(teeth, 2.5f), look.ink);
    c.Fill(teeth, Paint::Linear({0, 0}, {W / 10, 0}, look.tooth, look.toothShade));
    if (look.striped)
        for (int k = 0; k < 3; ++k) {
            float y0 = H * (0.18f + 0.17f * k);
            c.Fill(Intersect(teeth, Polygon{{{0, y0 + 6}, {W, y0 - 2}, {W, y0 + 4}, {0, y0 + 12}}}), Hex(0xf0305a));
        }
    // Shade the right face of every tooth.
    for (int i = 0; i < 5; ++i) {
        float x0 = 8 + (W - 16) * i / 5, x1 = 8 + (W - 16) * (i + 1) / 5;
        c.Fill(Polygon{{{(x0 + x1) / 2, 5}, {x1, H * 0.7f}, {(x0 + x1) / 2, H * 0.7f}}}, look.face);
    }
    Blob(c, bar, look.bar, {.outlinePx = 2.5f, .shadowAlpha = 0.2f, .gloss = 0.35f});
    for (int i = 0; i < 4; ++i)
        c.Fill(Circle{{W * (0.15f + 0.233f * i), bar.y + bar.h / 2}, 3}, look.striped ? Hex(0xff8fc0) : Hex(0xe8d8ff));
}

// The base shows three lamps; each fill image lights one lamp at the same place, so the fill
// sprites are laid exactly over the base.
Vector2 LampCentre(Canvas& c, int i) { return {c.w() * (0.28f + 0.22f * i), c.h() * 0.52f}; }

// `candy`: a pink gumdrop box with a peppermint band instead of the grey machine with its warning band.
void PaintSpikeBase(Canvas& c, bool candy) {
    const float W = c.w(), H = c.h();
    RoundRect body{4, 6, W - 8, H - 14, 12};
    Blob(c, body, candy ? Hex(0xff7fbf) : Hex(0x5a6078), {.outlinePx = 3, .gloss = 0.3f});
    RoundRect band{0, body.y, W, 8, 0};
    c.Fill(Intersect(band, body), candy ? Hex(0xffffff) : Hex(0xffd23f));
    for (int i = 0; i < 6; ++i) {
        float x = body.x + i * 22.f;
        c.Fill(Intersect(
                   Intersect(Polygon{{{x, body.y + 8}, {x + 10, body.y + 8}, {x + 18, body.y}, {x + 8, body.y}}}, band),
                   body),
               candy ? Hex(0xf0305a) : Hex(0x2a2430, 0.8f));
    }
    if (candy)
        for (int i = 0; i < 5; ++i)
            c.Fill(Circle{{W * (0.17f + 0.165f * i), H * (i % 2 ? 0.8f : 0.3f)}, 2.2f}, Hex(0xffffff, 0.7f));
    for (int i = 0; i < 3; ++i) {
        Vector2 p = LampCentre(c, i);
        c.Fill(Circle{p, 12}, candy ? Hex(0x4a1020) : Hex(0x22222e));
        c.Fill(Circle{p, 9}, Paint::Radial({p.x - 2, p.y - 2}, 10, Hex(0x585a6a), Hex(0x34343f)));
    }
}

void PaintSpikeFill(Canvas& c, int lamp) {
    Vector2 p = LampCentre(c, lamp);
    const Color col = lamp == 2 ? Hex(0xff3a3a) : Hex(0xffa02a);
    c.Fill(Circle{p, 18}, Paint::Radial(p, 18, WithAlpha(col, 0.7f), WithAlpha(col, 0)));
    c.Fill(Circle{p, 9}, Paint::Radial({p.x - 3, p.y - 3}, 11, Hex(0xfff4c0), col));
    c.Fill(Circle{{p.x - 3, p.y - 3}, 2.5f}, Hex(0xffffff));
}

void PaintThorns(Canvas& c) {
    const float W = c.w(), H = c.h();
    // Dark purple brambles with pale, red-tipped thorns: they read as danger on every world's ground.
    const Color vine = Hex(0x8a4aa0), ink = Hex(0x2a1030);
    for (int i = 0; i < 9; ++i) {
        float x = W * (0.08f + 0.105f * i), y = H * (0.5f + 0.16f * Hash01(i, 3));
        float lean = (Hash01(i, 5) - 0.5f) * 16;
        Polygon t{{{x - 7, y + 6}, {x + lean, y - H * 0.46f}, {x + 7, y + 6}}};
        c.Fill(Grow(t, 2), ink);
        c.Fill(t, Paint::Vertical(y - H * 0.46f, y, Hex(0xffffff), Hex(0xf0d8e4)));
        c.Fill(Intersect(t, RoundRect{0, y - H * 0.46f, W, H * 0.09f, 0}), Hex(0xe8304a));
    }
    for (int k = 0; k < 3; ++k) {
        float y = H * (0.62f + 0.11f * k);
        for (int i = 0; i < 8; ++i) {
            float x0 = 8 + (W - 16) * i / 8.f, x1 = 8 + (W - 16) * (i + 1) / 8.f;
            float y0 = y + std::sin(i * 1.7f + k) * 5, y1 = y + std::sin((i + 1) * 1.7f + k) * 5;
            c.Fill(Capsule{{x0 + 2, y0}, {x1 - 2, y1}, 6.5f}, ink);
            c.Fill(Capsule{{x0 + 2, y0}, {x1 - 2, y1}, 4.5f},
                   Paint::Vertical(y - 5, y + 5, Lighter(vine, 0.25f), Darker(vine, 0.1f)));
        }
    }
    // Small hooked barbs along the vines.
    for (int i = 0; i < 7; ++i) {
        Vector2 p{W * (0.12f + 0.125f * i), H * (0.64f + 0.11f * (i % 3))};
        Polygon barb{{{p.x - 3, p.y}, {p.x + 5, p.y - 8}, {p.x + 3, p.y}}};
        c.Fill(Grow(barb, 1.2f), ink);
        c.Fill(barb, Hex(0xfff4e8));
    }
}

// Paints `paint` into a layer as wide as `c` and `heightPx` high, then lays it over `c` from row `top`.
template <class F>
void Layer(Canvas& c, int top, int heightPx, F paint) {
    platform::Bitmap part;
    part.Resize(c.width(), heightPx);
    Canvas layer(part);
    paint(layer);
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < c.width(); ++x) {
            std::uint32_t p = part.pixels[static_cast<size_t>(y * c.width() + x)];
            float a = static_cast<float>(p >> 24) / 255.f;
            if (a <= 0) continue;
            Color col{static_cast<float>(p & 0xff) / 255.f, static_cast<float>((p >> 8) & 0xff) / 255.f,
                      static_cast<float>((p >> 16) & 0xff) / 255.f, a};
            c.Blend(x, top + y, col, 1);
        }
}

// The trap as a level shows it, for the boosts panel's "Disable Flames": the teeth rising out of the
// base, all three lamps lit.
void PaintTrapIcon(Canvas& c) {
    const int half = c.height() / 2;
    Layer(c, half / 6, half, [](Canvas& spike) { PaintTrapSpike(spike, kSteelSpikes); });
    Layer(c, half, half, [](Canvas& base) {
        PaintSpikeBase(base, false);
        for (int i = 0; i < 3; ++i) PaintSpikeFill(base, i);
    });
}

// A jelly bean: what the candy turret fires.
void PaintJellyBean(Canvas& c) {
    const float W = c.w(), H = c.h();
    c.Fill(Capsule{{H / 2, H / 2}, {W - H / 2, H / 2}, H * 0.5f},
           Paint::Radial({W * 0.6f, H / 2}, W * 0.5f, Hex(0xffd0f0, 0.55f), Hex(0xff60b0, 0)));
    Capsule bean{{H * 0.75f, H * 0.52f}, {W - H * 0.7f, H * 0.48f}, H * 0.3f};
    Blob(c, bean, Hex(0xff4fa0), {.outlinePx = 2, .shadow = false, .gloss = 0.6f});
    c.Fill(Circle{{W * 0.42f, H * 0.56f}, 1.6f}, Hex(0xffffff, 0.8f));
    c.Fill(Circle{{W * 0.6f, H * 0.46f}, 1.4f}, Hex(0xfff06a));
}

// A row of sharp spikes standing on a bed: spike i at x = W * (x0 + dx * i), its base at H * baseY,
// its tip between H * tipLow and H * (tipLow + tipSpan); outlined and shaded from tip to base in
// `ink`'s colours. `marks` paints each spike's own details.
struct SpikeRow {
    int count;
    float x0, dx, baseY, halfBase, leanPx, tipLow, tipSpan;
    std::uint32_t leanSeed, tipSeed;
};

struct SpikeInk {
    Color outline, tip, base;
};

struct Spike {
    const Polygon& shape;
    float x, y, lean, tip;

    // A glint up the left face: towards `leanShare` of the lean, `rise` of the way down from the tip.
    Capsule Glint(float leanShare, float rise, float radius) const {
        return Capsule{{x - 3, y - 4}, {x + lean * leanShare - 1, tip + (y - tip) * rise}, radius};
    }
};

template <class Marks>
void PaintSpikeRow(Canvas& c, const SpikeRow& row, const SpikeInk& ink, Marks marks) {
    const float W = c.w(), H = c.h();
    for (int i = 0; i < row.count; ++i) {
        float x = W * (row.x0 + row.dx * i), y = H * row.baseY;
        float lean = (Hash01(i, row.leanSeed) - 0.5f) * row.leanPx;
        float tip = H * (row.tipLow + row.tipSpan * Hash01(i, row.tipSeed));
        Polygon t{{{x - row.halfBase, y}, {x + lean, tip}, {x + row.halfBase, y}}};
        c.Fill(Grow(t, 2.2f), ink.outline);
        c.Fill(t, Paint::Vertical(tip, y, ink.tip, ink.base));
        marks(Spike{t, x, y, lean, tip});
    }
}

// Rock-candy spikes out of a fudge bed: striped, sharp and bright, so they read as danger on the
// pink ground.
void PaintCandyThorns(Canvas& c) {
    const float W = c.w(), H = c.h();
    RoundRect fudge{4, H * 0.62f, W - 8, H * 0.32f, H * 0.14f};
    const SpikeRow row{7, 0.1f, 0.133f, 0.72f, 9, 12, 0.04f, 0.1f, 15, 17};
    PaintSpikeRow(c, row, {Hex(0x3a1030), Hex(0xffffff), Hex(0xffd8ec)}, [&](const Spike& s) {
        // Two red candy stripes wrap each spike.
        for (int k = 0; k < 2; ++k) {
            float y0 = s.tip + (s.y - s.tip) * (0.3f + 0.32f * k);
            c.Fill(Intersect(s.shape, Polygon{{{0, y0 + 5}, {W, y0 - 1}, {W, y0 + 4}, {0, y0 + 10}}}), Hex(0xf0305a));
        }
        c.Fill(Intersect(s.shape, s.Glint(0.5f, 0.4f, 1.4f)), Hex(0xffffff, 0.8f));
    });
    Blob(c, fudge, Hex(0x7a3a22), {.outlinePx = 2.5f, .shadowAlpha = 0.25f, .gloss = 0.25f});
    const Color sprinkle[] = {Hex(0xfff06a), Hex(0x7ee8d0), Hex(0xffffff), Hex(0xff8fc0)};
    for (int i = 0; i < 9; ++i) {
        Vector2 a{W * (0.09f + 0.1f * i), fudge.y + fudge.h * (0.35f + 0.3f * Hash01(i, 19))};
        float ang = Hash01(i, 21) * 3;
        Vector2 d{std::cos(ang) * 3.5f, std::sin(ang) * 3.5f};
        c.Fill(Capsule{a - d, a + d, 1.6f}, sprinkle[i % 4]);
    }
}

// Icicle spikes out of a frozen bed: sharp, white-tipped, outlined in deep blue against the snow.
void PaintIceThorns(Canvas& c) {
    const float W = c.w(), H = c.h();
    RoundRect bed{4, H * 0.64f, W - 8, H * 0.3f, H * 0.14f};
    const SpikeRow row{8, 0.08f, 0.12f, 0.74f, 8, 14, 0.03f, 0.12f, 25, 27};
    PaintSpikeRow(c, row, {Hex(0x14305a), Hex(0xffffff), Hex(0x8fd0f8)}, [&](const Spike& s) {
        // The shaded right face and a glint on the left.
        c.Fill(Intersect(s.shape, Polygon{{{s.x + s.lean, s.tip}, {s.x + 8, s.y}, {s.x + s.lean * 0.3f, s.y}}}),
               Hex(0x4a90d0, 0.45f));
        c.Fill(Intersect(s.shape, s.Glint(0.6f, 0.35f, 1.3f)), Hex(0xffffff, 0.9f));
    });
    Blob(c, bed, Hex(0x3a6aa8), {.outlinePx = 2.5f, .shadowAlpha = 0.25f, .gloss = 0.35f});
    for (int i = 0; i < 7; ++i)
        c.Fill(Circle{{W * (0.12f + 0.125f * i), bed.y + bed.h * (0.35f + 0.3f * Hash01(i, 31))}, 2},
               Hex(0xe8f8ff, 0.8f));
}

} // namespace

void AddHazardSprites(SpriteList& list) {
    list.Add("laser_emitter", 96, 96, PaintLaserEmitter);
    list.Add("laser_beam", 64, 32, PaintLaserBeam);
    list.Add("turret_body", 128, 128, [](Canvas& c) { PaintTurret(c, -1, kMachineTurret); });
    list.Add("turret_body_w3", 128, 128, [](Canvas& c) { PaintTurret(c, -1, kCandyTurret); });
    for (int n = 5; n >= 1; --n) {
        list.Add("turret_" + std::to_string(n), 128, 128, [n](Canvas& c) { PaintTurret(c, n, kMachineTurret); });
        list.Add("turret_" + std::to_string(n) + "_w3", 128, 128, [n](Canvas& c) { PaintTurret(c, n, kCandyTurret); });
    }
    list.Add("bullet", 48, 24, PaintBullet);
    list.Add("bullet_w3", 48, 24, PaintJellyBean);
    list.Add("muzzle_flash", 64, 64, PaintMuzzleFlash);
    list.Add("trap_spike", 128, 64, [](Canvas& c) { PaintTrapSpike(c, kSteelSpikes); });
    list.Add("trap_spike_w3", 128, 64, [](Canvas& c) { PaintTrapSpike(c, kCandySpikes); });
    list.Add("spike_base", 128, 64, [](Canvas& c) { PaintSpikeBase(c, false); });
    list.Add("spike_base_w3", 128, 64, [](Canvas& c) { PaintSpikeBase(c, true); });
    for (int i = 0; i < 3; ++i)
        list.Add("spike_fill_" + std::to_string(i + 1), 128, 64, [i](Canvas& c) { PaintSpikeFill(c, i); });
    list.Add("thorns", 128, 48, PaintThorns);
    list.Add("thorns_w2", 128, 48, PaintIceThorns);
    list.Add("thorns_w3", 128, 48, PaintCandyThorns);
    list.Add("trap_icon", 128, 128, PaintTrapIcon);
}

} // namespace content::art
