/*
 * Supplies the building blocks that menu screens are put together from: placed objects, canvases,
 * images, texts, buttons and popup cards. CreateUiObject is the base for labels, icons, buttons
 * and cards, while AddImage and AddText put a graphic on an object that already exists. Both
 * CreateButton forms share MakeButton and differ only in the argument they bind.
 */
#include "content/scenes/menu_layout.h"

#include "platform/assets.h"
#include "platform/drawing.h"

namespace content {

using namespace platform;

// Equal minimum and maximum anchors pin the object to one point, so `sizePx` is its real size and
// does not stretch with the parent. For example, anchor (1, 0) with position (-120, 60) puts the
// centre 120 pixels left of and 60 above the parent's bottom right corner.
GameObject* CreateUiObject(Scene& scene, GameObject* parent, std::string name, Vector2 positionPx, Vector2 sizePx,
                           Vector2 anchor) {
    GameObject* o = scene.CreateObject(std::move(name), parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchor;
    rt->anchorMax = anchor;
    rt->anchoredPosition = positionPx;
    rt->sizeDelta = sizePx;
    return o;
}

GameObject* CreateFill(Scene& scene, GameObject* parent, std::string name) {
    GameObject* o = scene.CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>()->Fill();
    return o;
}

GameObject* CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject* o = scene.CreateObject(std::move(name));
    auto* canvas = o->AddComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};
    // The whole 1280 × 720 layout stays on screen from 4:3 to 21:9; wider or taller screens get
    // margins, which the edge-anchored parts (corners, bottom row, backdrops) reach into.
    canvas->screenMatchMode = ScreenMatchMode::Expand;
    // A canvas with a higher order is drawn over one with a lower order.
    canvas->sortingOrder = sortingOrder;
    o->AddComponent<RectTransform>()->Fill();
    return o;
}

Image* AddImage(GameObject* object, Color color, const char* spriteName) {
    auto* image = object->AddComponent<Image>();
    const Sprite* sprite = spriteName ? Assets::FindSprite(spriteName) : nullptr;
    image->sprite = sprite;
    // A kit sprite carries its own colours: tint it white; without one the colour is the picture.
    image->color = sprite ? Color::White() : color;
    return image;
}

Text* AddText(GameObject* object, const std::string& text, int fontSize, Color color, bool outlined) {
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // A clear outline colour stands for no outline.
    label->outlineColor = outlined ? menu_style::kInk : Color::Clear();
    return label;
}

Text* CreateLabel(Scene& scene, GameObject* parent, std::string name, const std::string& text, Vector2 positionPx,
                  Vector2 sizePx, int fontSize, Color color, bool outlined) {
    return AddText(CreateUiObject(scene, parent, std::move(name), positionPx, sizePx), text, fontSize, color, outlined);
}

namespace {

// Either `spec.name` or `operation` must be non-null, because the chosen one becomes the object's
// name string.
Button* MakeButton(Scene& scene, GameObject* parent, const ButtonSpec& spec, const char* operation) {
    GameObject* o =
        CreateUiObject(scene, parent, spec.name ? spec.name : operation, spec.positionPx, spec.sizePx, spec.anchor);
    AddImage(o, spec.color, spec.sprite);
    auto* button = o->AddComponent<Button>();
    if (spec.icon) {
        // The icon is sized by the button's shorter side: the default 220 × 96 button gives a
        // square of 0.7 × 96, about 67 pixels. An icon that is not square keeps its proportions
        // within it.
        float side = spec.sizePx.x < spec.sizePx.y ? spec.sizePx.x : spec.sizePx.y;
        GameObject* icon = CreateUiObject(scene, o, "Icon", {0, 0}, {side * 0.7f, side * 0.7f});
        AddImage(icon, menu_style::kCream, spec.icon)->preserveAspect = true;
    }
    if (!spec.caption.empty()) {
        // ButtonCaption finds the caption by this child name, so the two must stay the same.
        GameObject* label = CreateFill(scene, o, "Label");
        AddText(label, spec.caption, spec.captionSize);
    }
    return button;
}

} // namespace

Button* CreateButton(Scene& scene, GameObject* parent, const ButtonSpec& spec, Component* target,
                     const char* operation) {
    Button* b = MakeButton(scene, parent, spec, operation);
    // A null target leaves the button without an action, for a caller that binds it later.
    if (target) b->Bind(target, operation);
    return b;
}

Button* CreateButton(Scene& scene, GameObject* parent, const ButtonSpec& spec, Component* target, const char* operation,
                     int argument) {
    Button* b = MakeButton(scene, parent, spec, operation);
    if (target) b->Bind(target, operation, argument);
    return b;
}

Text* ButtonCaption(Button* button) {
    if (!button) return nullptr;
    GameObject* label = button->gameObject().FindChild("Label");
    // Null for a button that was made without a caption, so callers have to check the result.
    return label ? label->GetComponent<Text>() : nullptr;
}

// Adds only the shade to `popup` and does not touch its rect, so the popup has to cover the screen
// already.
GameObject* CreatePopupCard(Scene& scene, GameObject* popup, Vector2 sizePx) {
    auto* shade = popup->AddComponent<Image>();
    shade->color = menu_style::kShade;
    shade->raycastTarget = true; // presses stop at the popup
    GameObject* card = CreateUiObject(scene, popup, "Card", {0, 0}, sizePx);
    AddImage(card, menu_style::kCream, "panel");
    return card;
}

} // namespace content
