// Coins, their sparkle and the key.
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

namespace content::art {

namespace {

// Paints the coin, its sparkle and the key, and registers them by name and pixel size in
// AddPickupSprites. Each routine stacks layers back to front, so reordering the fills changes the
// picture. Most sizes follow the canvas, while rims and small offsets are fixed pixels.
constexpr Color kCoinGold = Hex(0xffc629);

void PaintCoin(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    const float r = S * 0.42f;
    c.Shadow(Circle{m, r}, {0, 2.5f}, 4, Hex(0x3a2000, 0.3f));
    c.Fill(Circle{m, r + 2.5f}, Hex(0x8a4a00));
    c.Fill(Circle{m, r}, Paint::Linear({m.x - r, m.y - r}, {m.x + r, m.y + r}, Hex(0xfff27a), Hex(0xe8900c)));
    c.Fill(Circle{m, r * 0.74f}, Paint::Linear({m.x - r, m.y - r}, {m.x + r, m.y + r}, Hex(0xf0a01a), Hex(0xffe25a)));
    // Leaves a ring of the reversed gradient visible, 0.74 r to 0.68 r, about 2 px at S = 80,
    // which reads as a groove.
    c.Fill(Circle{m, r * 0.68f}, Paint::Linear({m.x - r, m.y - r}, {m.x + r, m.y + r}, Hex(0xffe04a), kCoinGold));
    // An embossed star in the middle.
    Polygon star = Star(m, r * 0.44f, r * 0.2f, 5);
    c.Fill(Move(star, {1.5f, 1.5f}), Hex(0xc06a00, 0.8f));
    c.Fill(star, Paint::Vertical(m.y - r * 0.4f, m.y + r * 0.4f, Hex(0xfffbd0), Hex(0xffd23a)));
    c.Fill(Intersect(Ellipse{{m.x - r * 0.25f, m.y - r * 0.45f}, r * 0.5f, r * 0.22f}, Circle{m, r - 2}),
           Hex(0xffffff, 0.45f), 2);
}

void PaintSparkle(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    c.Fill(Circle{m, S * 0.3f}, Paint::Radial(m, S * 0.3f, Hex(0xfff6b0, 0.8f), Hex(0xffd040, 0)));
    c.Fill(Grow(Star(m, S * 0.46f, S * 0.07f, 4), 1), Hex(0xffe070, 0.9f));
    c.Fill(Star(m, S * 0.4f, S * 0.05f, 4), Hex(0xffffff));
    // An eighth of a turn puts these short rays between the four long ones.
    c.Fill(Star(m, S * 0.22f, S * 0.04f, 4, platform::kPi / 4), Hex(0xffffff, 0.8f));
}

void PaintKey(Canvas& c) {
    const float W = c.w(), H = c.h();
    const Color gold = Hex(0xffcf3a);
    const Vector2 ring{W * 0.26f, H / 2};
    // The shaft starts at the bow's centre to join it without a gap, so the hole must be
    // subtracted after the union to cut through both.
    auto shaft =
        Union(RoundRect{ring.x, H / 2 - 6, W * 0.64f, 12, 5},
              Union(RoundRect{W * 0.7f, H / 2, 10, H * 0.28f, 3}, RoundRect{W * 0.82f, H / 2, 10, H * 0.22f, 3}));
    auto key = Subtract(Union(Circle{ring, H * 0.34f}, shaft), Circle{ring, H * 0.15f});
    Blob(c, key, gold, {.outlinePx = 3, .shadowAlpha = 0.3f, .gloss = 0.45f});
    c.Fill(Circle{{ring.x - H * 0.14f, ring.y - H * 0.14f}, 3}, Hex(0xffffff, 0.9f));
    // A darker rim inside the bow gives the hole depth.
    c.Stroke(Circle{ring, H * 0.15f}, 3, Hex(0xb86a00, 0.6f));
}

} // namespace

void AddPickupSprites(SpriteList& list) {
    list.Add("coin", 80, 80, PaintCoin);
    list.Add("coin_sparkle", 64, 64, PaintSparkle);
    list.Add("key", 96, 64, PaintKey);
}

} // namespace content::art
