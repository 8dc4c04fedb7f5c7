/*
 * Keeps a copy of the last draw list passed for drawing and turns down a new list that equals it,
 * unless a redraw is pending.
 */
#include "backends/sdl/window/frame_gate.h"

#include "backends/sdl/window/draw_list_diff.h"

namespace sdl {

bool FrameGate::ShouldDraw(const engine::DrawList& list) {
    if (!isRedrawAsked_ && hasShown_ && SameDrawing(list, shown_)) return false;
    shown_.clearColor = list.clearColor;
    shown_.screenWidth = list.screenWidth;
    shown_.screenHeight = list.screenHeight;
    shown_.commands = list.commands;
    hasShown_ = true;
    isRedrawAsked_ = false;
    return true;
}

} // namespace sdl
