// Living hazards: the slimer and its shots, the patrolling monsters and the octopus.
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

#include <string>

namespace content::art {

namespace {

// Shared by the slimer, its shot and the splash, so a change here recolours all three together.
constexpr Color kSlime = Hex(0x7ee04a);

// Paints one slimer pose. Fractions of the canvas are mixed with fixed pixel sizes such as the 14
// px floor margin, so another canvas size changes the proportions as well as the scale.
void PaintSlimer(Canvas& c, bool attacking) {
    const float W = c.w(), H = c.h();
    // A dome that rears up and opens wide to spit.
    float top = attacking ? H * 0.1f : H * 0.22f;
    // The spitting pose is narrower as well as taller, so the jelly seems to stretch upwards
    // rather than grow.
    float rx = attacking ? W * 0.4f : W * 0.44f;
    CircleSet body;
    // `top` guides the dome but is not its exact upper edge: the circle rises 1.13 times the
    // distance from H - 14 to `top`. When idle at H = 112 that distance is about 73 px, so the
    // edge lies near y = 15 while `top` is about 25.
    body.circles.push_back({{W / 2, H - 14 - (H - 14 - top) * 0.55f}, (H - 14 - top) * 0.58f});
    body.circles.push_back({{W / 2 - rx * 0.55f, H - 24}, 16});
    body.circles.push_back({{W / 2 + rx * 0.55f, H - 24}, 16});
    // The side circles and the wide ellipse all reach down to H - 8, where the rectangle cuts, so
    // the slimer has one common ground line.
    auto shape = Intersect(Union(body, Ellipse{{W / 2, H - 26}, rx, 18}), RoundRect{0, 0, W, H - 8, 0});
    Blob(c, shape, kSlime, {.outlinePx = 3, .gloss = 0.5f});
    // Bubbles inside the jelly.
    for (int i = 0; i < 4; ++i) {
        Vector2 p{W * (0.3f + 0.14f * i), H * (0.66f + 0.1f * Hash01(i, 4))};
        c.Stroke(Circle{p, 3.f + 2 * Hash01(i, 2)}, 1.5f, Hex(0xffffff, 0.4f));
    }
    // Measured from `top`, so the eyes and mouth rise with the dome: at H = 112 the face sits near
    // y = 53 when idle and y = 44 when attacking.
    Vector2 face{W / 2, top + (H - top) * 0.32f};
    DrawEyes(c, face, W * 0.26f, W * 0.085f, 0, attacking ? -0.5f : 0.3f, attacking);
    Vector2 m{W / 2, face.y + H * (attacking ? 0.2f : 0.16f)};
    if (attacking) {
        Ellipse mouth{m, W * 0.13f, H * 0.11f};
        c.Fill(Grow(mouth, 2), Hex(0x1e3a10));
        c.Fill(mouth, Hex(0x3a1a2a));
        // The tongue reaches 0.13 H below the mouth's centre but the mouth only 0.11 H, so the
        // intersection keeps it from spilling over the lip.
        c.Fill(Intersect(Ellipse{{m.x, m.y + H * 0.08f}, W * 0.08f, H * 0.05f}, mouth), Hex(0xff6f8f));
    } else {
        // The smile is what remains of one circle after a smaller, higher one is cut out: 4 px
        // thick in the middle and thinner towards the ends. The rectangle trims the tips above m.y
        // - 6.
        c.Fill(Intersect(Subtract(Circle{{m.x, m.y - 8}, 10}, Circle{{m.x, m.y - 11}, 9}),
                         RoundRect{m.x - 14, m.y - 6, 28, 20, 0}),
               Hex(0x1e3a10));
    }
}

void PaintSlimeShot(Canvas& c) {
    const float S = c.w();
    // The triangle's base is narrower than the circle at that height, so its lower corners vanish
    // inside the round part and only the point at the top shows.
    auto drop = Union(Circle{{S * 0.5f, S * 0.56f}, S * 0.3f},
                      Polygon{{{S * 0.3f, S * 0.5f}, {S * 0.5f, S * 0.1f}, {S * 0.7f, S * 0.5f}}});
    Blob(c, drop, kSlime, {.outlinePx = 2.5f, .shadowAlpha = 0.2f, .gloss = 0.55f});
    c.Fill(Circle{{S * 0.4f, S * 0.5f}, 3}, Hex(0xffffff, 0.9f));
}

void PaintSlimeSplash(Canvas& c) {
    const float W = c.w(), H = c.h();
    CircleSet splat;
    splat.circles.push_back({{W / 2, H * 0.62f}, H * 0.26f});
    for (int i = 0; i < 7; ++i) {
        // Angles are measured from straight up and run from -0.9 pi to 0.9 pi. Drop 3 points
        // straight up, and a gap is left directly below, where the splash meets the ground.
        float a = -platform::kPi * 0.9f + platform::kPi * 1.8f * i / 6;
        float r = H * (0.3f + 0.12f * Hash01(i, 8));
        // Stretching x by 1.5 and squeezing y by 0.8 turns the ring into a wide, flat splat.
        splat.circles.push_back(
            {{W / 2 + std::sin(a) * r * 1.5f, H * 0.62f - std::cos(a) * r * 0.8f}, 6.f + 5 * Hash01(i, 3)});
    }
    // Cutting at H - 4 gives the splat a flat underside.
    Blob(c, Intersect(splat, RoundRect{0, 0, W, H - 4, 0}), kSlime, {.outlinePx = 2.5f, .gloss = 0.4f});
    for (int i = 0; i < 4; ++i)
        Blob(c, Circle{{W * (0.12f + 0.25f * i), H * (0.12f + 0.15f * Hash01(i, 6))}, 4}, kSlime,
             {.outlinePx = 2, .shadow = false});
}

// A round horned critter on two feet; `frame` 0/1 swaps which foot is forward.
void PaintMonster(Canvas& c, int frame, Color fur, Color horn) {
    const float W = c.w(), H = c.h();
    // Canvas y grows downwards, so frame 1 sets the body 3 px lower. The feet leave `bob` out and
    // stay planted.
    const float bob = frame ? 3.f : 0.f;
    for (int side : {-1, 1}) {
        // The feet move as mirror images: their centres are 0.09 W from the middle in frame 0 and
        // 0.25 W in frame 1, or about 10 and 28 px at W = 112.
        float step = (frame ? side : -side) * W * 0.08f;
        Ellipse foot{{W / 2 + side * W * 0.17f + step, H - 14}, W * 0.13f, H * 0.07f};
        Blob(c, foot, Darker(fur, 0.25f), {.outlinePx = 2.5f, .shadow = true, .shadowAlpha = 0.25f});
    }
    Vector2 ctr{W / 2, H * 0.52f + bob};
    // Horns come before the body so that the fur covers their lower ends.
    for (int side : {-1, 1}) {
        Vector2 base{ctr.x + side * W * 0.2f, ctr.y - H * 0.26f};
        Polygon h{{{base.x - 9, base.y + 6}, {base.x + side * W * 0.12f, base.y - H * 0.2f}, {base.x + 9, base.y + 4}}};
        Blob(c, Grow(h, 2), horn, {.outlinePx = 2.5f, .shadow = false, .gloss = 0.3f});
    }
    // Fur tufts around the body.
    CircleSet body;
    body.circles.push_back({ctr, W * 0.34f});
    for (int i = 0; i < 9; ++i) {
        float a = 2 * platform::kPi * i / 9;
        // Each tuft reaches 0.39 W sideways against the core's 0.34 W, which leaves a scalloped
        // edge. All the circles go into one set so that Blob treats them as a single shape.
        body.circles.push_back({{ctr.x + std::sin(a) * W * 0.3f, ctr.y - std::cos(a) * W * 0.28f}, W * 0.09f});
    }
    Blob(c, body, fur, {.outlinePx = 3, .shadowAlpha = 0, .gloss = 0.35f});
    c.Fill(Ellipse{{ctr.x, ctr.y + H * 0.12f}, W * 0.2f, H * 0.14f}, WithAlpha(Lighter(fur, 0.45f), 0.8f), 3);
    DrawEyes(c, {ctr.x, ctr.y - H * 0.08f}, W * 0.24f, W * 0.085f, 0, 0.2f, true);
    // A toothy grin.
    Vector2 m{ctr.x, ctr.y + H * 0.1f};
    Ellipse mouth{m, W * 0.14f, H * 0.06f};
    // Keeps the ellipse only from 2 px above its centre down, which gives the grin a flat upper
    // edge for the teeth to hang from.
    auto lower = Intersect(mouth, RoundRect{m.x - 40, m.y - 2, 80, 40, 0});
    c.Fill(Grow(lower, 2), Hex(0x2a1020));
    c.Fill(lower, Hex(0x6a1a30));
    for (int side : {-1, 1})
        c.Fill(Polygon{{{m.x + side * 10 - 4, m.y - 1}, {m.x + side * 10 + 4, m.y - 1}, {m.x + side * 10, m.y + 7}}},
               Hex(0xffffff));
}

// Candy land's monster: a strawberry gummy with mint horns and sprinkles on its crown.
void PaintCandyMonster(Canvas& c, int frame) {
    // The whole monster must be painted first, since the sprinkles lie on top of it.
    PaintMonster(c, frame, Hex(0xff7fbf), Hex(0x8ff0d8));
    const float W = c.w(), H = c.h();
    // Must match the bob in PaintMonster, or the sprinkles would slide over the fur between
    // frames.
    const float bob = frame ? 3.f : 0.f;
    const Color sprinkle[] = {Hex(0xfff06a), Hex(0xffffff), Hex(0x7ee8d0), Hex(0x9b6bff)};
    const Vector2 spots[] = {{0.3f, 0.36f},  {0.42f, 0.3f},  {0.58f, 0.3f}, {0.7f, 0.36f},
                             {0.26f, 0.55f}, {0.74f, 0.55f}, {0.32f, 0.7f}, {0.68f, 0.7f}};
    for (int i = 0; i < 8; ++i) {
        Vector2 a{W * spots[i].x, H * spots[i].y + bob};
        // A capsule looks the same after half a turn, so a factor just under pi is enough to vary
        // the slant.
        float ang = Hash01(i, 23) * 3;
        Vector2 d{std::cos(ang) * 3.5f, std::sin(ang) * 3.5f};
        // The wider capsule in the fur's ink colour leaves a 0.8 px rim around each sprinkle. Its
        // colour repeats the fur passed to PaintMonster, so change both together.
        c.Fill(Capsule{a - d, a + d, 2.4f}, InkOf(Hex(0xff7fbf)));
        c.Fill(Capsule{a - d, a + d, 1.6f}, sprinkle[i % 4]);
    }
}

void PaintOctopus(Canvas& c, int frame) {
    const float W = c.w(), H = c.h();
    const Color skin = Hex(0xb05ae8);
    // Tentacles sway: frame 1 shifts the wave by half a period.
    for (int i = 0; i < 6; ++i) {
        float x0 = W * (0.2f + 0.12f * i);
        Vector2 prev{x0, H * 0.58f};
        // Each tentacle is a chain of four capsules that spreads away from the middle and thins
        // from about 0.061 W to 0.035 W in radius.
        for (int s = 1; s <= 4; ++s) {
            float t = s / 4.f;
            // Adding pi flips the sign of the sine, so a point 5 px to the right in frame 0 is 5
            // px to the left in frame 1. The `i * 1.3f` term keeps neighbouring tentacles out of
            // step.
            float wave = std::sin(t * 3.2f + i * 1.3f + frame * platform::kPi) * W * 0.05f;
            Vector2 p{x0 + (x0 - W / 2) * 0.4f * t + wave, H * 0.58f + t * H * 0.33f};
            float r = W * (0.07f - 0.035f * t);
            c.Fill(Capsule{prev, p, r + 2.5f}, InkOf(skin));
            c.Fill(Capsule{prev, p, r}, Darker(skin, 0.08f));
            prev = p;
        }
        // This spot follows the tentacle's outward spread but not `wave`, so it stays put in both
        // frames.
        c.Fill(Circle{{x0 + (x0 - W / 2) * 0.15f, H * 0.72f}, 2.5f}, Hex(0xffd0f4));
    }
    // Painted after the tentacles so that the head overlaps their upper ends. Only the head and
    // face bob; the roots keep their height.
    Vector2 ctr{W / 2, H * 0.4f + (frame ? 3.f : 0)};
    Ellipse head{ctr, W * 0.34f, H * 0.3f};
    Blob(c, head, skin, {.outlinePx = 3, .shadowAlpha = 0, .gloss = 0.45f});
    // The spots shrink from 4 to 2 px in radius as they run left and down across the head.
    for (int i = 0; i < 3; ++i)
        c.Fill(Circle{{ctr.x + W * (0.16f - 0.1f * i), ctr.y - H * (0.18f - 0.04f * i)}, 4.f - i}, Hex(0xe8b8ff, 0.8f));
    DrawEyes(c, {ctr.x, ctr.y + H * 0.02f}, W * 0.26f, W * 0.09f, 0, 0.3f);
    c.Fill(Ellipse{{ctr.x, ctr.y + H * 0.16f}, 6, 4}, Hex(0x4a1a4a));
    for (int side : {-1, 1})
        c.Fill(Ellipse{{ctr.x + side * W * 0.2f, ctr.y + H * 0.12f}, 7, 4}, Hex(0xff6fa8, 0.5f), 3);
}

} // namespace

// Registers each painter under a name and canvas size. Painters take frames 0 and 1 while the
// names end in 1 and 2, and `f` is captured by value so that each painter keeps its own frame.
void AddCreatureSprites(SpriteList& list) {
    list.Add("slimer_idle", 128, 112, [](Canvas& c) { PaintSlimer(c, false); });
    list.Add("slimer_attack", 128, 112, [](Canvas& c) { PaintSlimer(c, true); });
    list.Add("slime_shot", 48, 48, PaintSlimeShot);
    list.Add("slime_splash", 96, 64, PaintSlimeSplash);
    for (int f = 0; f < 2; ++f) {
        list.Add("monster_walk_" + std::to_string(f + 1), 112, 112,
                 [f](Canvas& c) { PaintMonster(c, f, Hex(0x8a5ae0), Hex(0xffe08a)); });
    }
    for (int f = 0; f < 2; ++f) {
        list.Add("monster_ice_walk_" + std::to_string(f + 1), 112, 112,
                 [f](Canvas& c) { PaintMonster(c, f, Hex(0xd8f0ff), Hex(0x6ab8f0)); });
    }
    for (int f = 0; f < 2; ++f)
        list.Add("monster_candy_walk_" + std::to_string(f + 1), 112, 112, [f](Canvas& c) { PaintCandyMonster(c, f); });
    for (int f = 0; f < 2; ++f)
        list.Add("octopus_" + std::to_string(f + 1), 128, 128, [f](Canvas& c) { PaintOctopus(c, f); });
}

} // namespace content::art
