#pragma once

#include "engine/drawing/draw_list.h"

namespace sdl {

/// Decides which frames are drawn: a frame whose draw list is the same as the last one drawn puts the
/// same pixels on the screen, so it is neither drawn nor presented, unless a redraw was asked for (the
/// window was exposed or resized, a screenshot, a shake). Shared by the desktop and browser loops.
class FrameGate {
public:
    /// The next list is drawn whatever it holds; kept until a frame is drawn (a minimised window
    /// draws none).
    void AskRedraw() { isRedrawAsked_ = true; }
    /// True when `list` must be drawn; it is then remembered as the one on the screen.
    bool ShouldDraw(const engine::DrawList& list);

private:
    engine::DrawList shown_; // kept across frames so its storage is reused
    bool hasShown_ = false;
    bool isRedrawAsked_ = false;
};

} // namespace sdl
