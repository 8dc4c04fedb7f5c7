#pragma once

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui.h"

#include <vector>

namespace platform {
class Scene;
}

namespace engine {

// Walks over canvases shared by the layout, the pointer and the draw list, so that what is drawn on
// top is also what takes the press.

/// The canvases of `scene` on active objects with the component enabled, bottom first: by sorting
/// order, hierarchy order among equals. Reuses `out`'s storage.
void CollectCanvases(const platform::Scene& scene, std::vector<platform::Canvas*>& out);

/// The rect every canvas lays out in: the whole screen, in pixels.
inline platform::Rect CanvasScreenRect() {
    const platform::Screen& s = platform::GetScreen();
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

namespace detail {

template <class Visit>
void WalkCanvasNode(platform::GameObject& o, platform::Rect parentRect, bool isRoot, Visit& visit) {
    if (!o.activeInHierarchy()) return;
    // A nested canvas is a root of its own, drawn by its own sorting order.
    if (!isRoot && o.GetComponent<platform::Canvas>()) return;
    platform::Rect rect = parentRect;
    if (isRoot)
        rect = CanvasScreenRect();
    else if (const auto* rt = o.GetComponent<platform::RectTransform>())
        rect = rt->screenRect();
    visit(o, rect);
    for (size_t i = 0; i < o.children().size(); ++i) WalkCanvasNode(*o.children()[i], rect, false, visit);
}

} // namespace detail

/// Visits the canvas's object and its active descendants in hierarchy order (parents first), each with
/// its rect: its RectTransform's laid-out rect, or its parent's when it has none.
template <class Visit>
void WalkCanvas(const platform::Canvas& canvas, Visit&& visit) {
    detail::WalkCanvasNode(canvas.gameObject(), CanvasScreenRect(), true, visit);
}

} // namespace engine
