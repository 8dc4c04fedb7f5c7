/*
 * Builds on-screen panels, labels and buttons in the active scene and connects them to named
 * actions. CreateOverlayCanvas puts a SimOverlay on the root, callers register actions on it, and
 * AddOverlayButton binds a button to the nearest one by action name. A press or the Escape key
 * ends in Run, which calls the action only while its owner lives.
 */
#include "backends/sim/sim_overlay.h"

#include "engine/runtime.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sim {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

void SimOverlay::AddAction(std::string name, std::weak_ptr<const void> owner, std::function<void()> action) {
    actions_.push_back({std::move(name), std::move(owner), std::move(action)});
}

bool SimOverlay::Run(const std::string& name) const {
    for (const Action& a : actions_) {
        if (a.name != name) continue;
        // The first action with the name decides: if its owner is gone, a later one with the same
        // name is not tried.
        if (a.owner.expired()) return false;
        a.call();
        return true;
    }
    return false;
}

void SimOverlay::Update() {
    if (!backAction.empty() && platform::GetInput().GetKeyDown(platform::KeyCode::Escape)) Run(backAction);
}

void SimOverlay::fields(platform::Fields& f) {
    for (const Action& a : actions_) {
        std::string name = a.name;
        // The operation looks the action up by name when run, so the owner check in Run applies
        // here too.
        f.Operation(a.name.c_str(), std::function<void()>([this, name] { Run(name); }));
    }
}

GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    platform::Scene* scene = runtime ? runtime->activeScene() : nullptr;
    // Null when no runtime or scene is active; the caller has to check before adding children.
    if (!scene) return nullptr;
    GameObject* root = scene->CreateObject(name);
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->sortingOrder = sortingOrder;
    root->AddComponent<SimOverlay>();
    return root;
}

GameObject* AddPanel(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 position, Vector2 size, Color color, bool blocksPresses) {
    GameObject* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    // The pivot sits midway between the anchors: {0, 0} and {1, 1} give {0.5, 0.5}.
    rt->pivot = {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    auto* image = o->AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = blocksPresses;
    return o;
}

platform::Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                         Vector2 position, Vector2 size, Color color) {
    GameObject* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    auto* label = o->AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

platform::Button* AddOverlayButton(GameObject* parent, const std::string& name, const std::string& caption,
                                   const std::string& action, Vector2 position, Vector2 size, Color color) {
    GameObject* o = parent->CreateChild(name);
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    auto* image = o->AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = true;
    auto* button = o->AddComponent<platform::Button>();
    SimOverlay* overlay = nullptr;
    // Climbs from the parent and stops at the nearest overlay, so a button inside a nested box
    // still finds the one on the root.
    for (GameObject* p = parent; p && !overlay; p = p->parent()) overlay = p->GetComponent<SimOverlay>();
    button->Bind(overlay, action);
    AddLabel(o, name + "Text", caption, 30, {0, 0}, size, Color::White());
    return button;
}

bool IsInCurrentScene(const GameObject* object) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // The test for an active scene keeps an object without a scene from matching when there is no
    // active one.
    return object && runtime && runtime->activeScene() && object->scene() == runtime->activeScene();
}

} // namespace sim
