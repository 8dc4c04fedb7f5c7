/*
 * Paints a mirrored pair of cartoon eyes as stacked fills, back to front: dark rim, shaded white,
 * pupil, two shines and, when asked, a slanted brow.
 */
#include "content/art/toon.h"

namespace content::art {

void DrawEyes(Canvas& c, Vector2 centre, float spacing, float eyeR, float lookX, float lookY, bool angry) {
    for (int side : {-1, 1}) {
        Vector2 e{centre.x + side * spacing * 0.5f, centre.y};
        Ellipse white{e, eyeR * 0.82f, eyeR};
        c.Fill(Grow(white, eyeR * 0.12f), Hex(0x2a1838, 0.9f));
        c.Fill(white, Paint::Vertical(e.y - eyeR, e.y + eyeR, Hex(0xffffff), Hex(0xe4e0f0)));
        Vector2 p{e.x + lookX * eyeR * 0.32f, e.y + lookY * eyeR * 0.3f + eyeR * 0.08f};
        // Clipping to the white holds the pupil inside the eye: at lookX = 1 it reaches 0.32 +
        // 0.52 = 0.84 of eyeR, just past the white's 0.82.
        c.Fill(Intersect(Ellipse{p, eyeR * 0.52f, eyeR * 0.62f}, white), Hex(0x24142e));
        c.Fill(Circle{{p.x - eyeR * 0.18f, p.y - eyeR * 0.24f}, eyeR * 0.2f}, Hex(0xffffff));
        c.Fill(Circle{{p.x + eyeR * 0.2f, p.y + eyeR * 0.22f}, eyeR * 0.09f}, Hex(0xffffff, 0.8f));
        if (angry) {
            float s = static_cast<float>(side);
            // Inner end low, outer end high: a frown.
            Vector2 inner{e.x - s * eyeR * 0.9f, e.y - eyeR * 0.75f}, outer{e.x + s * eyeR * 0.85f, e.y - eyeR * 1.3f};
            Vector2 a = inner, b = outer;
            c.Fill(Capsule{a, b, eyeR * 0.2f}, Hex(0x2a1838));
        }
    }
}

} // namespace content::art
