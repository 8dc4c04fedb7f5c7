#include "engine/ui_system.h"

#include "engine/drawing/canvas_walk.h"
#include "engine/lifecycle.h"
#include "engine/runtime.h"
#include "platform/input.h"
#include "platform/scene.h"

#include <cmath>
#include <vector>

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

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Inactive objects are planned too; a nested canvas is a plan of its own.
template <class Placement>
void PlanTree(GameObject& o, int parent, std::vector<Placement>& out) {
    for (size_t i = 0; i < o.children().size(); ++i) {
        GameObject& child = *o.children()[i];
        if (child.GetComponent<Canvas>()) continue;
        int at = parent;
        if (auto* rt = child.GetComponent<RectTransform>()) {
            Placement p;
            p.rt = rt;
            p.parent = parent;
            p.active = child.activeInHierarchy();
            out.push_back(p);
            at = static_cast<int>(out.size()) - 1;
        }
        PlanTree(child, at, out);
    }
}

bool IsPressable(const Button* b) { return b && b->enabled && b->interactable && b->gameObject().activeInHierarchy(); }

} // namespace

void UiSystem::RebuildPlans() {
    plansVersion_ = StructureVersion();
    Runtime* runtime = Runtime::TryCurrent();
    const std::vector<Canvas*>* canvases = runtime ? &runtime->ActiveCanvases() : nullptr;
    size_t count = canvases ? canvases->size() : 0;
    plans_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        CanvasPlan& plan = plans_[i];
        plan.canvas = (*canvases)[i];
        plan.laidOut = false;
        plan.placements.clear();
        PlanTree(plan.canvas->gameObject(), -1, plan.placements);
    }
}

bool UiSystem::IsCurrent(const CanvasPlan& plan, Rect screen, float scale) {
    if (!plan.laidOut || !SameRect(plan.screen, screen) || plan.scale != scale) return false;
    // Hidden elements are not compared: showing one changes the structure, which lays it out anew.
    for (const Placement& p : plan.placements) {
        if (!p.active) continue;
        const RectTransform& rt = *p.rt;
        if (!Same(rt.anchorMin, p.anchorMin) || !Same(rt.anchorMax, p.anchorMax) || !Same(rt.pivot, p.pivot) ||
            !Same(rt.anchoredPosition, p.anchoredPosition) || !Same(rt.sizeDelta, p.sizeDelta))
            return false;
    }
    return true;
}

void UiSystem::LayOut(CanvasPlan& plan, Rect screen, float scale) {
    plan.screen = screen;
    plan.scale = scale;
    plan.laidOut = true;
    if (auto* own = plan.canvas->gameObject().GetComponent<RectTransform>()) UiAccess::screenRect(*own) = screen;
    plan.rects.resize(plan.placements.size());
    for (size_t i = 0; i < plan.placements.size(); ++i) {
        Placement& p = plan.placements[i];
        RectTransform& rt = *p.rt;
        p.anchorMin = rt.anchorMin;
        p.anchorMax = rt.anchorMax;
        p.pivot = rt.pivot;
        p.anchoredPosition = rt.anchoredPosition;
        p.sizeDelta = rt.sizeDelta;
        Rect parent = p.parent < 0 ? screen : plan.rects[static_cast<size_t>(p.parent)];
        plan.rects[i] = Place(rt, parent, scale);
        UiAccess::screenRect(rt) = plan.rects[i];
    }
}

void UiSystem::LayOutShownCanvases() {
    // A canvas shown since the last layout (by a hook) gets its rects before it is looked at.
    if (plansVersion_ != StructureVersion()) Layout();
}

void UiSystem::Layout() {
    if (plansVersion_ != StructureVersion()) RebuildPlans();
    const Rect screen = CanvasScreenRect();
    for (CanvasPlan& plan : plans_) {
        float scale = plan.canvas->scaleFactor();
        if (!IsCurrent(plan, screen, scale)) LayOut(plan, screen, scale);
    }
}

Button* UiSystem::ButtonAt(Vector2 point) {
    Runtime* runtime = Runtime::TryCurrent();
    platform::Scene* scene = runtime ? runtime->activeScene() : nullptr;
    if (!scene) return nullptr;
    LayOutShownCanvases();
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

namespace {

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

Rect ScreenRectOf(const Button& b) {
    const auto* rt = b.gameObject().GetComponent<RectTransform>();
    return rt ? rt->screenRect() : Rect{};
}

// How far `to` lies from `from` going `dir` (a unit axis): along it, with sideways distance weighing
// double, so that the button straight ahead wins over a nearer one off to the side. Negative: behind.
float DistanceAlong(Vector2 from, Vector2 to, Vector2 dir) {
    float ahead = (to.x - from.x) * dir.x + (to.y - from.y) * dir.y;
    if (ahead <= 1) return -1;
    float side = std::fabs((to.x - from.x) * dir.y - (to.y - from.y) * dir.x);
    return ahead + 2 * side;
}

} // namespace

bool UiSystem::IsReachable(Button& b, bool forFocus) {
    if ((forFocus && !b.navigable) || !IsPressable(&b)) return false;
    LayOutShownCanvases();
    Rect r = ScreenRectOf(b);
    return r.width > 0 && r.height > 0 && ButtonAt(Centre(r)) == &b;
}

void UiSystem::CollectReachable(std::vector<Button*>& out) {
    out.clear();
    Runtime* runtime = Runtime::TryCurrent();
    platform::Scene* scene = runtime ? runtime->activeScene() : nullptr;
    if (!scene) return;
    CollectCanvases(*scene, canvases_);
    std::vector<Button*> all;
    for (platform::Canvas* canvas : canvases_)
        WalkCanvas(*canvas, [&](GameObject& o, Rect) {
            if (auto* b = o.GetComponent<Button>()) all.push_back(b);
        });
    for (Button* b : all)
        if (IsReachable(*b)) out.push_back(b);
}

Button* UiSystem::focused() {
    Button* b = focused_.Get();
    if (b && !IsReachable(*b)) focused_ = nullptr;
    return focused_.Get();
}

void UiSystem::DispatchKeys() {
    using platform::KeyCode;
    const platform::Input& input = platform::GetInput();
    if (input.touchCount() > 0 && input.GetTouch(0).phase == platform::TouchPhase::Began) {
        focused_ = nullptr; // back to pointing: the focus hides until a key brings it back
        return;
    }
    Vector2 dir{0, 0};
    if (input.GetKeyDown(KeyCode::Up))
        dir = {0, 1};
    else if (input.GetKeyDown(KeyCode::Down))
        dir = {0, -1};
    else if (input.GetKeyDown(KeyCode::Left) || input.GetKeyDown(KeyCode::A))
        dir = {-1, 0};
    else if (input.GetKeyDown(KeyCode::Right) || input.GetKeyDown(KeyCode::D))
        dir = {1, 0};
    const bool isConfirm = input.GetKeyDown(KeyCode::Return);
    if (dir.x == 0 && dir.y == 0 && !isConfirm) return;

    Button* current = focused();
    if (isConfirm) {
        if (current) current->Press();
        return;
    }
    std::vector<Button*> reachable;
    CollectReachable(reachable);
    if (reachable.empty()) return;
    if (!current) {
        // The first key only shows where the focus is: on the button nearest the middle.
        Rect screen = CanvasScreenRect();
        Vector2 middle = Centre(screen);
        Button* best = nullptr;
        float bestDistance = 0;
        for (Button* b : reachable) {
            Vector2 c = Centre(ScreenRectOf(*b));
            float d = (c.x - middle.x) * (c.x - middle.x) + (c.y - middle.y) * (c.y - middle.y);
            if (!best || d < bestDistance) best = b, bestDistance = d;
        }
        focused_ = best;
        return;
    }
    Vector2 from = Centre(ScreenRectOf(*current));
    Button* best = nullptr;
    float bestDistance = 0;
    for (Button* b : reachable) {
        if (b == current) continue;
        float d = DistanceAlong(from, Centre(ScreenRectOf(*b)), dir);
        if (d >= 0 && (!best || d < bestDistance)) best = b, bestDistance = d;
    }
    if (best) focused_ = best;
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
