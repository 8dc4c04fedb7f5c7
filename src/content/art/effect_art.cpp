// Short-lived effects: smoke, impacts, shards and the soft dot particles are made of.
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

// The five circles span roughly 0.12 to 0.89 of the width and 0.18 to 0.81 of the height, so the
// vertical gradient from 0.15 to 0.85 covers the whole puff.
void PaintSmoke(Canvas& c) {
    const float S = c.w();
    CircleSet puff;
    puff.circles = {{{S * 0.5f, S * 0.55f}, S * 0.26f},
                    {{S * 0.3f, S * 0.6f}, S * 0.18f},
                    {{S * 0.7f, S * 0.6f}, S * 0.19f},
                    {{S * 0.42f, S * 0.36f}, S * 0.18f},
                    {{S * 0.62f, S * 0.38f}, S * 0.16f}};
    c.Fill(Grow(puff, -2), Paint::Vertical(S * 0.15f, S * 0.85f, Hex(0xffffff, 0.95f), Hex(0xc8c4d8, 0.9f)), 5);
    c.Fill(Circle{{S * 0.4f, S * 0.36f}, S * 0.08f}, Hex(0xffffff, 0.7f), 4);
}

void PaintImpact(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    // The glow reaches zero alpha exactly at the circle's radius, so no hard rim shows.
    c.Fill(Circle{m, S * 0.36f}, Paint::Radial(m, S * 0.36f, Hex(0xffffff, 0.9f), Hex(0xffe080, 0)));
    for (int i = 0; i < 8; ++i) {
        // The 0.3 tilt keeps the long rays off the axes. Pointing straight up, one would reach
        // 0.46 + 0.045 = 0.505 S, past the edge; tilted, it stops near 0.485 S.
        float a = 2 * platform::kPi * i / 8 + 0.3f;
        float r0 = S * 0.18f, r1 = S * (i % 2 ? 0.36f : 0.46f);
        Vector2 p0{m.x + std::sin(a) * r0, m.y - std::cos(a) * r0}, p1{m.x + std::sin(a) * r1, m.y - std::cos(a) * r1};
        c.Fill(Capsule{p0, p1, S * 0.045f}, Hex(0xffb030));
        c.Fill(Capsule{p0, p1, S * 0.022f}, Hex(0xffffff));
    }
}

// `variant` indexes the three outlines below without a check, so callers must pass 0, 1 or 2.
void PaintShard(Canvas& c, int variant, Color base) {
    const float S = c.w();
    const Polygon shapes[] = {
        Polygon{{{S * 0.1f, S * 0.3f}, {S * 0.85f, S * 0.15f}, {S * 0.6f, S * 0.8f}}},
        Polygon{{{S * 0.2f, S * 0.15f}, {S * 0.9f, S * 0.45f}, {S * 0.5f, S * 0.9f}, {S * 0.15f, S * 0.6f}}},
        Polygon{{{S * 0.15f, S * 0.7f}, {S * 0.45f, S * 0.1f}, {S * 0.9f, S * 0.75f}}},
    };
    Blob(c, shapes[variant], base,
         {.outlinePx = 2, .shadowAlpha = 0.2f, .shadowDropPx = 1.5f, .shadowBlurPx = 2, .gloss = 0.3f});
}

// A splinter of ice: pale, see-through, with a bright edge.
void PaintIceShard(Canvas& c, int variant) {
    PaintShard(c, variant, Hex(0xbfe8ff));
    const float S = c.w();
    // One highlight serves all variants without clipping: it lies inside the first two outlines
    // and starts on the left edge of the third. Recheck it if the shapes change.
    c.Fill(Capsule{{S * 0.35f, S * 0.3f}, {S * 0.55f, S * 0.5f}, 1.5f}, Hex(0xffffff, 0.85f));
}

// A chunk of the chocolate block, or a flake of its pink icing, with a sprinkle.
void PaintCandyShard(Canvas& c, int variant) {
    // Variant 1 is the icing flake and the others are chocolate; the sprinkle's colour below
    // switches on the same test to stand out.
    PaintShard(c, variant, variant == 1 ? Hex(0xff8fc8) : Hex(0x9a5532));
    const float S = c.w();
    c.Fill(Capsule{{S * 0.4f, S * 0.45f}, {S * 0.56f, S * 0.4f}, 1.6f}, variant == 1 ? Hex(0xfff06a) : Hex(0xff8fc0));
}

void PaintDot(Canvas& c) {
    const float S = c.w();
    const Vector2 m{S / 2, S / 2};
    // Both stops are white and only alpha falls, so the dot fades out without a coloured fringe.
    c.Fill(Circle{m, S * 0.48f}, Paint::Radial(m, S * 0.48f, Hex(0xffffff), Hex(0xffffff, 0)));
}

} // namespace

// The loops stop at 3 to match the outlines in PaintShard, and the names count from 1. The pink
// and blue shards each use one fixed outline, 0 and 2.
void AddEffectSprites(SpriteList& list) {
    list.Add("smoke_puff", 64, 64, PaintSmoke);
    list.Add("impact_burst", 64, 64, PaintImpact);
    for (int i = 0; i < 3; ++i) {
        list.Add("wood_shard_" + std::to_string(i + 1), 32, 32, [i](Canvas& c) { PaintShard(c, i, Hex(0xd99a4e)); });
    }
    list.Add("pink_shard", 32, 32, [](Canvas& c) { PaintShard(c, 0, Hex(0xff7ab8)); });
    list.Add("blue_shard", 32, 32, [](Canvas& c) { PaintShard(c, 2, Hex(0x4fb4ff)); });
    for (int i = 0; i < 3; ++i) {
        list.Add("ice_shard_" + std::to_string(i + 1), 32, 32, [i](Canvas& c) { PaintIceShard(c, i); });
        list.Add("candy_shard_" + std::to_string(i + 1), 32, 32, [i](Canvas& c) { PaintCandyShard(c, i); });
    }
    list.Add("particle_dot", 32, 32, PaintDot);
}

} // namespace content::art
