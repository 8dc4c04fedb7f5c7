/*
 * Supplies the distance, colour and noise maths behind the header's templates. A fill asks a shape
 * for its signed distance, turns that into coverage and blends in the colour the paint gives at
 * the pixel. Gradient factories do their divisions once, so that colouring a pixel needs none.
 * Modulate and ScaleAlpha edit single stored pixels for Grain and Erase, and rely on Tiled to have
 * clipped the coordinates to the bitmap.
 */
#include "content/art/raster.h"

namespace content::art {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lighter(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
Color Darker(Color c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Paint Paint::Solid(Color c) {
    Paint p;
    p.c0 = p.c1 = p.c2 = c;
    return p;
}

Paint Paint::Linear(Vector2 from, Vector2 to, Color c0, Color c1) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = from;
    p.p1 = to;
    p.c0 = c0;
    p.c1 = Mix(c0, c1, 0.5f);
    p.c2 = c1;
    float dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
    // Projecting a pixel on this step gives t directly: from (0, 0) to (0, 10) it is (0, 0.1), so
    // y = 5 yields 0.5. Coinciding ends give a zero step, and the whole fill takes c0.
    p.step = len2 > 0 ? Vector2{dx / len2, dy / len2} : Vector2{};
    return p;
}

Paint Paint::Linear3(Vector2 from, Vector2 to, Color c0, Color mid, Color c1) {
    Paint p = Linear(from, to, c0, c1);
    p.c1 = mid;
    p.hasMid = true;
    return p;
}

Paint Paint::Vertical(float y0, float y1, Color top, Color bottom) { return Linear({0, y0}, {0, y1}, top, bottom); }

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    p.p1 = {radius, 0};
    p.c0 = inner;
    p.c1 = Mix(inner, outer, 0.5f);
    p.c2 = outer;
    p.step = {radius > 0 ? 1 / radius : 0, 0};
    return p;
}

// Inigo Quilez's ellipse approximation: exact on the axes, close enough elsewhere for a 1 px ramp.
float Ellipse::Distance(float x, float y) const {
    if (rx <= 0 || ry <= 0) return 1e9f; // a flat ellipse covers nothing
    float px = (x - c.x), py = (y - c.y);
    float k0 = Len(px / rx, py / ry);
    float k1 = Len(px / (rx * rx), py / (ry * ry));
    // At the centre k0 and k1 are both 0; the nearest edge is the minor radius away, and returning
    // here avoids 0 / 0.
    if (k1 <= 0) return -std::min(rx, ry);
    // With rx = 10, ry = 2 and a point 5 px along the long axis, k0 = 0.5 and k1 = 0.05 give -5,
    // which the limit below raises to -1.
    float d = k0 * (k0 - 1) / k1;
    // Deep inside a long ellipse the approximation overstates the depth; the gap between the
    // ellipse and its copy scaled by k0 is at least (1 - k0) × the minor radius, so never claim more.
    return k0 < 1 ? std::max(d, (k0 - 1) * std::min(rx, ry)) : d;
}

float RoundRect::Distance(float px, float py) const {
    // Capping the radius at half the shorter side keeps hx and hy from going negative: a 10 × 4
    // box with radius 9 gets r = 2, hx = 3, hy = 0.
    float r = std::min(radius, std::min(w, h) * 0.5f);
    float hx = w * 0.5f - r, hy = h * 0.5f - r;
    float qx = std::fabs(px - (x + w * 0.5f)) - hx;
    float qy = std::fabs(py - (y + h * 0.5f)) - hy;
    float outside = Len(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

float Capsule::Distance(float x, float y) const {
    float pax = x - a.x, pay = y - a.y, bax = b.x - a.x, bay = b.y - a.y;
    float len2 = bax * bax + bay * bay;
    // Position of the nearest point along the segment, clamped so that points past an end measure
    // to that end's cap. A zero-length segment acts as a circle about a.
    float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.f, 1.f) : 0;
    return Len(pax - bax * h, pay - bay * h) - r;
}

void Polygon::Prepare() const {
    edges_.clear();
    const size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 e = points[j] - points[i];
        float len2 = e.x * e.x + e.y * e.y;
        // A repeated point gets 0, which pins t to 0 in Distance and measures to the point itself.
        edges_.push_back({points[i], e, len2 > 0 ? 1 / len2 : 0});
    }
}

float Polygon::Distance(float x, float y) const {
    if (points.size() < 3) return 1e9f;
    if (edges_.size() != points.size() || edges_[0].a != points[0]) Prepare();
    float best = 1e30f;
    bool inside = false;
    for (const Edge& edge : edges_) {
        const float wx = x - edge.a.x, wy = y - edge.a.y;
        const float t = std::max(0.f, std::min((wx * edge.e.x + wy * edge.e.y) * edge.invLen2, 1.f));
        const float dx = wx - edge.e.x * t, dy = wy - edge.e.y * t;
        best = std::min(best, dx * dx + dy * dy);
        // Crossing test without a division: the sign of the cross product tells the side.
        const bool up = edge.a.y <= y, down = edge.a.y + edge.e.y > y, left = edge.e.x * wy > edge.e.y * wx;
        // An edge counts only if y lies between its ends, with just the lower y inclusive, so a
        // corner shared by two edges is not counted twice. Each crossing flips the parity.
        if ((up && down && left) || (!up && !down && !left)) inside = !inside;
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

Bounds Polygon::bounds() const {
    if (points.empty()) return {};
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vector2 p : points) b = Bounds::Union(b, {p.x, p.y, p.x, p.y});
    return b;
}

Polygon Star(Vector2 c, float ro, float ri, int tips, float angleRad) {
    Polygon p;
    for (int i = 0; i < tips * 2; ++i) {
        // Steps of half a tip: with 5 tips the points lie 36° apart, even ones on ro and odd ones
        // on ri.
        float a = angleRad + platform::kPi * i / tips;
        float r = (i % 2 == 0) ? ro : ri;
        p.points.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return p;
}

Polygon RegularPolygon(Vector2 c, float r, int sides, float angleRad) {
    Polygon p;
    for (int i = 0; i < sides; ++i) {
        float a = angleRad + 2 * platform::kPi * i / sides;
        p.points.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return p;
}

Polygon Spikes(float x0, float x1, float baseY, float tipY, int count) {
    Polygon p;
    float step = (x1 - x0) / count;
    p.points.push_back({x0, baseY});
    for (int i = 0; i < count; ++i) {
        p.points.push_back({x0 + step * (i + 0.5f), tipY});
        p.points.push_back({x0 + step * (i + 1), baseY});
    }
    return p;
}

float Hash01(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // 24 bits fit a float exactly, so the result never rounds up to 1.
    return (h & 0xffffff) / static_cast<float>(0x1000000);
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    // Going through a signed integer keeps negative cells defined, and unsigned wrap-around makes
    // -1 + 1 land on cell 0.
    auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx));
    auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy));
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](std::uint32_t dx, std::uint32_t dy) { return Hash01(ix + dx + seed * 7919u, iy + dy); };
    float a = at(0, 0), b = at(1, 0), c = at(0, 1), d = at(1, 1);
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

float Fbm(float x, float y, std::uint32_t seed) {
    return ValueNoise(x, y, seed) * 0.67f + ValueNoise(x * 2.03f + 17.1f, y * 2.03f + 5.3f, seed + 1) * 0.33f;
}

void Canvas::FillAll(const Paint& paint) {
    for (int y = 0; y < bmp_.height; ++y) FillRun(y, 0, bmp_.width, paint);
}

void Canvas::Modulate(int x, int y, float k) {
    std::uint32_t& px = bmp_.pixels[static_cast<size_t>(y) * static_cast<size_t>(bmp_.width) + x];
    // Pack clamps, so brightening saturates: 240 with k = 1.2 becomes 255, not 288.
    float r = (px & 0xff) / 255.f * k, g = ((px >> 8) & 0xff) / 255.f * k, b = ((px >> 16) & 0xff) / 255.f * k;
    px = Pack(r, g, b, (px >> 24) / 255.f);
}

void Canvas::ScaleAlpha(int x, int y, float k) {
    std::uint32_t& px = bmp_.pixels[static_cast<size_t>(y) * static_cast<size_t>(bmp_.width) + x];
    // Adding 0.5 makes the truncating cast round to nearest; the colour bits stay as they are.
    auto a = static_cast<std::uint32_t>((px >> 24) * std::clamp(k, 0.f, 1.f) + 0.5f);
    px = (px & 0x00ffffffu) | (a << 24);
}

} // namespace content::art
