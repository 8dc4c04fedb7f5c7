#pragma once

#include "platform/geometry.h"
#include "platform/ui.h"

#include <string>
#include <vector>

namespace platform {
class Scene;
struct Sprite;
} // namespace platform

namespace engine {

enum class DrawKind { Quad, Line, Text };

/// One thing to draw, in screen pixels with the origin at the bottom-left. Commands are already in
/// drawing order: world (camera space, by sorting order) first, then canvases by sorting order.
struct DrawCommand {
    DrawKind kind = DrawKind::Quad;

    // Quad: a sprite (or a plain colour when `sprite` is null) centred at `center`, `size` pixels,
    // rotated counter-clockwise by `rotationDeg`, tinted by `color`.
    const platform::Sprite* sprite = nullptr;
    platform::Color color = platform::Color::White();
    platform::Vector2 center;
    platform::Vector2 size;
    float rotationDeg = 0;
    bool flipX = false;
    bool flipY = false;
    /// The part of the sprite shown, 0..1 of its width and height from its bottom-left (fills).
    platform::Rect uv{0, 0, 1, 1};
    /// Radial fill: the part of a full turn shown, clockwise from the top; 1 = whole.
    float radialFill = 1;
    /// Draw with the sprite's nine-slice borders, each border `sliceScale` pixels per sprite pixel.
    bool sliced = false;
    float sliceScale = 1;
    /// A quad without sprite drawn as a soft round dot rather than a square (particles).
    bool isRoundDot = false;

    // Line: from `center` to `end`, `size.x` pixels wide, of `color` (or `sprite` stretched along it).
    platform::Vector2 end;

    // Text: `text` laid out in `rect` by `alignment`, `fontPx` pixels high.
    std::string text;
    int fontPx = 32;
    platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter;
    bool bold = true;
    platform::Color outline = platform::Color::Clear();
    platform::Rect rect;
};

struct DrawList {
    platform::Color clearColor = platform::Color::Black();
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawCommand> commands;

    void Clear() { commands.clear(); }
};

/// Fills `out` with what the scene shows now: the main camera's view of sprite renderers, lines and
/// particles, then every canvas. Reuses `out`'s storage (no allocation in steady play).
void BuildDrawList(const platform::Scene& scene, DrawList& out);

} // namespace engine
