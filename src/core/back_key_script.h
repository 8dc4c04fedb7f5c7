#pragma once

#include "platform/component.h"
#include "platform/ui.h"

#include <vector>

namespace core {

/// The platform's back key (Escape on desktop, the phone's back key, a controller's back button):
/// presses the first shown button of `backButtons`, as the player would. The scene lists them topmost
/// first: each popup's close (or continue) button, then the screen's own way back, so that back closes
/// the open popup and otherwise steps back one screen. A button counts only where a press would reach
/// it. Nothing happens while a `blockers` object is shown (a loading overlay), or when no listed
/// button is reachable (a dialog of the platform's lies over the screen).
class BackKeyScript final : public platform::Component {
    DORVEL_COMPONENT(BackKeyScript)
public:
    std::vector<platform::Ref<platform::Button>> backButtons;
    std::vector<platform::Ref<platform::GameObject>> blockers;

    /// What back would press now, or null.
    platform::Button* FindBackButton() const;
    /// Presses it, if there is one.
    void Back();

    void fields(platform::Fields& f) override;

protected:
    void Update() override;
};

/// True when `button` can be seen and pressed: active in hierarchy, interactable, on an enabled canvas.
bool IsShownAndPressable(const platform::Button& button);

} // namespace core
