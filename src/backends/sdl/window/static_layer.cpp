/*
 * Finds the commands that can come from a kept picture and sums them up in one key. Plan hashes
 * each command and looks the hash up in the last frame's list; those not held leave their boxes in
 * onTop_, which keeps later commands that overlap them out of the picture. Calls must follow the
 * frames in order, as each one replaces previous_.
 */
#include "backends/sdl/window/static_layer.h"

#include "backends/sdl/window/float_bits.h"

#include <algorithm>

namespace sdl {

namespace {

void Mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }

} // namespace

void StaticLayerPlanner::Plan(const engine::DrawList& list, const std::vector<PixelBox>& bounds, LayerPlan& out) {
    const size_t n = list.commands.size();
    out.isHeld.assign(n, 0);
    out.heldCount = 0;
    out.key = 0xcbf29ce484222325ull;
    Mix(out.key, static_cast<std::uint64_t>(static_cast<std::uint32_t>(list.screenWidth)) << 32 |
                     static_cast<std::uint32_t>(list.screenHeight));
    for (float v : {list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a})
        Mix(out.key, FloatBits(v));

    current_.clear();
    onTop_.clear();
    for (size_t i = 0; i < n; ++i) {
        const std::uint64_t h = HashCommand(list.commands[i]);
        current_.push_back(h);
        const PixelBox& box = bounds[i];
        bool isHeld = std::binary_search(previous_.begin(), previous_.end(), h) &&
                      std::none_of(onTop_.begin(), onTop_.end(), [&](const PixelBox& b) { return b.Overlaps(box); });
        if (isHeld) {
            out.isHeld[i] = 1;
            ++out.heldCount;
            Mix(out.key, h);
        } else {
            onTop_.push_back(box);
        }
    }
    // Sorted for the next call's binary search; the swap lets both buffers be reused.
    std::sort(current_.begin(), current_.end());
    previous_.swap(current_);
}

} // namespace sdl
