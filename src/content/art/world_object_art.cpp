// Things the character bounces on: crates, panels, the chest, platforms, pads and boosters.
#include "content/art/palette.h"
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

// The mark changes more than a symbol: Arrows also removes the diagonal brace, and Cracked cuts a
// piece out of the finished bitmap.
enum class CrateMark { Plain, Arrows, Cracked, Falling };

// The gradient's centre is shifted up and left to match the top-left light on the other shapes,
// and the dark disc beneath shows as a 1 px rim.
void Nail(Canvas& c, Vector2 p, float r) {
    c.Fill(Circle{p, r + 1}, Hex(0x3a2a30, 0.8f));
    c.Fill(Circle{p, r}, Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.3f, Hex(0xf4f0ff), Hex(0x8a8aa0)));
}

// Cracks running down a block and a chipped top corner: it breaks when bounced on.
void PaintCracks(Canvas& c, Color ink, float inset) {
    // Both axes are scaled by the width, so this expects a square bitmap. The inset is the gap
    // between the block and the bitmap's edge, 4 px for the callers here.
    const float S = c.w();
    Vector2 crack[] = {{S * 0.3f, S * 0.06f},  {S * 0.38f, S * 0.28f}, {S * 0.3f, S * 0.42f},
                       {S * 0.46f, S * 0.58f}, {S * 0.4f, S * 0.76f},  {S * 0.52f, S * 0.94f}};
    // Six points make five segments, so the bound must follow the array's length. The capsules'
    // round ends close the kinks where segments meet.
    for (int i = 0; i + 1 < 6; ++i) c.Fill(Capsule{crack[i], crack[i + 1], 2.2f}, ink);
    // The side branches start at points of the main crack and get thinner, from 2.2 to 1.8 to 1.5,
    // so they read as splitting off from it.
    c.Fill(Capsule{crack[3], {S * 0.7f, S * 0.5f}, 1.8f}, ink);
    c.Fill(Capsule{{S * 0.7f, S * 0.5f}, {S * 0.9f, S * 0.56f}, 1.5f}, ink);
    c.Fill(Capsule{crack[1], {S * 0.14f, S * 0.34f}, 1.5f}, ink);
    c.Fill(Capsule{{S * 0.6f, S * 0.08f}, {S * 0.66f, S * 0.24f}, 1.5f}, ink);
    // Removes the top right corner. At S = 128 with inset 4 the triangle is (98.4, 0), (130, 0),
    // (130, 27), running past the bitmap so no sliver remains at the edge. Whatever is painted
    // afterwards would fill the hole again, so callers draw the cracks last.
    c.Erase(Polygon{{{S - inset - S * 0.2f, inset - 4}, {S + 2, inset - 4}, {S + 2, inset + S * 0.18f}}});
}

// A crate filling the whole bitmap: a frame of boards around a panel with a diagonal brace.
void PaintCrate(Canvas& c, Color wood, Color woodDark, CrateMark mark, std::uint32_t seed) {
    // All sizes derive from the width, so the bitmap must be square. At S = 128 the frame boards
    // are about 20.5 px wide and the recessed panel is about 79 x 77 px. The body is 2 px shorter
    // than it is wide, leaving a little more room at the bottom.
    const float S = c.w(), o = 4, frame = S * 0.16f;
    RoundRect outer{o, o, S - 2 * o, S - 2 * o - 2, S * 0.08f};
    c.Fill(Grow(outer, 2), Darker(woodDark, 0.35f));
    c.Fill(outer, Paint::Vertical(o, S - o, Lighter(wood, 0.18f), Darker(wood, 0.12f)));
    // Grain goes onto each layer right after its fill, before the next layer covers it. The seed
    // is offset by 9 for the panel and 3 for the brace, so the three layers do not share one
    // pattern.
    c.Grain(outer, S * 0.45f, S * 0.05f, 0.12f, seed);
    RoundRect inner{o + frame, o + frame, S - 2 * (o + frame), S - 2 * (o + frame) - 2, S * 0.03f};
    c.Fill(Grow(inner, 2), Darker(woodDark, 0.2f));
    c.Fill(inner, Paint::Vertical(inner.y, inner.y + inner.h, Darker(wood, 0.2f), Darker(wood, 0.32f)));
    c.Grain(inner, S * 0.3f, S * 0.04f, 0.1f, seed + 9);
    // Planks inside the panel.
    for (int i = 1; i < 3; ++i) {
        float y = inner.y + inner.h * i / 3;
        // Two dark lines at a third and two thirds of the height divide the panel into three
        // planks.
        c.Fill(Capsule{{inner.x + 2, y}, {inner.x + inner.w - 2, y}, 1.2f}, Hex(0x2a1410, 0.35f));
    }
    if (mark != CrateMark::Arrows) {
        // The brace runs from the bottom left to the top right. Each end is cut by 0.06 S along
        // both sides of the panel's corner, which gives the beam its width and keeps it
        // parallel-sided only while the panel is nearly square.
        Polygon brace{{{inner.x, inner.y + inner.h - S * 0.06f},
                       {inner.x + inner.w - S * 0.06f, inner.y},
                       {inner.x + inner.w, inner.y + S * 0.06f},
                       {inner.x + S * 0.06f, inner.y + inner.h}}};
        Inked(c, brace, Paint::Vertical(inner.y, inner.y + inner.h, Lighter(wood, 0.1f), Darker(wood, 0.08f)),
              Darker(woodDark, 0.2f), 2);
        c.Grain(brace, S * 0.3f, S * 0.3f, 0.1f, seed + 3);
    }
    // Light on the top board, shade on the bottom one.
    c.Fill(RoundRect{o + 5, o + 3, S - 2 * o - 10, 4, 2}, Hex(0xffffff, 0.35f), 2);
    c.Fill(RoundRect{o + 5, S - o - frame * 0.45f, S - 2 * o - 10, frame * 0.3f, 3}, Hex(0x000000, 0.1f), 3);
    // The bottom nails sit 1 px higher because the body is 2 px shorter than its width, which
    // keeps them centred on the lower board.
    for (float x : {o + frame * 0.5f, S - o - frame * 0.5f})
        for (float y : {o + frame * 0.5f, S - o - frame * 0.5f - 1}) Nail(c, {x, y}, S * 0.025f);

    if (mark == CrateMark::Arrows) {
        // A double arrow: this crate slides sideways.
        Vector2 m{S / 2, S / 2};
        // The points go clockwise from the left tip. The heads are 0.14 S high on either side of
        // the axis and the shaft 0.06 S. At S = 128 the whole arrow with its growth and outline is
        // about 75 px wide, just inside the 79 px panel.
        Polygon arrow{{{m.x - S * 0.26f, m.y},
                       {m.x - S * 0.1f, m.y - S * 0.14f},
                       {m.x - S * 0.1f, m.y - S * 0.06f},
                       {m.x + S * 0.1f, m.y - S * 0.06f},
                       {m.x + S * 0.1f, m.y - S * 0.14f},
                       {m.x + S * 0.26f, m.y},
                       {m.x + S * 0.1f, m.y + S * 0.14f},
                       {m.x + S * 0.1f, m.y + S * 0.06f},
                       {m.x - S * 0.1f, m.y + S * 0.06f},
                       {m.x - S * 0.1f, m.y + S * 0.14f}}};
        Blob(c, Grow(arrow, 1.5f), Hex(0x4fc3ff), {.outlinePx = 2.5f, .shadowAlpha = 0.3f, .gloss = 0.3f});
    } else if (mark == CrateMark::Cracked) {
        PaintCracks(c, Hex(0x2a140c, 0.85f), o);
    } else if (mark == CrateMark::Falling) {
        // Warning stripes across the top board and a down arrow: it drops once stood on.
        RoundRect band{o, o, S - 2 * o, frame, S * 0.08f};
        // The stripes are 0.07 S wide in a 0.14 S pitch, so dark and wood alternate evenly, and
        // they lean by the board's height, which is 45 degrees. The loop runs beyond both ends on
        // purpose of full coverage, and the intersection with the band trims the surplus.
        for (int i = -2; i < 10; ++i) {
            float x = o + i * S * 0.14f;
            Polygon stripe{{{x, o + frame}, {x + S * 0.07f, o + frame}, {x + S * 0.07f + frame, o}, {x + frame, o}}};
            c.Fill(Intersect(stripe, band), Hex(0x2a2430, 0.75f));
        }
        Vector2 m{S / 2, S * 0.56f};
        Polygon arrow{{{m.x - S * 0.08f, m.y - S * 0.2f},
                       {m.x + S * 0.08f, m.y - S * 0.2f},
                       {m.x + S * 0.08f, m.y},
                       {m.x + S * 0.18f, m.y},
                       {m.x, m.y + S * 0.2f},
                       {m.x - S * 0.18f, m.y},
                       {m.x - S * 0.08f, m.y}}};
        Blob(c, arrow, Hex(0xffc83a), {.outlinePx = 2.5f, .shadowAlpha = 0.3f, .gloss = 0.35f});
    }
}

// World toppings on crates: snow caps in the ice world, icing with sprinkles in the candy world.
void PaintCrateTopping(Canvas& c, int world) {
    // World 1 has a bare crate, so the painter can call this for any of the three worlds.
    if (world == 1) return;
    const WorldPalette& p = Palette(world);
    const float S = c.w();
    CircleSet cap;
    for (int i = 0; i < 7; ++i) {
        float x = S * (0.08f + 0.14f * i);
        cap.circles.push_back({{x, S * 0.1f}, S * (0.06f + 0.025f * Hash01(i, world))});
        // Circles 1 and 4 get a smaller one below and slightly to the right, which makes two
        // longer drips at about 0.25 S and 0.67 S across.
        if (i % 3 == 1) cap.circles.push_back({{x + S * 0.03f, S * 0.16f}, S * 0.045f});
    }
    // Kept inside the crate's rounded outline so the snow never pokes past the sprite's edge.
    auto shape =
        Intersect(Union(cap, RoundRect{4, 4, S - 8, S * 0.1f, S * 0.08f}), RoundRect{3, 3, S - 6, S, S * 0.08f});
    // The clip starts 3 px from the edge because the outline is added outside the clipped shape: 3
    // - 2 = 1 px is left at the sides. A thicker outline needs a larger inset.
    Blob(c, shape, p.topping, {.outlinePx = 2, .shadowAlpha = 0.25f, .shadowDropPx = 2, .gloss = 0.5f});
    if (world == 3)
        for (int i = 0; i < 9; ++i) {
            Vector2 a{S * (0.1f + 0.09f * i), S * (0.06f + 0.06f * Hash01(i, 7))};
            float ang = Hash01(i, 11) * 3;
            // This is half the sprinkle's length along its angle. The capsule runs from a - d to a
            // + d, so at S = 128 it is 6.4 px long plus its round ends.
            Vector2 d{std::cos(ang) * S * 0.025f, std::sin(ang) * S * 0.025f};
            const Color sprinkle[] = {Hex(0xfff06a), Hex(0x7ee8d0), Hex(0xffffff), Hex(0x9b6bff)};
            c.Fill(Capsule{a - d, a + d, S * 0.012f}, sprinkle[i % 4]);
        }
}

// A jelly slab that breaks: glossy, slightly translucent, with shine streaks.
void PaintPanel(Canvas& c, Color base) {
    // A breakable slab on a 128 x 48 bitmap. The body stops 6 px above the bottom, while the other
    // sides have 4 px, which leaves space for the outline and the shadow dropping below.
    const float W = c.w(), H = c.h();
    RoundRect r{4, 4, W - 8, H - 10, H * 0.3f};
    Blob(c, r, base, {.outlinePx = 3, .shadowAlpha = 0.25f, .gloss = 0.0f});
    c.Fill(RoundRect{r.x + 6, r.y + 4, r.w - 12, r.h * 0.32f, r.h * 0.16f}, Hex(0xffffff, 0.45f), 2);
    for (int i = 0; i < 3; ++i) {
        float x = W * (0.2f + 0.28f * i);
        // The streaks lean 16 px to the right from bottom to top. The third starts at x 97.3 and
        // would reach 123.3 at the top, so clipping to 3 px inside the slab, x 121, keeps it off
        // the rim.
        c.Fill(Intersect(Polygon{{{x, r.y + r.h}, {x + 10, r.y + r.h}, {x + 26, r.y}, {x + 16, r.y}}}, Grow(r, -3)),
               Hex(0xffffff, 0.18f));
    }
    for (int i = 0; i < 4; ++i) c.Fill(Circle{{W * (0.12f + 0.25f * i), r.y + r.h * 0.7f}, 2.5f}, Hex(0xffffff, 0.5f));
}

// These two colours are shared by the closed chest and the separate lid, base and plank sprites,
// so the pieces match the whole when one is swapped for the others.
constexpr Color kChestWood = Hex(0xc0703a);
constexpr Color kGold = Hex(0xffc93c);

// The caller chooses where the body starts, and it runs down to 6 px above the bitmap's bottom.
// This lets one routine draw both the lower part of the full chest and the separate base.
void PaintChestBase(Canvas& c, float top) {
    const float W = c.w(), H = c.h();
    RoundRect base{6, top, W - 12, H - top - 6, 8};
    Blob(c, base, kChestWood, {.outlinePx = 3, .gloss = 0});
    c.Grain(base, W * 0.4f, 6, 0.12f, 21);
    // The gold bands start at x 20 and W - 32, the same as on the lid, where the numbers differ
    // only because the lid is 2 px wider on each side. Change both places together or the bands
    // will break at the seam.
    for (float x : {base.x + 14, base.x + base.w - 26})
        Inked(c, RoundRect{x, base.y, 12, base.h, 2},
              Paint::Vertical(base.y, base.y + base.h, Lighter(kGold, 0.2f), Darker(kGold, 0.2f)), InkOf(kGold), 2);
}

void PaintChestLid(Canvas& c, float bottom) {
    const float W = c.w();
    RoundRect lid{4, 4, W - 8, bottom - 4, 18};
    Blob(c, Intersect(lid, RoundRect{0, 0, W, bottom, 0}), Lighter(kChestWood, 0.08f), {.outlinePx = 3, .gloss = 0.3f});
    for (float x : {lid.x + 16, lid.x + lid.w - 28})
        c.Fill(Intersect(RoundRect{x, 4, 12, bottom - 4, 2}, lid),
               Paint::Vertical(4, bottom, Lighter(kGold, 0.25f), Darker(kGold, 0.1f)));
    // A dark strip over the lid's last 6 px marks the seam, and it is painted after the bands so
    // that it crosses them.
    c.Fill(RoundRect{6, bottom - 6, W - 12, 6, 2}, InkOf(kChestWood));
}

void PaintChest(Canvas& c) {
    const float W = c.w(), H = c.h();
    // The base goes first and the lid overlaps it: at H = 112 the base starts at y 47 and the lid
    // ends at y 51.5, so no gap opens between them. The lock plate, y 40 to 74, then spans the
    // seam and has to be painted after both.
    PaintChestBase(c, H * 0.42f);
    PaintChestLid(c, H * 0.46f);
    // Lock plate with a keyhole: the key opens it.
    RoundRect plate{W / 2 - 15, H * 0.36f, 30, 34, 7};
    Blob(c, plate, kGold, {.outlinePx = 2.5f, .shadowAlpha = 0.3f, .gloss = 0.4f});
    c.Fill(Circle{{W / 2, H * 0.36f + 13}, 5}, Hex(0x3a2010));
    // The slot widens from 6 to 10 px and begins 1 px below the circle's centre, so the two shapes
    // merge into one keyhole.
    c.Fill(Polygon{{{W / 2 - 3, H * 0.36f + 14},
                    {W / 2 + 3, H * 0.36f + 14},
                    {W / 2 + 5, H * 0.36f + 27},
                    {W / 2 - 5, H * 0.36f + 27}}},
           Hex(0x3a2010));
}

// A floating platform's colours: its body, the two colours of the striped top, and the nails.
struct PlatformLook {
    // The sprite list fills these fields by position, so reordering the colours would swap them
    // without a compile error.
    Color body, top, topDark, stripe;
    bool nails;
};

void PaintPlatform(Canvas& c, const PlatformLook& look) {
    const float W = c.w(), H = c.h();
    RoundRect r{4, 4, W - 8, H - 12, H * 0.3f};
    Blob(c, r, look.body, {.outlinePx = 3, .gloss = 0});
    RoundRect top{r.x, r.y, r.w, r.h * 0.42f, H * 0.2f};
    // The striped top takes 42% of the body's height and is clipped to the body, so it follows the
    // rounded upper corners.
    c.Fill(Intersect(top, r), Paint::Vertical(r.y, r.y + r.h * 0.42f, look.top, look.topDark));
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7.5 instead of 7 leaves room for the stripes' lean. On the 256 px bitmap the
        // step is 30.4, so the last stripe starts at x 226.8 and its top ends at 248.8, within the
        // body's edge at 252.
        float x = r.x + 10 + i * (r.w - 20) / 7.5f;
        c.Fill(Intersect(Polygon{{{x, r.y + r.h * 0.42f}, {x + 12, r.y + r.h * 0.42f}, {x + 22, r.y}, {x + 10, r.y}}},
                         top),
               look.stripe);
    }
    // Drawn after the stripes so that the dark line covers their feet and separates the top from
    // the body.
    c.Fill(Capsule{{r.x + 6, r.y + r.h * 0.42f}, {r.x + r.w - 6, r.y + r.h * 0.42f}, 1.5f}, InkOf(look.body));
    if (look.nails) {
        for (float x : {r.x + 22, r.x + r.w / 2, r.x + r.w - 22}) Nail(c, {x, r.y + r.h * 0.7f}, 4);
    } else {
        // Wafer grid pressed into the biscuit.
        for (int i = 1; i < 12; ++i) {
            float x = r.x + r.w * i / 12;
            // Eleven grooves make twelve columns. Each runs from 0.52 to 0.88 of the height, so
            // the single horizontal line at 0.7 crosses them in the middle.
            c.Fill(Capsule{{x, r.y + r.h * 0.52f}, {x, r.y + r.h * 0.88f}, 1.2f}, WithAlpha(InkOf(look.body), 0.45f));
        }
        c.Fill(Capsule{{r.x + 10, r.y + r.h * 0.7f}, {r.x + r.w - 10, r.y + r.h * 0.7f}, 1.2f},
               WithAlpha(InkOf(look.body), 0.45f));
    }
    c.Fill(RoundRect{r.x + 10, r.y + 3, r.w - 20, 4, 2}, Hex(0xffffff, 0.45f), 2);
}

// A block of see-through ice with frosted edges, cracked.
void PaintCrackedIce(Canvas& c) {
    const float S = c.w(), o = 4;
    RoundRect block{o, o, S - 2 * o, S - 2 * o - 2, S * 0.1f};
    Blob(c, block, Hex(0x9ad8f8), {.outlinePx = 3, .gloss = 0});
    // The negative growth shrinks the block by about 15 px at S = 128. The pale, half-transparent
    // fill has a 6 px soft edge, so the untouched margin reads as a thicker rim around a clearer
    // core.
    c.Fill(Grow(block, -S * 0.12f), Paint::Vertical(S * 0.15f, S * 0.85f, Hex(0xe8f8ff, 0.55f), Hex(0x6ab8e8, 0.35f)),
           6);
    for (int i = 0; i < 3; ++i) {
        float x = S * (0.2f + 0.22f * i);
        c.Fill(Intersect(Polygon{{{x, S * 0.8f}, {x + 8, S * 0.8f}, {x + 30, S * 0.2f}, {x + 22, S * 0.2f}}},
                         Grow(block, -6)),
               Hex(0xffffff, 0.4f));
    }
    c.Fill(RoundRect{o + 8, o + 4, S - 2 * o - 16, 6, 3}, Hex(0xffffff, 0.8f), 2);
    // Comes last so that the chipped corner is cut through the body, the streaks and the highlight
    // together.
    PaintCracks(c, Hex(0x1f4f8a, 0.8f), o);
}

// A chocolate bar block, squares raised, cracked through.
void PaintCrackedChocolate(Canvas& c) {
    const float S = c.w(), o = 4;
    RoundRect block{o, o, S - 2 * o, S - 2 * o - 2, S * 0.08f};
    Blob(c, block, Hex(0x8a4a2a), {.outlinePx = 3, .gloss = 0});
    // Sizes the squares for two columns: at S = 128 the block is 120 px wide, so a cell is 54 and
    // the columns cover x 8 to 62 and 66 to 120, with 4 px at each side and between them. Rows are
    // 2 px shorter, since the block is 118 px high.
    const float cell = (block.w - 12) / 2;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            RoundRect sq{block.x + 4 + i * (cell + 4), block.y + 4 + j * (cell + 2), cell, cell - 2, 7};
            // The blurred dark copy, shifted right and down and painted under the square, is what
            // makes the square look raised.
            c.Fill(Move(sq, {2, 3}), Hex(0x3a1a10, 0.5f), 2);
            c.Fill(sq, Paint::Vertical(sq.y, sq.y + sq.h, Hex(0xb8714a), Hex(0x8a4a2a)));
            c.Fill(RoundRect{sq.x + 5, sq.y + 4, sq.w - 10, 4, 2}, Hex(0xffffff, 0.3f), 2);
        }
    // A drizzle of pink icing over the top.
    CircleSet drip;
    for (int i = 0; i < 6; ++i)
        drip.circles.push_back({{S * (0.12f + 0.15f * i), S * (0.1f + 0.05f * Hash01(i, 29))}, S * 0.05f});
    // The icing is clipped 1 px inside the block, so its 1.5 px outline passes the block's edge by
    // at most half a pixel and stays within the block's own 3 px outline.
    Blob(c, Intersect(Union(drip, RoundRect{o + 2, o + 1, S - 2 * o - 4, S * 0.08f, S * 0.04f}), Grow(block, -1)),
         Hex(0xff8fc0), {.outlinePx = 1.5f, .shadowAlpha = 0.25f, .shadowDropPx = 2, .gloss = 0.5f});
    PaintCracks(c, Hex(0x2a0c06, 0.9f), o);
}

// Both states share the same bitmap size and base plate. Only the springs and the cushion depend
// on pressed, so swapping the sprites leaves the foot of the pad in place.
void PaintBouncePad(Canvas& c, bool pressed) {
    const float W = c.w(), H = c.h();
    // Base plate.
    RoundRect base{10, H - 18, W - 20, 12, 5};
    Blob(c, base, Hex(0x6e7890), {.outlinePx = 2.5f, .gloss = 0.2f});
    // Spring coils between base and cushion.
    float topY = pressed ? H * 0.52f : H * 0.32f;
    int coils = 3;
    for (int i = 0; i < coils; ++i) {
        // The coils share the space from the base plate up to 10 px below the cushion's centre. At
        // H = 64 that is 15.5 px, about 5.2 per coil, when released, and 2.7 px, about 0.9 per
        // coil, when pressed. Raising the 10 or lowering the pressed cushion soon makes this
        // negative.
        float y0 = H - 18 - (H - 18 - topY - 10) * i / coils, y1 = H - 18 - (H - 18 - topY - 10) * (i + 1) / coils;
        // Each coil is one strand rising to the right and a darker one returning to the left. The
        // wider dark capsule under each strand leaves a 1.2 px outline.
        c.Fill(Capsule{{W * 0.34f, y0}, {W * 0.66f, (y0 + y1) / 2}, 3.2f}, Hex(0x3a3a4a));
        c.Fill(Capsule{{W * 0.34f, y0}, {W * 0.66f, (y0 + y1) / 2}, 2}, Hex(0xd8dce8));
        c.Fill(Capsule{{W * 0.66f, (y0 + y1) / 2}, {W * 0.34f, y1}, 3.2f}, Hex(0x3a3a4a));
        c.Fill(Capsule{{W * 0.66f, (y0 + y1) / 2}, {W * 0.34f, y1}, 2}, Hex(0xb8bccc));
    }
    // Red cushion, flatter when pressed.
    float ch = pressed ? H * 0.22f : H * 0.3f;
    Ellipse cushion{{W / 2, topY}, W * (pressed ? 0.44f : 0.4f), ch * 0.6f};
    // Cutting the ellipse at 0.3 of ch below its centre, half of its 0.6 radius, gives the cushion
    // a flat underside. The dark strip that follows covers the last 5 px above that cut.
    Blob(c, Intersect(cushion, RoundRect{0, 0, W, topY + ch * 0.3f, 0}), Hex(0xff4a5a),
         {.outlinePx = 3, .gloss = 0.5f});
    c.Fill(RoundRect{W / 2 - cushion.rx + 2, topY + ch * 0.3f - 5, cushion.rx * 2 - 4, 5, 2}, Hex(0x8a1a2a));
    for (int i = -1; i <= 1; ++i) c.Fill(Circle{{W / 2 + i * W * 0.16f, topY - ch * 0.05f}, 3.5f}, Hex(0xffffff, 0.8f));
}

void PaintBooster(Canvas& c, Color base) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    // The glow fades to zero alpha exactly at its own radius, so no hard rim shows. At S = 96 it
    // reaches 46 px, about 11 px beyond the outlined disc.
    c.Fill(Circle{m, S * 0.48f}, Paint::Radial(m, S * 0.48f, WithAlpha(Lighter(base, 0.5f), 0.6f), WithAlpha(base, 0)));
    Blob(c, Circle{m, S * 0.33f}, base, {.outlinePx = 3, .gloss = 0.5f});
    c.Stroke(Circle{m, S * 0.27f}, 2, Hex(0xffffff, 0.4f));
    for (int i = 0; i < 2; ++i) {
        // Two chevrons pointing up, 0.13 S apart. Each arm is 0.07 S thick, so a gap of 0.06 S
        // remains between them. Starting 0.02 S above the centre and adding the step places the
        // pair around the disc's middle.
        float y = m.y - S * 0.02f + i * S * 0.13f;
        Polygon chevron{{{m.x - S * 0.16f, y + S * 0.06f},
                         {m.x, y - S * 0.1f},
                         {m.x + S * 0.16f, y + S * 0.06f},
                         {m.x + S * 0.16f, y + S * 0.13f},
                         {m.x, y - S * 0.03f},
                         {m.x - S * 0.16f, y + S * 0.13f}}};
        // A tinted copy 2 px lower goes first, so the white chevron stays readable on a light base
        // colour.
        c.Fill(Move(chevron, {0, 2}), WithAlpha(InkOf(base), 0.6f));
        c.Fill(chevron, Hex(0xffffff));
    }
}

} // namespace

void AddWorldObjectSprites(SpriteList& list) {
    for (int world = 1; world <= 3; ++world) {
        const WorldPalette& p = Palette(world);
        // The painter captures just the world number and looks the palette up again when it runs,
        // so it holds no reference to the loop's p.
        list.Add(std::string("box_") + p.suffix, 128, 128, [world](Canvas& c) {
            const WorldPalette& pal = Palette(world);
            // Adding the world number to the seed gives each world's crate its own grain.
            PaintCrate(c, pal.wood, pal.woodDark, CrateMark::Plain, 40 + world);
            PaintCrateTopping(c, world);
        });
    }
    list.Add("sliding_box", 128, 128,
             [](Canvas& c) { PaintCrate(c, Hex(0x9aa8c0), Hex(0x4a5670), CrateMark::Arrows, 5); });
    list.Add("breakable_box", 128, 128,
             [](Canvas& c) { PaintCrate(c, Hex(0xe0b070), Hex(0x9a6a38), CrateMark::Cracked, 6); });
    list.Add("breakable_box_w2", 128, 128, PaintCrackedIce);
    list.Add("breakable_box_w3", 128, 128, PaintCrackedChocolate);
    list.Add("falling_box", 128, 128,
             [](Canvas& c) { PaintCrate(c, Hex(0xf0a040), Hex(0xa05a20), CrateMark::Falling, 7); });
    list.Add("pink_panel", 128, 48, [](Canvas& c) { PaintPanel(c, Hex(0xff7ab8)); });
    list.Add("blue_panel", 128, 48, [](Canvas& c) { PaintPanel(c, Hex(0x4fb4ff)); });
    list.Add("frame_chest", 128, 112, PaintChest);
    // The separate lid uses the chest's own lid routine, ending 6 px above the bitmap's bottom so
    // that its outline and shadow have space.
    list.Add("chest_lid", 128, 56, [](Canvas& c) { PaintChestLid(c, c.h() - 6); });
    list.Add("chest_base", 128, 64, [](Canvas& c) { PaintChestBase(c, 6); });
    list.Add("chest_plank", 64, 24, [](Canvas& c) {
        RoundRect r{4, 4, c.w() - 8, c.h() - 10, 4};
        Blob(c, Turn(r, {c.w() / 2, c.h() / 2}, 0.08f), kChestWood, {.outlinePx = 2.5f, .gloss = 0.2f});
        // The nail is painted after the turned plank at a fixed spot near its left end and does
        // not follow the rotation, so a larger turn would need a new position.
        Nail(c, {12, c.h() / 2 - 1}, 2.5f);
    });
    list.Add("moving_platform", 256, 64, [](Canvas& c) {
        PaintPlatform(c, {Hex(0x8a7fb8), Hex(0xffe680), Hex(0xf5b830), Hex(0x3a2a4a, 0.7f), true});
    });
    list.Add("moving_platform_w2", 256, 64, [](Canvas& c) {
        PaintPlatform(c, {Hex(0x6a9fd8), Hex(0xffffff), Hex(0xd0ecff), Hex(0x5ec8ff, 0.7f), true});
    });
    list.Add("moving_platform_w3", 256, 64, [](Canvas& c) {
        // The final false selects the wafer grid instead of nails, and this is the one platform
        // here that uses it.
        PaintPlatform(c, {Hex(0xe0a463), Hex(0xffffff), Hex(0xffe8f4), Hex(0xf0407a, 0.85f), false});
    });
    list.Add("bounce_pad", 128, 64, [](Canvas& c) { PaintBouncePad(c, false); });
    list.Add("bounce_pad_pressed", 128, 64, [](Canvas& c) { PaintBouncePad(c, true); });
    list.Add("jump_booster_blue", 96, 96, [](Canvas& c) { PaintBooster(c, Hex(0x3fa8ff)); });
    list.Add("jump_booster_green", 96, 96, [](Canvas& c) { PaintBooster(c, Hex(0x4ed35a)); });
    list.Add("jump_booster_pink", 96, 96, [](Canvas& c) { PaintBooster(c, Hex(0xff5fb0)); });
}

} // namespace content::art
