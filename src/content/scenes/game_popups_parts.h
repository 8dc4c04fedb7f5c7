#pragma once

#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <string>

// Building blocks of the play scene's popups, laid out in the canvas's reference pixels (1280 × 720).
namespace content::popups {

/// The English or the Turkish text by the language rule, for the static captions of a panel.
const char* Tr(const char* english, const char* turkish);

/// A child rect of `parent` centred at `pos` (from the parent's centre) of size `size`.
platform::GameObject& Node(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                           platform::Vector2 pos, platform::Vector2 size);
/// An image of the sprite `sprite` (null name: a plain colour) on `o`.
platform::Image& Picture(platform::GameObject& o, const char* sprite, platform::Color color = platform::Color::White());
/// A label child.
platform::Text& Label(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                      const std::string& text, int fontSize, platform::Vector2 pos, platform::Vector2 size,
                      platform::Color color);
/// A white label with a dark outline, for buttons and titles over art.
platform::Text& Caption(platform::Scene& s, platform::GameObject& parent, const std::string& name,
                        const std::string& text, int fontSize, platform::Vector2 pos, platform::Vector2 size);
/// A button named after `operation`, bound to it on `target`, drawn with `sprite`.
platform::Button& ButtonAt(platform::Scene& s, platform::GameObject& parent, const char* operation,
                           platform::Component& target, const char* sprite, platform::Vector2 pos,
                           platform::Vector2 size);
/// A round button with an icon on it.
platform::Button& RoundButton(platform::Scene& s, platform::GameObject& parent, const char* operation,
                              platform::Component& target, const char* colour, const char* icon, platform::Vector2 pos,
                              float size = 96);
/// Turns a scene's placeholder panel into a popup: a dimmed full-screen backdrop that takes every
/// press, and the panel card centred on it. Returns the card; the placeholder's caption becomes the
/// title at the card's top.
platform::GameObject& Card(platform::Scene& s, platform::GameObject& panel, platform::Vector2 size, const char* sprite,
                           const std::string& title);

// The colours the popups share.
platform::Color Ink();     ///< dark text on the cream cards
platform::Color SoftInk(); ///< secondary text
platform::Color Gold();    ///< coin amounts

} // namespace content::popups
