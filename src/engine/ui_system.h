#pragma once

#include "platform/geometry.h"
#include "platform/ui.h"

#include <vector>

namespace engine {

/// Lays out the canvases of the current scene and routes pointer presses to their buttons.
class UiSystem {
public:
    /// Computes every rect transform's screen rect (screen pixels, origin bottom-left).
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
    void Release(bool inside, platform::Vector2 screenPoint);
    void CollectReachable(std::vector<platform::Button*>& out);

    platform::Ref<platform::Button> pressed_;
    platform::Ref<platform::Button> focused_;
    bool wasDown_ = false;
    std::vector<platform::Canvas*> canvases_; // reused every frame
};

} // namespace engine
