// The character: a round, bouncy creature. The body is about 0.62 units wide inside a 0.75-unit
// sprite, so the capsule collider can match the body and the feet and sprout can overhang.
#include "content/art/character_art.h"
#include "content/art/sprite_list.h"
#include "content/art/toon.h"

namespace content::art {

namespace {

constexpr Color kBody = Hex(0xff9435);
constexpr Color kBelly = Hex(0xffd7a0);
constexpr Color kLeaf = Hex(0x6fd650);

// Death effect: a ring of star confetti around a soft flash, in the character's colours.
void PaintBurst(Canvas& c) {
    const float W = c.w();
    const Vector2 ctr{W / 2, W / 2};
    c.Fill(Circle{ctr, W * 0.3f}, Paint::Radial(ctr, W * 0.3f, Hex(0xfff3c0, 0.95f), Hex(0xffb060, 0)), 1);
    const Color colours[] = {kBody, Hex(0xffd23f), kLeaf, Hex(0xff5f8f), kBelly};
    for (int i = 0; i < 10; ++i) {
        float a = 2 * platform::kPi * i / 10 + 0.2f;
        float r = W * (i % 2 ? 0.3f : 0.38f);
        Vector2 p{ctr.x + std::sin(a) * r, ctr.y - std::cos(a) * r};
        float s = W * (i % 2 ? 0.06f : 0.085f);
        Blob(c, Star(p, s, s * 0.45f, 5, a), colours[i % 5], {.outlinePx = 2, .shadow = false, .gloss = 0.3f});
    }
    for (int i = 0; i < 8; ++i) {
        float a = 2 * platform::kPi * (i + 0.5f) / 8;
        Vector2 p0{ctr.x + std::sin(a) * W * 0.12f, ctr.y - std::cos(a) * W * 0.12f};
        Vector2 p1{ctr.x + std::sin(a) * W * 0.22f, ctr.y - std::cos(a) * W * 0.22f};
        c.Fill(Capsule{p0, p1, W * 0.018f}, Hex(0xffffff, 0.9f));
    }
}

} // namespace

void PaintCharacter(Canvas& c, float dir, bool rising) {
    const float W = c.w(), H = c.h();
    const float stretch = rising ? 1.08f : 1.0f;
    const float rx = W * 0.33f / (rising ? 1.05f : 1.0f), ry = H * 0.31f * stretch;
    const Vector2 ctr{W * 0.5f, H * 0.56f - (rising ? H * 0.03f : 0)};

    // Feet sit behind the body; rising tucks them in.
    for (int side : {-1, 1}) {
        float fx = ctr.x + side * rx * (rising ? 0.35f : 0.5f) + dir * W * 0.03f;
        Ellipse foot{{fx, ctr.y + ry * 0.92f}, W * 0.11f, H * 0.065f};
        Blob(c, foot, Darker(kBody, 0.12f), {.outlinePx = 2.5f, .shadow = false});
    }
    // A sprout on top, leaning away from where it looks.
    Vector2 stemBase{ctr.x - dir * W * 0.02f, ctr.y - ry * 0.92f};
    Vector2 stemTop{stemBase.x - dir * W * 0.05f, stemBase.y - H * 0.1f};
    c.Fill(Capsule{stemBase, stemTop, W * 0.022f}, Hex(0x3f8f25));
    Blob(c, Turn(Ellipse{{stemTop.x - dir * W * 0.06f, stemTop.y}, W * 0.075f, H * 0.035f}, stemTop, -dir * 0.5f),
         kLeaf, {.outlinePx = 2, .shadow = false, .gloss = 0.3f});

    Ellipse body{ctr, rx, ry};
    Blob(c, body, kBody, {.outlinePx = 3, .shadowAlpha = 0, .gloss = 0.45f, .lightTop = 0.32f, .darkBottom = 0.1f});
    // Belly patch, shifted the way it faces.
    Ellipse belly{{ctr.x + dir * rx * 0.12f, ctr.y + ry * 0.38f}, rx * 0.58f, ry * 0.45f};
    c.Fill(Intersect(belly, Grow(body, -2)),
           Paint::Vertical(belly.c.y - belly.ry, belly.c.y + belly.ry, Lighter(kBelly, 0.3f), kBelly));
    // Face.
    Vector2 face{ctr.x + dir * rx * 0.22f, ctr.y - ry * (rising ? 0.22f : 0.12f)};
    DrawEyes(c, face, rx * 0.64f, rx * 0.23f, dir, rising ? -1.f : 0.f);
    for (int side : {-1, 1}) {
        Vector2 cheek{face.x + side * rx * 0.52f, face.y + ry * 0.3f};
        c.Fill(Ellipse{cheek, rx * 0.13f, ry * 0.08f}, Hex(0xff4f6f, 0.55f), 3);
    }
    // Smile: a small open mouth when rising, a curve otherwise.
    Vector2 m{face.x, face.y + ry * 0.36f};
    if (rising) {
        Ellipse mouth{m, rx * 0.12f, ry * 0.1f};
        c.Fill(Grow(mouth, 1.5f), Hex(0x4a1f2a));
        c.Fill(Intersect(Circle{{m.x, m.y + ry * 0.1f}, rx * 0.09f}, mouth), Hex(0xff6f7f));
    } else {
        c.Fill(
            Intersect(Subtract(Circle{{m.x, m.y - ry * 0.1f}, rx * 0.18f}, Circle{{m.x, m.y - ry * 0.18f}, rx * 0.17f}),
                      RoundRect{m.x - rx * 0.3f, m.y - ry * 0.05f, rx * 0.6f, ry * 0.4f}),
            Hex(0x4a1f2a));
    }
    // Little round arms at the sides: raised when rising.
    for (int side : {-1, 1}) {
        Vector2 sh{ctr.x + side * rx * 0.93f, ctr.y + ry * (rising ? 0.0f : 0.22f)};
        Vector2 hand = rising ? Vector2{sh.x + side * W * 0.05f, sh.y - H * 0.1f}
                              : Vector2{sh.x + side * W * 0.035f, sh.y + H * 0.035f};
        Capsule arm{sh, hand, W * 0.052f};
        c.Fill(Grow(arm, 2.5f), InkOf(kBody));
        c.Fill(arm, Paint::Vertical(hand.y - W * 0.06f, hand.y + W * 0.06f, Lighter(kBody, 0.2f), kBody));
    }
}

void AddCharacterSprites(SpriteList& list) {
    list.Add("player_right", 96, 96, [](Canvas& c) { PaintCharacter(c, 1, false); });
    list.Add("player_left", 96, 96, [](Canvas& c) { PaintCharacter(c, -1, false); });
    list.Add("player_rise_right", 96, 96, [](Canvas& c) { PaintCharacter(c, 1, true); });
    list.Add("player_rise_left", 96, 96, [](Canvas& c) { PaintCharacter(c, -1, true); });
    list.Add("player_burst", 128, 128, PaintBurst);
}

} // namespace content::art
