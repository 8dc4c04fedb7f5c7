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

private:
    void Release(bool inside, platform::Vector2 screenPoint);

    platform::Ref<platform::Button> pressed_;
    bool wasDown_ = false;
    std::vector<platform::Canvas*> canvases_; // reused every frame
};

} // namespace engine
