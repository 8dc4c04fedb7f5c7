#pragma once

#include <string>

namespace platform {
class Component;
}

namespace core {

/// The menu's panels that the tutorial opens and closes.
enum class MenuPanel {
    MainMenu,
    Tutorial,
    TutorialPanel,
    TutorialOnePanel,
    TutorialTwoPanel,
    TutorialGamePanel,
    TutorialGameEndPanel,
};

/// The tutorial's two instruction pages.
enum class TutorialPage { One, Two };

/// What the tutorial asks of the menu's panels. The menu subsystem implements it; the tutorial
/// reaches it through `MenuScreens::Panels()` without depending on the menu.
class MenuPanels {
public:
    virtual ~MenuPanels() = default;
    /// Shows or hides `panel`; a panel the scene did not wire is skipped.
    virtual void ShowPanel(MenuPanel panel, bool shown) = 0;
};

/// The menu's texts the tutorial shows, in the player's language.
class MenuTexts {
public:
    virtual ~MenuTexts() = default;
    virtual const std::string& TutorialText(TutorialPage page) const = 0;
};

/// Process-wide slots for the last "Menu" scene's panels and texts, filled by the menu's registry when
/// it is created. Each reads null when that scene had none or it is gone.
class MenuScreens {
public:
    MenuScreens() = delete;

    static MenuPanels* Panels();
    static MenuTexts* Texts();
    /// `panels` and `texts` are components implementing the interfaces above, or null.
    static void Publish(platform::Component* panels, platform::Component* texts);
};

} // namespace core
