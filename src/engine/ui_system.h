#pragma once

#include "platform/geometry.h"
#include "platform/ui.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Lays out the canvases of the current scene and routes pointer presses to their buttons.
class UiSystem {
public:
    /// Computes the screen rects (screen pixels, origin bottom-left) of the rect transforms of every
    /// canvas on an active object, inactive elements included, so that a panel shown during Update
    /// has its rects at once. A canvas is laid out again only when something it is built from
    /// changed: the objects below it, their activation, an anchor, pivot, position or size, its
    /// scale, or the screen.
    void Layout();
    /// Routes this frame's pointer (touch 0 or the mouse) to the topmost interactable button:
    /// pressed on the way down, its operation called when released inside it.
    void DispatchPointer();
    /// The topmost interactable button under `screenPoint`, or null (after Layout).
    platform::Button* ButtonAt(platform::Vector2 screenPoint);
    /// Moves the keyboard / controller focus with this frame's arrow keys (A / D, which the d-pad's
    /// sides send, count as left / right) to the nearest reachable button that way, and presses the
    /// focused button on Enter. A button is reachable when it is navigable and a press at its centre
    /// would reach it, so buttons under a popup are not. The first key shows the focus on the
    /// reachable button nearest the screen's centre; a pointer press hides it.
    void DispatchKeys();
    /// The focused button while the focus is shown and the button still reachable, else null.
    platform::Button* focused();

    /// A press at the button's centre would reach it (and, with `forFocus`, it is navigable).
    bool IsReachable(platform::Button& button, bool forFocus = true);

private:
    /// The rect transforms below one canvas, parents first, with what they were last laid out from.
    struct Placement {
        platform::RectTransform* rt = nullptr;
        int parent = -1;     // index of the nearest placed ancestor; -1: the canvas's rect
        bool active = false; // as of the plan: (de)activation rebuilds the plans
        platform::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    struct CanvasPlan {
        platform::Canvas* canvas = nullptr;
        platform::Rect screen;
        float scale = 0;
        bool laidOut = false;
        std::vector<Placement> placements;
        std::vector<platform::Rect> rects; // scratch, one per placement
    };

    void RebuildPlans();
    void LayOutShownCanvases();
    static bool IsCurrent(const CanvasPlan& plan, platform::Rect screen, float scale);
    static void LayOut(CanvasPlan& plan, platform::Rect screen, float scale);
    void Release(bool inside, platform::Vector2 screenPoint);
    void CollectReachable(std::vector<platform::Button*>& out);

    platform::Ref<platform::Button> pressed_;
    platform::Ref<platform::Button> focused_;
    bool wasDown_ = false;
    std::vector<platform::Canvas*> canvases_; // reused every frame
    std::vector<CanvasPlan> plans_;
    std::uint64_t plansVersion_ = ~0ull; // engine::StructureVersion the plans were built at
};

} // namespace engine
