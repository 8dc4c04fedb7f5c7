#pragma once

#include "backends/sdl/window/draw_list_diff.h"
#include "engine/drawing/draw_list.h"

#include <cstdint>
#include <vector>

namespace sdl {

/// Which commands of a frame can come from a picture kept from earlier frames. A command is held
/// when the frame before drew it exactly so, and no command drawn after the picture (one that moves,
/// or one held back by it) comes before it in the list and overlaps it: the held ones are then drawn
/// first, into the picture, and the rest on top, in order, with the same pixels as the whole list.
struct LayerPlan {
    std::vector<std::uint8_t> isHeld; ///< one a command
    int heldCount = 0;
    /// The held commands in order with the clear colour and screen size; the picture is good while
    /// this stays the same.
    std::uint64_t key = 0;
};

class StaticLayerPlanner {
public:
    /// `bounds[i]` is the box command i can touch. Remembers this frame's commands for the next call.
    void Plan(const engine::DrawList& list, const std::vector<PixelBox>& bounds, LayerPlan& out);
    /// Forgets earlier frames: the next frame holds nothing.
    void Reset() { previous_.clear(); }

private:
    std::vector<std::uint64_t> previous_; // sorted hashes of the last frame's commands
    std::vector<std::uint64_t> current_;
    std::vector<PixelBox> onTop_;
};

} // namespace sdl
