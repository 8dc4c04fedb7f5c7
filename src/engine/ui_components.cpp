/*
 * Holds the working parts of the UI components: the scale of a canvas, the call a button makes,
 * the fill of a progress bar, and the lists that hand members to a Fields object by name. Layout
 * and pointer routing belong to engine::UiSystem, which reads the scale and calls Press once it
 * has picked a button.
 */
#include "platform/ui.h"

#include "engine/operations.h"
#include "engine/runtime.h"
#include "engine/ui_system.h"
#include "platform/input.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Canvas::scaleFactor() const {
    const Screen& screen = GetScreen();
    // An unset reference size would divide by zero, so the canvas stays unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend in log space, as scale-with-screen canvases do, so 0.5 sits between the two fits.
    float w = std::log2(screen.width / referenceResolution.x);
    float h = std::log2(screen.height / referenceResolution.y);
    // The smaller fit keeps the whole reference area on screen: fits of 2 and 0.5 give 0.5.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(w, h));
    // 0 gives the width's fit and 1 the height's. Fits of 2 and 0.5 have logs 1 and -1, so a match
    // of 0.5 gives exp2(0) = 1.
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

void Canvas::fields(Fields& f) {
    f.Field("referenceResolution", referenceResolution);
    f.Field("screenMatchMode", screenMatchMode);
    f.Field("matchWidthOrHeight", matchWidthOrHeight);
    f.Field("sortingOrder", sortingOrder);
}

void RectTransform::fields(Fields& f) {
    f.Field("anchorMin", anchorMin);
    f.Field("anchorMax", anchorMax);
    f.Field("pivot", pivot);
    f.Field("anchoredPosition", anchoredPosition);
    f.Field("sizeDelta", sizeDelta);
}

void Image::fields(Fields& f) {
    f.Field("sprite", sprite);
    f.Field("color", color);
    f.Field("fillMethod", fillMethod);
    f.Field("fillAmount", fillAmount);
    f.Field("preserveAspect", preserveAspect);
    f.Field("raycastTarget", raycastTarget);
}

void Text::fields(Fields& f) {
    f.Field("text", text);
    f.Field("fontSize", fontSize);
    f.Field("color", color);
    f.Field("alignment", alignment);
    f.Field("bold", bold);
    f.Field("outlineColor", outlineColor);
}

// Does not look at enabled or interactable; UiSystem checks both before it calls. False means that
// nothing was called and a warning was logged.
bool Button::Press() {
    Component* target = onClick.target.Get();
    if (!target) {
        LogWarning("ui", "button '" + gameObject().name + "' has no target for '" + onClick.operation + "'");
        return false;
    }
    bool called = onClick.hasArgument ? engine::CallOperation(*target, onClick.operation, onClick.argument)
                                      : engine::CallOperation(*target, onClick.operation);
    if (!called)
        LogWarning("ui", "button '" + gameObject().name + "': " + target->TypeName() + " has no operation '" +
                             onClick.operation + "'");
    return called;
}

void Button::fields(Fields& f) {
    f.Field("interactable", interactable);
    f.Field("navigable", navigable);
    f.Field("onClick.target", onClick.target);
    f.Field("onClick.operation", onClick.operation);
    f.Field("onClick.hasArgument", onClick.hasArgument);
    f.Field("onClick.argument", onClick.argument);
    f.Field("normalColor", normalColor);
    f.Field("pressedColor", pressedColor);
    f.Field("disabledColor", disabledColor);
}

void ProgressBar::fields(Fields& f) {
    f.Field("value", value);
    f.Field("fill", fill);
}

void ProgressBar::Update() {
    // Only the image gets the clamped number; a value of 1.5 stays 1.5 here and fills to 1.
    if (Image* img = fill.Get()) img->fillAmount = std::clamp(value, 0.f, 1.f);
}

// Passing false leaves navigable out of the test, so a button the keys skip can still count.
// Without a runtime the answer is false.
bool IsReachableByPress(const Button& button) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime && runtime->ui().IsReachable(const_cast<Button&>(button), false);
}

} // namespace platform
