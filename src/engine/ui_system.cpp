#include "engine/ui_system.h"

#include "engine/drawing/canvas_walk.h"
#include "engine/runtime.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace platform {

struct UiAccess {
    static Rect& screenRect(RectTransform& rt) { return rt.screenRect_; }
    static bool& isPressed(Button& b) { return b.isPressed_; }
};

} // namespace platform

namespace engine {
namespace {

using platform::Button;
using platform::Canvas;
using platform::GameObject;
using platform::Image;
using platform::Rect;
using platform::RectTransform;
using platform::UiAccess;
using platform::Vector2;

// Anchors and pivot as in common UI kits: the anchors mark a span of the parent; the pivot sits
// `anchoredPosition` away from the point of that span the pivot names; the size is the span plus
// `sizeDelta`. Offsets and sizes are reference pixels, times the canvas's scale factor.
Rect Place(const RectTransform& rt, Rect parent, float scale) {
    Vector2 lo{parent.x + rt.anchorMin.x * parent.width, parent.y + rt.anchorMin.y * parent.height};
    Vector2 hi{parent.x + rt.anchorMax.x * parent.width, parent.y + rt.anchorMax.y * parent.height};
    Vector2 size{hi.x - lo.x + rt.sizeDelta.x * scale, hi.y - lo.y + rt.sizeDelta.y * scale};
    Vector2 pivotAt{lo.x + (hi.x - lo.x) * rt.pivot.x + rt.anchoredPosition.x * scale,
                    lo.y + (hi.y - lo.y) * rt.pivot.y + rt.anchoredPosition.y * scale};
    return {pivotAt.x - rt.pivot.x * size.x, pivotAt.y - rt.pivot.y * size.y, size.x, size.y};
}

// Inactive objects are laid out too, so that a panel shown during Update has its rects at once.
void LayoutTree(GameObject& o, Rect parent, float scale, bool underCanvas) {
    Rect rect = parent;
    auto* rt = o.GetComponent<RectTransform>();
    if (const auto* canvas = o.GetComponent<Canvas>()) {
        rect = CanvasScreenRect();
        scale = canvas->scaleFactor();
        underCanvas = true;
    } else if (rt && underCanvas) {
        rect = Place(*rt, parent, scale);
    }
    if (rt) UiAccess::screenRect(*rt) = rect;
    for (size_t i = 0; i < o.children().size(); ++i) LayoutTree(*o.children()[i], rect, scale, underCanvas);
}

bool IsPressable(const Button* b) { return b && b->enabled && b->interactable && b->gameObject().activeInHierarchy(); }

} // namespace

void UiSystem::Layout() {
    Runtime* runtime = Runtime::TryCurrent();
    platform::Scene* scene = runtime ? runtime->activeScene() : nullptr;
    if (!scene) return;
    for (size_t i = 0; i < scene->roots().size(); ++i) LayoutTree(*scene->roots()[i], CanvasScreenRect(), 1, false);
}

Button* UiSystem::ButtonAt(Vector2 point) {
    Runtime* runtime = Runtime::TryCurrent();
    platform::Scene* scene = runtime ? runtime->activeScene() : nullptr;
    if (!scene) return nullptr;
    CollectCanvases(*scene, canvases_);
    // Top canvas first; inside one, the last element drawn under the point is on top and takes it.
    for (size_t i = canvases_.size(); i-- > 0;) {
        GameObject* top = nullptr;
        WalkCanvas(*canvases_[i], [&](GameObject& o, Rect rect) {
            if (!rect.Contains(point)) return;
            const auto* button = o.GetComponent<Button>();
            const auto* image = o.GetComponent<Image>();
            if ((button && button->enabled) || (image && image->enabled && image->raycastTarget)) top = &o;
        });
        if (!top) continue;
        // A picture inside a button presses that button; anything else on top blocks.
        for (GameObject* at = top; at; at = at->parent()) {
            if (auto* button = at->GetComponent<Button>(); button && button->enabled)
                return IsPressable(button) ? button : nullptr;
            if (at == &canvases_[i]->gameObject()) break;
        }
        return nullptr;
    }
    return nullptr;
}

void UiSystem::Release(bool inside, Vector2 screenPoint) {
    Button* button = pressed_.Get();
    pressed_ = nullptr;
    wasDown_ = false;
    if (!button) return;
    UiAccess::isPressed(*button) = false;
    if (inside && IsPressable(button) && ButtonAt(screenPoint) == button) button->Press();
}

void UiSystem::DispatchPointer() {
    const platform::Input& input = platform::GetInput();
    if (input.touchCount() == 0) {
        // The finger vanished without an end (focus lost): nothing is pressed.
        if (wasDown_) Release(false, {});
        return;
    }
    const platform::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
    case platform::TouchPhase::Began: {
        if (Button* old = pressed_.Get()) UiAccess::isPressed(*old) = false;
        Button* button = ButtonAt(touch.position);
        pressed_ = button;
        wasDown_ = true;
        if (button) UiAccess::isPressed(*button) = true;
        break;
    }
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Stationary:
        // Pressed looks only while the finger stays on the button it went down on.
        if (Button* button = pressed_.Get()) UiAccess::isPressed(*button) = ButtonAt(touch.position) == button;
        break;
    case platform::TouchPhase::Ended: Release(true, touch.position); break;
    case platform::TouchPhase::Canceled: Release(false, touch.position); break;
    }
}

} // namespace engine
