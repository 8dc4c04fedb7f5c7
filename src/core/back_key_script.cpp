#include "core/back_key_script.h"

#include "platform/input.h"
#include "platform/scene.h"

namespace core {

bool IsShownAndPressable(const platform::Button& button) {
    if (!button.enabled || !button.interactable || !button.gameObject().activeInHierarchy()) return false;
    for (const platform::GameObject* o = &button.gameObject(); o; o = o->parent())
        if (const auto* canvas = o->GetComponent<platform::Canvas>(); canvas && !canvas->enabled) return false;
    return true;
}

platform::Button* BackKeyScript::FindBackButton() const {
    for (const auto& blocker : blockers)
        if (const platform::GameObject* o = blocker.Get(); o && o->activeInHierarchy()) return nullptr;
    for (const auto& ref : backButtons)
        // Reachable as a press would be: under a dialog of the platform's (a review prompt, an ad),
        // back is that dialog's, not the screen's below it.
        if (platform::Button* b = ref.Get(); b && IsShownAndPressable(*b) && platform::IsReachableByPress(*b)) return b;
    return nullptr;
}

void BackKeyScript::Back() {
    if (platform::Button* button = FindBackButton()) button->Press();
}

void BackKeyScript::Update() {
    if (platform::GetInput().GetKeyDown(platform::KeyCode::Escape)) Back();
}

void BackKeyScript::fields(platform::Fields& f) {
    f.Field("backButtons", backButtons);
    f.Field("blockers", blockers);
    f.Operation("Back", this, &BackKeyScript::Back);
}

} // namespace core
