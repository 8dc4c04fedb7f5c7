#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

#include <string>

namespace platform {

struct Sprite;

/// How a canvas turns reference pixels into screen pixels.
enum class ScreenMatchMode {
    MatchWidthOrHeight, ///< width and height blended by `matchWidthOrHeight` (0 width, 1 height)
    Expand,             ///< the smaller of the two fits: the whole reference rect is always on screen
};

/// Root of a user interface drawn over the world. Its rect transforms are laid out in reference
/// pixels, scaled to the screen as `screenMatchMode` says.
class Canvas final : public Component {
    DORVEL_COMPONENT(Canvas)
public:
    Vector2 referenceResolution{1280, 720};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0; ///< higher canvases draw on top and take presses first

    /// Reference pixels to screen pixels.
    float scaleFactor() const;
    void fields(Fields& f) override;
};

/// Placement of a UI element inside its parent's rect: anchors (0..1 of the parent), pivot (0..1 of
/// itself), position of the pivot from the anchors, and size beyond the anchors' span.
class RectTransform final : public Component {
    DORVEL_COMPONENT(RectTransform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// Stretches over the whole parent.
    void Fill() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }
    /// The laid-out rect in screen pixels (origin bottom-left), as of the last layout.
    Rect screenRect() const { return screenRect_; }

    void fields(Fields& f) override;

private:
    friend struct UiAccess;
    Rect screenRect_;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// A picture or a plain colour filling its rect.
class Image final : public Component {
    DORVEL_COMPONENT(Image)
public:
    const Sprite* sprite = nullptr; ///< null: a plain rectangle of `color`
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1; ///< 0..1 of the rect shown, by fillMethod
    bool preserveAspect = false;
    bool raycastTarget = false; ///< blocks presses to what lies below

    void fields(Fields& f) override;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label: UTF-8 text in its rect, in reference pixels.
class Text final : public Component {
    DORVEL_COMPONENT(Text)
public:
    std::string text;
    int fontSize = 32;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = true;
    Color outlineColor = Color::Clear(); ///< drawn around the glyphs when not clear

    void fields(Fields& f) override;
};

/// What a button calls: an operation of a component, by name (see `Fields::Operation`).
struct ButtonBinding {
    Ref<Component> target;
    std::string operation;
    bool hasArgument = false;
    int argument = 0;
};

/// A pressable element. A press on its rect (released inside) calls `onClick` when interactable;
/// its Image on the same object shows the normal, pressed or disabled tint.
class Button final : public Component {
    DORVEL_COMPONENT(Button)
public:
    bool interactable = true;
    /// Reachable by the keyboard's and the controller's focus (arrows / d-pad, Enter / confirm).
    /// Off for buttons that sit beside play, where those keys steer the character.
    bool navigable = true;
    ButtonBinding onClick;
    Color normalColor = Color::White();
    Color pressedColor = Color{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor = Color{0.6f, 0.6f, 0.6f, 0.55f};

    void Bind(Component* target, std::string operation) { onClick = {target, std::move(operation), false, 0}; }
    void Bind(Component* target, std::string operation, int argument) {
        onClick = {target, std::move(operation), true, argument};
    }
    /// Calls the bound operation as a press would; false (and one log line) if it cannot be called.
    bool Press();
    bool isPressed() const { return isPressed_; }

    void fields(Fields& f) override;

private:
    friend struct UiAccess;
    bool isPressed_ = false;
};

/// True when a press at the centre of `button` would reach it now: shown, interactable, on a drawn
/// canvas, and nothing drawn over it (a popup, its shade, an ad) takes the press first. Uses the last
/// layout; false outside a running scene.
bool IsReachableByPress(const Button& button);

/// A horizontal bar showing `value` (0..1) by the fill amount of its `fill` image.
class ProgressBar final : public Component {
    DORVEL_COMPONENT(ProgressBar)
public:
    float value = 0;
    Ref<Image> fill;

    void fields(Fields& f) override;

protected:
    void Update() override;
};

} // namespace platform
