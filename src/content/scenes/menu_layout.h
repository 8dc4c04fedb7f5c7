#pragma once

#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>

namespace content {

/// The look shared by the start-up and menu screens: one palette, one set of sizes, on a 1280 × 720
/// reference canvas.
namespace menu_style {
inline constexpr platform::Color kInk = platform::Color::Rgb(52, 36, 92);        ///< outlines, dark text
inline constexpr platform::Color kCream = platform::Color::Rgb(255, 246, 226);   ///< panels
inline constexpr platform::Color kShade = platform::Color::Rgb(28, 18, 56, 170); ///< behind popups
inline constexpr platform::Color kGreen = platform::Color::Rgb(88, 196, 92);
inline constexpr platform::Color kBlue = platform::Color::Rgb(72, 150, 232);
inline constexpr platform::Color kRed = platform::Color::Rgb(232, 86, 86);
inline constexpr platform::Color kYellow = platform::Color::Rgb(255, 198, 58);
inline constexpr platform::Color kGrey = platform::Color::Rgb(150, 150, 165);
inline constexpr platform::Color kGold = platform::Color::Rgb(255, 212, 70);
inline constexpr int kTitleSize = 64;
inline constexpr int kHeadingSize = 44;
inline constexpr int kLabelSize = 34;
inline constexpr int kSmallSize = 26;
} // namespace menu_style

/// A child of `parent` with a rect transform anchored at `anchor` (0..1 of the parent), its centre
/// at `positionPx` from that anchor, `sizePx` large.
platform::GameObject* CreateUiObject(platform::Scene& scene, platform::GameObject* parent, std::string name,
                                     platform::Vector2 positionPx, platform::Vector2 sizePx,
                                     platform::Vector2 anchor = {0.5f, 0.5f});
/// A child that covers its whole parent.
platform::GameObject* CreateFill(platform::Scene& scene, platform::GameObject* parent, std::string name);
/// A canvas on its own top-level object, laid out on the 1280 × 720 reference that always fits the screen.
platform::GameObject* CreateCanvas(platform::Scene& scene, std::string name, int sortingOrder);

/// An image of the kit sprite `spriteName` tinted `color`; a plain `color` rectangle while the kit
/// has no such sprite.
platform::Image* AddImage(platform::GameObject* object, platform::Color color, const char* spriteName = nullptr);
/// A centred label filling `object`.
platform::Text* AddText(platform::GameObject* object, const std::string& text, int fontSize,
                        platform::Color color = platform::Color::White(), bool outlined = true);
/// A label as its own child.
platform::Text* CreateLabel(platform::Scene& scene, platform::GameObject* parent, std::string name,
                            const std::string& text, platform::Vector2 positionPx, platform::Vector2 sizePx,
                            int fontSize, platform::Color color = platform::Color::White(), bool outlined = true);

/// A button named after the operation it calls (or `name` when given), with its picture and an
/// optional caption child "Label".
struct ButtonSpec {
    const char* name = nullptr;
    platform::Vector2 positionPx;
    platform::Vector2 sizePx{220, 96};
    platform::Color color = menu_style::kGreen;
    const char* sprite = "button_green";
    std::string caption;
    int captionSize = menu_style::kLabelSize;
    const char* icon = nullptr; ///< a kit icon drawn over the button
    platform::Vector2 anchor{0.5f, 0.5f};
};
platform::Button* CreateButton(platform::Scene& scene, platform::GameObject* parent, const ButtonSpec& spec,
                               platform::Component* target, const char* operation);
platform::Button* CreateButton(platform::Scene& scene, platform::GameObject* parent, const ButtonSpec& spec,
                               platform::Component* target, const char* operation, int argument);
/// The caption label of a button made by CreateButton, or null.
platform::Text* ButtonCaption(platform::Button* button);

/// A dimmed full-screen backdrop with a cream card of `sizePx` in the middle; returns the card.
platform::GameObject* CreatePopupCard(platform::Scene& scene, platform::GameObject* popup, platform::Vector2 sizePx);

} // namespace content
