#include "backends/sdl/window/quad_mesh.h"

#include "platform/drawing.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using platform::Vector2;

namespace {

// Where a rectangle sits on screen and which part of the texture it shows. Local points are pixels
// from the centre with y up; texture points are 0..1 of the sprite from its bottom-left.
struct Placement {
    Vector2 center;
    float halfW = 0;
    float halfH = 0;
    float cosA = 1;
    float sinA = 0;
    bool flipX = false;
    bool flipY = false;
    platform::Rect uv{0, 0, 1, 1};
    SDL_Color color{255, 255, 255, 255};
    float screenH = 0;

    SDL_Vertex Vertex(float lx, float ly, float u, float v) const {
        float rx = lx * cosA - ly * sinA;
        float ry = lx * sinA + ly * cosA;
        if (flipX) u = 1 - u;
        if (flipY) v = 1 - v;
        SDL_Vertex out;
        out.position = {center.x + rx, screenH - (center.y + ry)};
        out.color = color;
        out.tex_coord = {uv.x + u * uv.width, 1 - (uv.y + v * uv.height)};
        return out;
    }
    // Texture point of a local point when the texture is stretched over the whole rectangle.
    SDL_Vertex Stretched(float lx, float ly) const {
        float u = halfW > 0 ? (lx + halfW) / (2 * halfW) : 0.5f;
        float v = halfH > 0 ? (ly + halfH) / (2 * halfH) : 0.5f;
        return Vertex(lx, ly, u, v);
    }
};

Placement Place(Vector2 center, Vector2 size, float rotationDeg, const engine::DrawCommand& c, float screenH) {
    Placement p;
    p.center = center;
    p.halfW = std::fabs(size.x) / 2;
    p.halfH = std::fabs(size.y) / 2;
    float a = rotationDeg * platform::kDegToRad;
    p.cosA = std::cos(a);
    p.sinA = std::sin(a);
    p.flipX = c.flipX;
    p.flipY = c.flipY;
    p.uv = c.uv;
    p.color = ToSdlColor(c.color);
    p.screenH = screenH;
    return p;
}

void AppendRect(Mesh& mesh, const Placement& p) {
    int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(p.Stretched(-p.halfW, -p.halfH));
    mesh.vertices.push_back(p.Stretched(p.halfW, -p.halfH));
    mesh.vertices.push_back(p.Stretched(p.halfW, p.halfH));
    mesh.vertices.push_back(p.Stretched(-p.halfW, p.halfH));
    // SDL's software renderer turns two triangles that make an upright rectangle into a plain copy of
    // the texture, losing a quarter turn. Four triangles around the centre are never taken for one.
    if (std::fabs(std::fabs(p.sinA) - 1) < 1e-4f) {
        mesh.vertices.push_back(p.Stretched(0, 0));
        for (int i : {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0}) mesh.indices.push_back(base + i);
        return;
    }
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// Borders keep their pixel size while the middle stretches; when the rectangle is smaller than its
// two borders, both shrink in proportion.
void AppendNineSlice(Mesh& mesh, const Placement& p, const platform::Sprite& sprite, float sliceScale) {
    float spriteW = static_cast<float>(std::max(1, sprite.widthPx));
    float spriteH = static_cast<float>(std::max(1, sprite.heightPx));
    float left = sprite.border[0] * sliceScale, bottom = sprite.border[1] * sliceScale;
    float right = sprite.border[2] * sliceScale, top = sprite.border[3] * sliceScale;
    float w = 2 * p.halfW, h = 2 * p.halfH;
    if (left + right > w && left + right > 0) {
        float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > h && bottom + top > 0) {
        float k = h / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {-p.halfW, -p.halfW + left, p.halfW - right, p.halfW};
    const float ys[4] = {-p.halfH, -p.halfH + bottom, p.halfH - top, p.halfH};
    const float us[4] = {0, sprite.border[0] / spriteW, 1 - sprite.border[2] / spriteW, 1};
    const float vs[4] = {0, sprite.border[1] / spriteH, 1 - sprite.border[3] / spriteH, 1};
    int base = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) mesh.vertices.push_back(p.Vertex(xs[col], ys[row], us[col], vs[row]));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            int a = base + row * 4 + col;
            for (int i : {a, a + 1, a + 5, a, a + 5, a + 4}) mesh.indices.push_back(i);
        }
    }
}

// The point of the rectangle's outline in direction `angle`, clockwise from straight up.
Vector2 OutlinePoint(const Placement& p, float angle) {
    Vector2 d{std::sin(angle), std::cos(angle)};
    float sx = std::fabs(d.x) > 1e-6f ? p.halfW / std::fabs(d.x) : 1e30f;
    float sy = std::fabs(d.y) > 1e-6f ? p.halfH / std::fabs(d.y) : 1e30f;
    return d * std::min(sx, sy);
}

void AppendRadial(Mesh& mesh, const Placement& p, float fill) {
    const float full = 2 * platform::kPi;
    float end = fill * full;
    float corner = std::atan2(p.halfW, p.halfH); // top-right corner, clockwise from up
    const float corners[4] = {corner, platform::kPi - corner, platform::kPi + corner, full - corner};
    int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(p.Stretched(0, 0));
    auto add = [&](float angle) {
        Vector2 q = OutlinePoint(p, angle);
        mesh.vertices.push_back(p.Stretched(q.x, q.y));
    };
    add(0);
    for (float c : corners)
        if (c < end) add(c);
    add(end);
    int last = static_cast<int>(mesh.vertices.size()) - 1;
    for (int i = base + 1; i < last; ++i) {
        mesh.indices.push_back(base);
        mesh.indices.push_back(i);
        mesh.indices.push_back(i + 1);
    }
}

// A disc inscribed in the rectangle, opaque to 60 % of its radius, fading to clear at the edge.
void AppendRoundDot(Mesh& mesh, const Placement& p) {
    constexpr int kSegments = 20;
    constexpr float kSolid = 0.6f;
    int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(p.Stretched(0, 0));
    for (int i = 0; i < kSegments; ++i) {
        float a = 2 * platform::kPi * static_cast<float>(i) / kSegments;
        float x = std::cos(a) * p.halfW, y = std::sin(a) * p.halfH;
        mesh.vertices.push_back(p.Stretched(x * kSolid, y * kSolid));
        SDL_Vertex edge = p.Stretched(x, y);
        edge.color.a = 0;
        mesh.vertices.push_back(edge);
    }
    for (int i = 0; i < kSegments; ++i) {
        int inner = base + 1 + 2 * i, outer = inner + 1;
        int nextInner = base + 1 + 2 * ((i + 1) % kSegments), nextOuter = nextInner + 1;
        for (int k : {base, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner})
            mesh.indices.push_back(k);
    }
}

// A broken transform (a division by zero upstream) must not reach the rasterizer.
bool IsFinite(const engine::DrawCommand& c) {
    return std::isfinite(c.center.x) && std::isfinite(c.center.y) && std::isfinite(c.size.x) &&
           std::isfinite(c.size.y) && std::isfinite(c.rotationDeg) && std::isfinite(c.end.x) && std::isfinite(c.end.y);
}

} // namespace

SDL_Color ToSdlColor(platform::Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void AppendQuad(Mesh& mesh, const engine::DrawCommand& c, float screenH) {
    if (c.color.a <= 0 || !(c.radialFill > 0) || !IsFinite(c)) return;
    Placement p = Place(c.center, c.size, c.rotationDeg, c, screenH);
    const platform::Sprite* s = c.sprite;
    bool hasBorders = s && (s->border[0] | s->border[1] | s->border[2] | s->border[3]) != 0;
    if (c.isRoundDot && !s)
        AppendRoundDot(mesh, p);
    else if (c.radialFill < 1)
        AppendRadial(mesh, p, c.radialFill);
    else if (c.sliced && hasBorders)
        AppendNineSlice(mesh, p, *s, c.sliceScale);
    else
        AppendRect(mesh, p);
}

void AppendLine(Mesh& mesh, const engine::DrawCommand& c, float screenH) {
    Vector2 d = c.end - c.center;
    float length = d.Length();
    if (!(length > 0) || !(c.size.x > 0) || c.color.a <= 0 || !IsFinite(c)) return;
    float angleDeg = std::atan2(d.y, d.x) / platform::kDegToRad;
    Placement p = Place((c.center + c.end) * 0.5f, {length, c.size.x}, angleDeg, c, screenH);
    AppendRect(mesh, p);
}

} // namespace sdl
