#include "core/menu_screens.h"

#include "platform/component.h"

namespace core {

namespace {
// Held as components so that they read null once the menu scene is gone.
platform::Ref<platform::Component> panelsSlot;
platform::Ref<platform::Component> textsSlot;
} // namespace

MenuPanels* MenuScreens::Panels() { return dynamic_cast<MenuPanels*>(panelsSlot.Get()); }
MenuTexts* MenuScreens::Texts() { return dynamic_cast<MenuTexts*>(textsSlot.Get()); }

void MenuScreens::Publish(platform::Component* panels, platform::Component* texts) {
    panelsSlot = panels;
    textsSlot = texts;
}

} // namespace core
