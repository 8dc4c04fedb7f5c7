/*
 * Feeds single draw commands to AppendQuad and AppendLine and checks the triangles that come back,
 * without opening a window. Commands use bottom-up coordinates while the mesh is in SDL pixels
 * with y running down, so every expected y is 200 minus the command's. The helpers reduce a mesh
 * to its bounding box, its total area or a point test, and they look at everything the mesh holds,
 * so each command is appended to a fresh Mesh.
 */
#include "backends/sdl/window/quad_mesh.h"

#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using engine::DrawCommand;
using engine::DrawKind;
using platform::Rect;
using platform::Vector2;
using sdl::Mesh;

namespace {

// The flip maps y to 200 - y, so a centre at y 100 stays at 100, which keeps the numbers of the
// fill and dot tests readable.
constexpr float kScreenH = 200;

struct Box {
    float left, top, right, bottom;
};

// An empty mesh leaves the box inside out (left 1e9, right -1e9), so a comparison with real edges
// fails instead of passing by accident.
Box Bounds(const Mesh& m) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const SDL_Vertex& v : m.vertices) {
        b.left = std::min(b.left, v.position.x);
        b.right = std::max(b.right, v.position.x);
        b.top = std::min(b.top, v.position.y);
        b.bottom = std::max(b.bottom, v.position.y);
    }
    return b;
}

// The vertex at SDL point (x, y), which must exist.
const SDL_Vertex& VertexAt(const Mesh& m, float x, float y) {
    for (const SDL_Vertex& v : m.vertices)
        if (std::fabs(v.position.x - x) < 1e-3f && std::fabs(v.position.y - y) < 1e-3f) return v;
    // ADD_FAILURE records the failure but does not leave the function, so some vertex still has to
    // be returned. The mesh must therefore hold at least one.
    ADD_FAILURE() << "no vertex at " << x << ", " << y;
    return m.vertices.front();
}

// Sums half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles count twice: a right area together with right bounds rules out both gaps and overlaps.
float Area(const Mesh& m) {
    float area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const SDL_FPoint& a = m.vertices[static_cast<size_t>(m.indices[i])].position;
        const SDL_FPoint& b = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
        const SDL_FPoint& c = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

bool Covers(const Mesh& m, float x, float y) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const SDL_FPoint& a = m.vertices[static_cast<size_t>(m.indices[i])].position;
        const SDL_FPoint& b = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
        const SDL_FPoint& c = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
        // The sign tells on which side of the line p-q the point lies. A point inside a triangle
        // is on the same side of all three edges, whatever the winding; a zero means it is on the
        // edge and counts as covered.
        auto side = [&](SDL_FPoint p, SDL_FPoint q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

// The other fields keep their DrawCommand defaults, so a test sets just the ones it is about.
DrawCommand Quad(Vector2 center, Vector2 size) {
    DrawCommand c;
    c.center = center;
    c.size = size;
    return c;
}

TEST(QuadMesh, RectangleLandsInSdlPixelsAfterRotation) {
    struct Case {
        float rotationDeg;
        Box box;
    };
    // A 40 x 20 rectangle around (100, 50), bottom-up; SDL's y of 50 is 150.
    const Case cases[] = {
        {0, {80, 140, 120, 160}}, {90, {90, 130, 110, 170}}, {180, {80, 140, 120, 160}}, {-90, {90, 130, 110, 170}}};
    // At 90 degrees the half extents 20 and 10 swap: x runs 100 ± 10 and y 150 ± 20, which gives
    // 90, 130, 110, 170. The bounds are equal for 90 and -90; the direction of the turn is settled
    // by the next test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotationDeg);
        Mesh m;
        DrawCommand q = Quad({100, 50}, {40, 20});
        q.rotationDeg = c.rotationDeg;
        sdl::AppendQuad(m, q, kScreenH);
        Box b = Bounds(m);
        EXPECT_NEAR(b.left, c.box.left, 1e-3f);
        EXPECT_NEAR(b.top, c.box.top, 1e-3f);
        EXPECT_NEAR(b.right, c.box.right, 1e-3f);
        EXPECT_NEAR(b.bottom, c.box.bottom, 1e-3f);
        EXPECT_NEAR(Area(m), 800, 1e-2f);
    }
}

TEST(QuadMesh, CounterClockwiseRotationTurnsTheRightEdgeUp) {
    Mesh m;
    DrawCommand q = Quad({100, 50}, {40, 20});
    q.rotationDeg = 90;
    sdl::AppendQuad(m, q, kScreenH);
    // The texture's right edge (u = 1) now points up the screen: SDL's smaller y.
    float topY = Bounds(m).top;
    // The right edge was at x 120; turned up it lies at y 70 bottom-up, which is 130 in SDL. Both
    // of its vertices must be there.
    for (const SDL_Vertex& v : m.vertices)
        if (std::fabs(v.tex_coord.x - 1) < 1e-6f) {
            EXPECT_NEAR(v.position.y, topY, 1e-3f);
        }
}

TEST(QuadMesh, FlipsAndSubRectPickTheTextureCorner) {
    struct Case {
        bool flipX, flipY;
        Rect uv;
        SDL_FPoint topLeftTex; // texture point shown at the quad's top-left corner on screen
    };
    // The uv rectangle is bottom-up, but texture coordinates start at the top. A bottom quarter
    // {0, 0, 1, 0.25} thus has its upper edge at 1 - 0.25 = 0.75. A flip swaps edges within the
    // sub-rectangle: the left half flipped starts at u 0.5, not at 1.
    const Case cases[] = {
        {false, false, {0, 0, 1, 1}, {0, 0}},
        {true, false, {0, 0, 1, 1}, {1, 0}},
        {false, true, {0, 0, 1, 1}, {0, 1}},
        {true, true, {0, 0, 1, 1}, {1, 1}},
        {false, false, {0, 0, 0.5f, 1}, {0, 0}},
        {false, false, {0, 0, 1, 0.25f}, {0, 0.75f}},
        {false, false, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0}},
        {true, false, {0, 0, 0.5f, 1}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY << " uv " << c.uv.x << "," << c.uv.y << " " << c.uv.width
                                        << "x" << c.uv.height);
        Mesh m;
        DrawCommand q = Quad({100, 50}, {40, 20});
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        q.uv = c.uv;
        sdl::AppendQuad(m, q, kScreenH);
        // The top-left corner on screen: 100 - 20 = 80 and 200 - (50 + 10) = 140.
        const SDL_Vertex& v = VertexAt(m, 80, 140);
        EXPECT_NEAR(v.tex_coord.x, c.topLeftTex.x, 1e-6f);
        EXPECT_NEAR(v.tex_coord.y, c.topLeftTex.y, 1e-6f);
    }
}

TEST(QuadMesh, NineSliceKeepsBordersAtTheirPixelSize) {
    platform::Sprite panel;
    panel.widthPx = 16;
    panel.heightPx = 16;
    panel.border[0] = panel.border[1] = panel.border[2] = panel.border[3] = 4;
    struct Case {
        Vector2 size;
        float scale;
        std::set<float> xs;
    };
    // Border pixels times scale give the inner columns: 4 * 2 = 8 from the left and 200 - 8 = 192.
    // At width 10 the two borders meet at 5, so two of the four columns share an x and the set
    // holds three values.
    const Case cases[] = {
        {{200, 100}, 2, {0, 8, 192, 200}},
        {{200, 100}, 1, {0, 4, 196, 200}},
        {{10, 100}, 2, {0, 5, 10}}, // too narrow for two 8-pixel borders: each shrinks to 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        // Centring at half the size puts the left edge at x 0 and the top edge at SDL y 100, the
        // row looked up below.
        DrawCommand q = Quad({c.size.x / 2, 50}, c.size);
        q.sprite = &panel;
        q.sliced = true;
        q.sliceScale = c.scale;
        Mesh m;
        sdl::AppendQuad(m, q, kScreenH);
        // A 4 x 4 grid of vertices makes nine cells of two triangles each, 9 * 6 = 54 indices. The
        // narrow case keeps this layout, with a middle column of no width.
        ASSERT_EQ(m.vertices.size(), 16u);
        EXPECT_EQ(m.indices.size(), 54u);
        std::set<float> xs;
        // The sets are compared exactly, so float noise is rounded off to thousandths first.
        for (const SDL_Vertex& v : m.vertices) xs.insert(std::round(v.position.x * 1000) / 1000);
        EXPECT_EQ(xs, c.xs);
        EXPECT_NEAR(Area(m), c.size.x * c.size.y, 1e-1f);
        // The border column samples exactly the sprite's border.
        EXPECT_NEAR(VertexAt(m, *std::next(c.xs.begin()), 100).tex_coord.x, 4 / 16.f, 1e-6f);
    }
}

TEST(QuadMesh, SlicedWithoutBordersStretchesWhole) {
    platform::Sprite plain;
    DrawCommand q = Quad({50, 50}, {100, 100});
    // The flag asks for slicing, but with the sprite's borders left at their defaults the result
    // is a plain quad of four corners.
    q.sprite = &plain;
    q.sliced = true;
    Mesh m;
    sdl::AppendQuad(m, q, kScreenH);
    EXPECT_EQ(m.vertices.size(), 4u);
}

TEST(QuadMesh, RadialFillShowsClockwiseFromTheTop) {
    struct Case {
        float fill;
        float area;
        bool upperRight, lowerRight, lowerLeft, upperLeft;
    };
    // The rays at multiples of an eighth hit corners and edge middles of the square, so area is
    // exactly fill * 10000. The sample points lie at about 63, 153, 207 and 297 degrees clockwise
    // from the top, so the upper right one is still bare at 0.125 (45 degrees) and the upper left
    // one appears only at 0.875 (315 degrees).
    const Case cases[] = {
        {0.125f, 1250, false, false, false, false}, {0.25f, 2500, true, false, false, false},
        {0.5f, 5000, true, true, false, false},     {0.75f, 7500, true, true, true, false},
        {0.875f, 8750, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        DrawCommand q = Quad({100, 100}, {100, 100}); // SDL centre (100, 100) too
        q.radialFill = c.fill;
        Mesh m;
        sdl::AppendQuad(m, q, kScreenH);
        EXPECT_NEAR(Area(m), c.area, 0.5f);
        EXPECT_EQ(Covers(m, 140, 80), c.upperRight);
        EXPECT_EQ(Covers(m, 120, 140), c.lowerRight);
        EXPECT_EQ(Covers(m, 80, 140), c.lowerLeft);
        EXPECT_EQ(Covers(m, 60, 80), c.upperLeft);
    }
    // An eighth covers only the wedge right of straight up.
    DrawCommand q = Quad({100, 100}, {100, 100});
    q.radialFill = 0.125f;
    Mesh m;
    sdl::AppendQuad(m, q, kScreenH);
    // This point is about 18 degrees right of straight up, inside the 45 degree wedge; the next is
    // its mirror image on the left.
    EXPECT_TRUE(Covers(m, 110, 70));
    EXPECT_FALSE(Covers(m, 90, 70));
}

TEST(QuadMesh, RoundDotIsASoftDiscInItsRectangle) {
    DrawCommand dot = Quad({100, 100}, {40, 20});
    dot.isRoundDot = true;
    Mesh m;
    sdl::AppendQuad(m, dot, kScreenH);
    Box b = Bounds(m);
    EXPECT_NEAR(b.left, 80, 1e-3f);
    EXPECT_NEAR(b.right, 120, 1e-3f);
    EXPECT_NEAR(b.top, 90, 1e-3f);
    EXPECT_NEAR(b.bottom, 110, 1e-3f);
    // The ellipse's area is about 628; the tolerance of 30 leaves room for a rim made of straight
    // pieces.
    EXPECT_NEAR(Area(m), platform::kPi * 20 * 10, 30); // an ellipse, not the 800 of its rectangle
    EXPECT_TRUE(Covers(m, 100, 100));
    // Measured in radii it is 18/20 and 8/10 from the centre, and 0.81 + 0.64 is more than 1.
    EXPECT_FALSE(Covers(m, 82, 92)); // a corner of the rectangle
    // Opaque in the middle and fully transparent on the rim: interpolation between these vertices
    // makes the soft edge.
    EXPECT_EQ(VertexAt(m, 100, 100).color.a, 255);
    EXPECT_EQ(VertexAt(m, 120, 100).color.a, 0);

    platform::Sprite spark;
    dot.sprite = &spark; // a sprite wins: particles with a picture stay rectangles
    Mesh withSprite;
    sdl::AppendQuad(withSprite, dot, kScreenH);
    EXPECT_EQ(withSprite.vertices.size(), 4u);
}

TEST(QuadMesh, NothingForInvisibleOrBrokenQuads) {
    const float nan = std::nanf(""), inf = INFINITY;
    DrawCommand empty = Quad({10, 10}, {10, 10});
    empty.radialFill = 0;
    DrawCommand clear = Quad({10, 10}, {10, 10});
    clear.color = platform::Color::Clear();
    DrawCommand nanFill = Quad({10, 10}, {10, 10});
    nanFill.radialFill = nan;
    DrawCommand turned = Quad({10, 10}, {10, 10});
    turned.rotationDeg = inf;
    // Each command has one thing wrong with it. NaN needs its own cases because every ordered
    // comparison with it is false, so a test such as fill <= 0 does not catch it.
    for (const DrawCommand& c : {empty, clear, nanFill, turned, Quad({nan, 10}, {10, 10}), Quad({10, 10}, {inf, 10})}) {
        Mesh m;
        sdl::AppendQuad(m, c, kScreenH);
        EXPECT_TRUE(m.IsEmpty());
    }
}

TEST(QuadMesh, LineIsARectangleAlongItsPoints) {
    struct Case {
        Vector2 from, to;
        Box box;
    };
    // The width of 4 is spread evenly about the line and nothing is added at the ends: y 10
    // becomes 190 ± 2, while x stays 10 to 110.
    const Case cases[] = {
        {{10, 10}, {110, 10}, {10, 188, 110, 192}},
        {{50, 20}, {50, 120}, {48, 80, 52, 180}},
    };
    for (const Case& c : cases) {
        DrawCommand line;
        line.kind = DrawKind::Line;
        line.center = c.from;
        line.end = c.to;
        line.size = {4, 0};
        Mesh m;
        sdl::AppendLine(m, line, kScreenH);
        Box b = Bounds(m);
        EXPECT_NEAR(b.left, c.box.left, 1e-3f);
        EXPECT_NEAR(b.top, c.box.top, 1e-3f);
        EXPECT_NEAR(b.right, c.box.right, 1e-3f);
        EXPECT_NEAR(b.bottom, c.box.bottom, 1e-3f);
    }
    DrawCommand point;
    point.kind = DrawKind::Line;
    // Two equal points give no direction to lay the width across, so no vertices are expected.
    point.center = point.end = {5, 5};
    point.size = {4, 0};
    Mesh m;
    sdl::AppendLine(m, point, kScreenH);
    EXPECT_TRUE(m.IsEmpty());
}

} // namespace
