// Interface pieces: nine-slice panels and buttons, round buttons, level buttons, the progress bar,
// the start-up emblem and the certificate frame. Nine-slice borders keep corners and outlines at
// their painted size however far a rect stretches the middle.
#include "content/art/character_art.h"
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

// The sprite list registers both panels with a 44 px border, and the rounded corners have to fit
// inside it. The outer curve ends at 6 + 30 = 36 px from the left and the inner one at 18 + 20 =
// 38. At the bottom the inner curve starts at H - 24 - 20 = H - 44, exactly on the border, so a
// larger radius there would be stretched with the middle.
void PaintPanel(Canvas& c, Color face, Color rim) {
    const float W = c.w(), H = c.h();
    RoundRect outer{6, 4, W - 12, H - 14, 30};
    c.Shadow(outer, {0, 5}, 8, Hex(0x1a1030, 0.35f));
    // Each outline is a grown copy of the shape painted underneath it. The shape then covers the
    // centre and leaves a ring, 3 px here, so the two fills can't be swapped.
    c.Fill(Grow(outer, 3), InkOf(rim));
    c.Fill(outer, Paint::Vertical(outer.y, outer.y + outer.h, Lighter(rim, 0.2f), rim));
    RoundRect inner{18, 16, W - 36, H - 40, 20};
    c.Fill(Grow(inner, 2), Darker(rim, 0.3f));
    c.Fill(inner, Paint::Vertical(inner.y, inner.y + inner.h, Lighter(face, 0.4f), face));
    c.Fill(Intersect(RoundRect{34, 8, W - 68, 5, 2.5f}, Grow(outer, -3)), Hex(0xffffff, 0.45f), 2);
}

// The raised look comes from two overlapping slabs. At H = 96 the darker lip spans y 10 to 90 and
// the face y 4 to 80, so 10 px of lip stay visible under the face as the button's thickness.
void PaintButton(Canvas& c, Color base) {
    const float W = c.w(), H = c.h();
    RoundRect lip{4, 10, W - 8, H - 16, 30};
    RoundRect face{4, 4, W - 8, H - 20, 28};
    c.Shadow(lip, {0, 3}, 5, Hex(0x1a1030, 0.35f));
    c.Fill(Grow(lip, 3), InkOf(base));
    c.Fill(lip, Darker(base, 0.3f));
    c.Fill(face, Paint::Vertical(face.y, face.y + face.h, Lighter(base, 0.3f), base));
    c.Fill(RoundRect{16, 9, W - 32, (H - 20) * 0.32f, 12}, Hex(0xffffff, 0.35f), 2);
}

// The same lip and face trick with circles. At S = 112 the lip's lowest point is y 107.2 and the
// face's is 101, which leaves a crescent of about 6 px. The 3 px outline reaches 110.2, so there
// is hardly any room left to grow the lip or move it down.
void PaintRoundButton(Canvas& c, Color base) {
    const float S = c.w();
    Circle lip{{S / 2, S / 2 + 3}, S * 0.43f};
    Circle face{{S / 2, S / 2 - 2}, S * 0.42f};
    c.Shadow(lip, {0, 3}, 5, Hex(0x1a1030, 0.35f));
    c.Fill(Grow(lip, 3), InkOf(base));
    c.Fill(lip, Darker(base, 0.3f));
    c.Fill(face, Paint::Vertical(face.c.y - face.r, face.c.y + face.r, Lighter(base, 0.3f), base));
    c.Fill(Intersect(Ellipse{{S / 2, S * 0.26f}, S * 0.28f, S * 0.12f}, face), Hex(0xffffff, 0.35f), 2);
}

// State 0 is locked, 1 is unlocked and 2 is completed. Any other value would get the green base of
// a finished level but no stars, because the stars test for exactly 2.
void PaintLevelButton(Canvas& c, int state) {
    const float S = c.w();
    const Color base = state == 0 ? Hex(0x9a94b0) : state == 1 ? Hex(0x3fa8ff) : Hex(0x4ed35a);
    RoundRect lip{8, 12, S - 16, S - 18, 26};
    RoundRect face{8, 6, S - 16, S - 22, 24};
    c.Shadow(lip, {0, 3}, 5, Hex(0x1a1030, 0.35f));
    c.Fill(Grow(lip, 3), InkOf(base));
    c.Fill(lip, Darker(base, 0.3f));
    c.Fill(face, Paint::Vertical(face.y, face.y + face.h, Lighter(base, 0.3f), base));
    c.Fill(RoundRect{20, 11, S - 40, S * 0.2f, 12}, Hex(0xffffff, 0.3f), 2);
    if (state == 0) {
        // A small padlock: the number is left off.
        const float m = S / 2;
        // The shackle is a ring cut off just below its centre: the ring is centred at 0.44 S and
        // the rectangle keeps what lies above 0.46 S, leaving an arch.
        auto loop = Intersect(Subtract(Circle{{m, S * 0.44f}, S * 0.15f}, Circle{{m, S * 0.44f}, S * 0.09f}),
                              RoundRect{0, 0, S, S * 0.46f, 0});
        // The two legs carry the arch's ends downwards. Their width of 0.06 S equals the ring's
        // wall, 0.15 S - 0.09 S, and they sit at the same distance from the middle, so changing
        // the ring's radii means changing the legs too.
        Blob(c,
             Union(loop, Union(RoundRect{m - S * 0.15f, S * 0.42f, S * 0.06f, S * 0.06f, 0},
                               RoundRect{m + S * 0.09f, S * 0.42f, S * 0.06f, S * 0.06f, 0})),
             Hex(0xe0e0ec), {.outlinePx = 2.5f, .shadow = false, .gloss = 0});
        // Painted after the shackle so that the body, which starts at 0.46 S, hides the leg ends
        // at 0.48 S.
        Blob(c, RoundRect{m - S * 0.2f, S * 0.46f, S * 0.4f, S * 0.26f, 6}, Hex(0xffc93c),
             {.outlinePx = 2.5f, .gloss = 0.4f});
        c.Fill(Circle{{m, S * 0.57f}, S * 0.04f}, Hex(0x5a3010));
    } else if (state == 2) {
        // Three stars along the bottom edge mark a finished level.
        for (int i = -1; i <= 1; ++i) {
            // The middle star sits 4 px higher, which bows the row: at S = 128 the centres are at
            // y 102.4, 98.4 and 102.4, spaced about 28 px apart.
            Vector2 p{S / 2 + i * S * 0.22f, S * 0.8f - (i == 0 ? 4.f : 0.f)};
            Blob(c, Grow(Star(p, S * 0.1f, S * 0.045f, 5), 1.5f), Hex(0xffd23f),
                 {.outlinePx = 2.5f, .shadowAlpha = 0.3f, .gloss = 0.4f});
        }
    }
}

// The trough is inset 4 px and the fill 8 px on bitmaps of the same size, so when both are drawn
// over one rect a 4 px dark margin remains around the fill.
void PaintProgressBack(Canvas& c) {
    const float W = c.w(), H = c.h();
    RoundRect r{4, 4, W - 8, H - 8, (H - 8) / 2};
    c.Fill(Grow(r, 3), Hex(0x2a1838, 0.9f));
    c.Fill(r, Paint::Vertical(r.y, r.y + r.h, Hex(0x3a2a4a), Hex(0x5a4a6a)));
    c.Fill(RoundRect{r.x + 4, r.y + 3, r.w - 8, 5, 3}, Hex(0x000000, 0.25f), 2);
}

void PaintProgressFill(Canvas& c) {
    const float W = c.w(), H = c.h();
    RoundRect r{8, 8, W - 16, H - 16, (H - 16) / 2};
    c.Fill(r, Paint::Vertical(r.y, r.y + r.h, Hex(0xa8f060), Hex(0x3fb030)));
    // Diagonal candy stripes.
    for (int i = -2; i < 20; ++i) {
        // Each stripe is 8 px wide in an 18 px pitch and leans right by the bar's height, which
        // makes it 45 degrees. Starting at -2 covers the left end: that stripe's foot is at x -28,
        // but its top reaches x 4 to 12, inside the bar that begins at 8. The last few stripes
        // fall beyond the right end, and the intersection drops them.
        float x = r.x + i * 18.f;
        c.Fill(Intersect(Polygon{{{x, r.y + r.h}, {x + 8, r.y + r.h}, {x + 8 + r.h, r.y}, {x + r.h, r.y}}}, r),
               Hex(0xffffff, 0.18f));
    }
    c.Fill(RoundRect{r.x + 6, r.y + 3, r.w - 12, r.h * 0.3f, r.h * 0.15f}, Hex(0xffffff, 0.45f), 2);
}

// The start-up badge: the character in a sunburst roundel with a ribbon underneath, where the
// text renderer writes the game's name.
void PaintEmblem(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S * 0.44f};
    for (int i = 0; i < 16; ++i) {
        // The angle runs clockwise from straight up, hence sine for x and minus cosine for y. Rays
        // are 22.5 degrees apart and 0.2 radians (about 11.5 degrees) wide, so the gaps are nearly
        // as wide as the rays. Even rays are long and pale, odd ones short and golden.
        float a = 2 * platform::kPi * i / 16;
        Polygon ray{{{m.x, m.y},
                     {m.x + std::sin(a - 0.1f) * S * (i % 2 ? 0.42f : 0.48f),
                      m.y - std::cos(a - 0.1f) * S * (i % 2 ? 0.42f : 0.48f)},
                     {m.x + std::sin(a + 0.1f) * S * (i % 2 ? 0.42f : 0.48f),
                      m.y - std::cos(a + 0.1f) * S * (i % 2 ? 0.42f : 0.48f)}}};
        c.Fill(ray, i % 2 ? Hex(0xffd23f, 0.95f) : Hex(0xfff0a0, 0.95f), 2);
    }
    Circle badge{m, S * 0.34f};
    // The badge must follow the rays because it hides the point where they meet. At S = 512 its
    // outlined edge lies 182 px from the centre, leaving about 64 px of the long rays and 33 px of
    // the short ones in view.
    Blob(c, badge, Hex(0x4fb4ff),
         {.outlinePx = 8, .shadowAlpha = 0.35f, .shadowDropPx = 8, .shadowBlurPx = 12, .gloss = 0});
    c.Stroke(Circle{m, S * 0.3f}, 6, Hex(0xffffff, 0.7f));
    c.Fill(Circle{m, S * 0.27f}, Paint::Radial({m.x, m.y - S * 0.1f}, S * 0.3f, Hex(0xfff6c0), Hex(0xffd060)));
    // The mascot, painted through the same code as the game's character.
    platform::Bitmap mascot;
    mascot.Resize(static_cast<int>(S * 0.5f), static_cast<int>(S * 0.5f));
    Canvas mc(mascot);
    PaintCharacter(mc, 1, false);
    // Taking 0.55 of the height instead of half lifts the mascot a little above the badge's
    // centre: at S = 512 the 256 px bitmap starts at x 128, y 84.
    const int ox = static_cast<int>(m.x - mascot.width / 2.f), oy = static_cast<int>(m.y - mascot.height * 0.55f);
    for (int y = 0; y < mascot.height; ++y)
        for (int x = 0; x < mascot.width; ++x) {
            // Pixels hold red in the lowest byte and alpha in the highest. Fully transparent ones
            // are skipped, so the badge stays as painted around the figure.
            std::uint32_t p = mascot.pixels[static_cast<size_t>(y) * mascot.width + x];
            if (p >> 24) c.Blend(ox + x, oy + y, Color::Rgb(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff, p >> 24), 1);
        }
    // This shine comes after the mascot so that it lies over the figure like glass.
    c.Fill(Intersect(Ellipse{{m.x - S * 0.08f, m.y - S * 0.2f}, S * 0.18f, S * 0.07f}, badge), Hex(0xffffff, 0.35f), 3);
    // Ribbon.
    for (int side : {-1, 1}) {
        float x = m.x + side * S * 0.38f;
        // Multiplying by side mirrors the tail. It reaches 0.48 S from the middle while the band
        // painted later ends at 0.4 S, so 0.08 S of tail sticks out at each end, with the notch in
        // its outer edge.
        Polygon tail{{{x - side * S * 0.1f, S * 0.74f},
                      {x + side * S * 0.1f, S * 0.74f},
                      {x + side * S * 0.04f, S * 0.83f},
                      {x + side * S * 0.1f, S * 0.92f},
                      {x - side * S * 0.1f, S * 0.92f}}};
        Blob(c, tail, Hex(0xd0304a), {.outlinePx = 5, .gloss = 0});
    }
    RoundRect band{S * 0.1f, S * 0.7f, S * 0.8f, S * 0.16f, 14};
    Blob(c, band, Hex(0xff4a6a), {.outlinePx = 6, .shadowAlpha = 0.3f, .gloss = 0.35f});
}

// The corner art has to stay inside the 96 px border given at registration. The medals reach 40 +
// 30 + 4 = 74 px from the left and H - 88 at the bottom, and the inner line's curve ends at about
// 78 px.
void PaintCertificate(Canvas& c) {
    const float W = c.w(), H = c.h();
    const Color gold = Hex(0xffc93c);
    RoundRect outer{10, 10, W - 20, H - 24, 40};
    c.Shadow(outer, {0, 6}, 8, Hex(0x1a1030, 0.35f));
    c.Fill(Grow(outer, 4), InkOf(gold));
    c.Fill(outer, Paint::Linear({0, 0}, {W, H}, Lighter(gold, 0.3f), Darker(gold, 0.1f)));
    RoundRect paper{48, 48, W - 96, H - 100, 24};
    c.Fill(Grow(paper, 4), Darker(gold, 0.45f));
    c.Fill(paper, Paint::Radial({W / 2, H / 2}, W * 0.6f, Hex(0xfffbee), Hex(0xf4e4c0)));
    c.Stroke(RoundRect{paper.x + 16, paper.y + 16, paper.w - 32, paper.h - 32, 14}, 3, Hex(0xd8a040, 0.7f));
    // Corner ornaments: a star inside a round medal at each corner.
    for (float x : {40.f, W - 40})
        for (float y : {40.f, H - 54}) {
            Blob(c, Circle{{x, y}, 30}, Hex(0xff4a6a), {.outlinePx = 4, .gloss = 0.4f});
            c.Fill(Star({x, y}, 18, 8, 5), Hex(0xfff0b0));
        }
    // Nothing sits in the middle bands: nine-slicing stretches them.
}

// A red ribbon for a title, its folded tails tucked behind both ends.
void PaintRibbon(Canvas& c) {
    const float W = c.w(), H = c.h();
    const Color red = Hex(0xe8405a);
    for (int side : {-1, 1}) {
        // x0 is the tail's free end and x1 the end hidden by the band. The last polygon point,
        // shifted by W * 0.05 towards the middle, cuts the swallowtail notch.
        float x0 = side < 0 ? 6 : W - 6, x1 = side < 0 ? W * 0.16f : W * 0.84f;
        Polygon tail{
            {{x0, H * 0.34f}, {x1, H * 0.34f}, {x1, H * 0.9f}, {x0, H * 0.9f}, {x0 - side * W * 0.05f, H * 0.62f}}};
        Blob(c, tail, Darker(red, 0.15f), {.outlinePx = 3, .gloss = 0});
        // The fold meets the band exactly: its upper corner is at 0.72 H, the band's lower edge,
        // and its outer corner at 0.16 W - 0.06 W = 0.1 W, the band's left end. Moving the band
        // means moving the fold.
        Polygon fold{{{x1, H * 0.72f}, {x1 + side * W * 0.06f, H * 0.9f}, {x1, H * 0.9f}}};
        c.Fill(fold, InkOf(red));
    }
    RoundRect band{W * 0.1f, H * 0.1f, W * 0.8f, H * 0.62f, 10};
    Blob(c, band, red, {.outlinePx = 3.5f, .gloss = 0.3f});
    c.Stroke(Grow(band, -8), 2, Hex(0xffd8a0, 0.8f));
}

// A gold rosette with two ribbon tails and a star: the seal at the foot of the certificate.
void PaintSeal(Canvas& c) {
    const float W = c.w(), H = c.h();
    // The centre uses W for both axes, so the rosette fills a square at the top and the extra
    // height belongs to the tails. On the 192 x 224 bitmap the outlined rosette ends near y 188,
    // above the tails' notches at y 194.
    const Vector2 m{W / 2, W / 2};
    for (int side : {-1, 1}) {
        Polygon tail{{{m.x + side * W * 0.06f, m.y},
                      {m.x + side * W * 0.34f, H - 8},
                      {m.x + side * W * 0.2f, H - 30},
                      {m.x + side * W * 0.08f, H - 12},
                      {m.x - side * W * 0.1f, m.y}}};
        Blob(c, tail, Hex(0xe8405a), {.outlinePx = 3, .gloss = 0.2f});
    }
    Blob(c, Star(m, W * 0.46f, W * 0.38f, 18), Hex(0xffc93c), {.outlinePx = 3.5f, .gloss = 0.2f});
    Blob(c, Circle{m, W * 0.3f}, Hex(0xffd85a), {.outlinePx = 3, .shadowAlpha = 0.3f, .gloss = 0.45f});
    c.Stroke(Circle{m, W * 0.25f}, 2.5f, Hex(0xb07a10, 0.8f));
    c.Fill(Grow(Star(m, W * 0.18f, W * 0.08f, 5), 2.5f), Hex(0xb07a10));
    c.Fill(Star(m, W * 0.18f, W * 0.08f, 5),
           Paint::Vertical(m.y - W * 0.18f, m.y + W * 0.18f, Hex(0xfff4c0), Hex(0xffb020)));
}

} // namespace

void AddUiSprites(SpriteList& list) {
    list.AddPanel("panel", 128, 128, 44, [](Canvas& c) { PaintPanel(c, Hex(0xfff4dc), Hex(0x8a5ae0)); });
    list.AddPanel("panel_blue", 128, 128, 44, [](Canvas& c) { PaintPanel(c, Hex(0xe4f4ff), Hex(0x3f8ae0)); });
    const struct {
        const char* name;
        Color colour;
    } buttons[] = {
        {"green", Hex(0x4ed35a)}, {"blue", Hex(0x3fa8ff)}, {"red", Hex(0xff4a5a)}, {"yellow", Hex(0xffc12a)}};
    for (const auto& b : buttons) {
        // Captured by value, so the painter does not refer to the buttons array, which is gone
        // once this function returns.
        Color col = b.colour;
        list.AddPanel(std::string("button_") + b.name, 192, 96, 40, [col](Canvas& c) { PaintButton(c, col); });
    }
    SpriteList::Options ui;
    ui.ppu = kUiPpu;
    for (const auto& b : buttons) {
        Color col = b.colour;
        list.Add(std::string("button_round_") + b.name, 112, 112, ui, [col](Canvas& c) { PaintRoundButton(c, col); });
    }
    list.Add("level_locked", 128, 128, ui, [](Canvas& c) { PaintLevelButton(c, 0); });
    list.Add("level_unlocked", 128, 128, ui, [](Canvas& c) { PaintLevelButton(c, 1); });
    list.Add("level_completed", 128, 128, ui, [](Canvas& c) { PaintLevelButton(c, 2); });
    list.AddPanel("hud_pill", 128, 64, 28, [](Canvas& c) {
        // Dark glass behind HUD counters, readable over any backdrop.
        RoundRect r{4, 4, c.w() - 8, c.h() - 8, (c.h() - 8) / 2};
        c.Fill(Grow(r, 2.5f), Hex(0xffffff, 0.5f));
        c.Fill(r, Paint::Vertical(r.y, r.y + r.h, Hex(0x2a1838, 0.62f), Hex(0x1a1028, 0.72f)));
        c.Fill(Intersect(RoundRect{r.x + 10, r.y + 4, r.w - 20, r.h * 0.3f, r.h * 0.15f}, r), Hex(0xffffff, 0.12f), 2);
    });
    list.AddPanel("progress_back", 256, 48, 22, PaintProgressBack);
    list.AddPanel("progress_fill", 256, 48, 22, PaintProgressFill);
    list.Add("logo_emblem", 512, 512, ui, PaintEmblem);
    list.AddPanel("certificate_frame", 512, 384, 96, PaintCertificate);
    list.Add("ribbon_banner", 512, 128, ui, PaintRibbon);
    list.Add("certificate_seal", 192, 224, ui, PaintSeal);
}

} // namespace content::art
