/*
 * Supplies the pieces the popup builders put together, each resting on a simpler one: Node makes a
 * placed child, Picture and Label give an object its image or text, and ButtonAt, RoundButton and
 * Caption combine those. Card works the other way round, reshaping a panel that already exists and
 * moving its caption. The component or object comes back by reference, so a caller can adjust it
 * or store it in a script.
 */
#include "content/scenes/game_popups_parts.h"

#include "core/state/language.h"
#include "platform/assets.h"

namespace content::popups {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// The language is read at the moment of the call, so a label built from the result does not follow
// a later change by itself.
const char* Tr(const char* english, const char* turkish) { return core::PickText(english, turkish); }

Color Ink() { return Color::Rgb(70, 40, 90); }
Color SoftInk() { return Color::Rgb(120, 90, 130); }
Color Gold() { return Color::Rgb(230, 160, 20); }

GameObject& Node(platform::Scene& s, GameObject& parent, const std::string& name, Vector2 pos, Vector2 size) {
    GameObject* o = s.CreateObject(name, &parent);
    auto& rect = *o->AddComponent<platform::RectTransform>();
    rect.anchoredPosition = pos;
    rect.sizeDelta = size;
    return *o;
}

platform::Image& Picture(GameObject& o, const char* sprite, Color color) {
    auto& image = *o.AddComponent<platform::Image>();
    // Without a name no lookup is made, and the image draws as a rectangle filled with `color`.
    image.sprite = sprite ? platform::Assets::FindSprite(sprite) : nullptr;
    image.color = color;
    return image;
}

platform::Text& Label(platform::Scene& s, GameObject& parent, const std::string& name, const std::string& text,
                      int fontSize, Vector2 pos, Vector2 size, Color color) {
    GameObject& o = Node(s, parent, name, pos, size);
    auto& label = *o.AddComponent<platform::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

platform::Text& Caption(platform::Scene& s, GameObject& parent, const std::string& name, const std::string& text,
                        int fontSize, Vector2 pos, Vector2 size) {
    platform::Text& label = Label(s, parent, name, text, fontSize, pos, size, Color::White());
    label.outlineColor = Color::Rgb(50, 30, 60, 200);
    return label;
}

platform::Button& ButtonAt(platform::Scene& s, GameObject& parent, const char* operation, platform::Component& target,
                           const char* sprite, Vector2 pos, Vector2 size) {
    GameObject& o = Node(s, parent, operation, pos, size);
    // The picture is what receives the press, so it must be a raycast target for the button to
    // react.
    Picture(o, sprite).raycastTarget = true;
    auto& button = *o.AddComponent<platform::Button>();
    button.Bind(&target, operation);
    return button;
}

platform::Button& RoundButton(platform::Scene& s, GameObject& parent, const char* operation,
                              platform::Component& target, const char* colour, const char* icon, Vector2 pos,
                              float size) {
    // The joined name lives only until this statement ends, long enough for ButtonAt to look the
    // sprite up.
    platform::Button& button =
        ButtonAt(s, parent, operation, target, (std::string("button_round_") + colour).c_str(), pos, {size, size});
    // Scales with the button: at size 96 the icon is 57.6 wide and sits 3.84 above centre.
    GameObject& glyph = Node(s, button.gameObject(), "Icon", {0, size * 0.04f}, {size * 0.6f, size * 0.6f});
    Picture(glyph, icon);
    return button;
}

GameObject& Card(platform::Scene& s, GameObject& panel, Vector2 size, const char* sprite, const std::string& title) {
    auto* rect = panel.GetComponent<platform::RectTransform>();
    if (rect) rect->Fill();
    if (auto* image = panel.GetComponent<platform::Image>()) {
        image->sprite = nullptr;
        image->color = Color::Rgb(20, 16, 34, 150);
        image->raycastTarget = true;
    }
    GameObject& card = Node(s, panel, "Card", {0, 0}, size);
    Picture(card, sprite).raycastTarget = true;
    // The title is used only if the placeholder has a caption; otherwise the card stays untitled.
    if (GameObject* caption = panel.FindChild("Caption")) {
        caption->SetParent(&card, false);
        auto& r = *caption->GetComponent<platform::RectTransform>();
        // Stretches the caption along the card's top edge. The width is then relative: -60 on a
        // 700 wide card gives 640, starting 26 below the edge.
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.anchoredPosition = {0, -26};
        r.sizeDelta = {-60, 64};
        auto& text = *caption->GetComponent<platform::Text>();
        text.text = title;
        text.fontSize = 44;
        text.color = Ink();
        text.outlineColor = Color::Clear();
    }
    return card;
}

} // namespace content::popups
