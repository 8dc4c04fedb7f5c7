#pragma once

#include "engine/drawing/draw_list.h"

#include <cstdint>

namespace sdl {

/// Bottom-up screen pixels, as the draw list measures them: [x0, x1) × [y0, y1).
struct PixelBox {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

/// Every field that changes what a command draws, mixed into one value: equal commands hash equal.
std::uint64_t HashCommand(const engine::DrawCommand& c);
bool SameCommand(const engine::DrawCommand& a, const engine::DrawCommand& b);
/// Would both lists put the same pixels on the screen (same size, clear colour and commands)?
bool SameDrawing(const engine::DrawList& a, const engine::DrawList& b);

/// The pixels a Quad or Line command can touch, with a pixel to spare for the rasterizer's rounding.
/// A command with a broken number gets a box over everything, so it never hides a change.
PixelBox ShapeBounds(const engine::DrawCommand& c);

} // namespace sdl
