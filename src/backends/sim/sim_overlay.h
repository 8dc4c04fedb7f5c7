#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Text;
} // namespace platform

namespace sim {

/// The component behind the stand-ins' on-screen looks (an ad, a purchase confirmation, a review
/// prompt): its buttons call these named actions. An action does nothing once the stand-in that
/// added it is gone.
class SimOverlay final : public platform::Component {
    DORVEL_COMPONENT(SimOverlay)
public:
    void AddAction(std::string name, std::weak_ptr<const void> owner, std::function<void()> action);
    /// The action the platform's back key runs while this look is up, as the phone's own dialogs and
    /// ads answer back ("" = none).
    std::string backAction;
    /// Runs the action `name` as its button would; false when there is none or its owner is gone.
    bool Run(const std::string& name) const;
    void fields(platform::Fields& f) override;

protected:
    void Update() override;

private:
    struct Action {
        std::string name;
        std::weak_ptr<const void> owner;
        std::function<void()> call;
    };
    std::vector<Action> actions_;
};

/// Draw orders of the looks: above every canvas of the game.
inline constexpr int kBannerSortingOrder = 29000;
inline constexpr int kFullScreenSortingOrder = 30000;
inline constexpr int kDialogSortingOrder = 30100;

/// A canvas object `name` at the top of the current scene, carrying a SimOverlay; null when no scene
/// is running (the stand-ins then work without looks).
platform::GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder);
/// A plain-colour rectangle under `parent`; `blocksPresses` keeps presses from what lies below.
platform::GameObject* AddPanel(platform::GameObject* parent, const std::string& name, platform::Vector2 anchorMin,
                               platform::Vector2 anchorMax, platform::Vector2 position, platform::Vector2 size,
                               platform::Color color, bool blocksPresses = false);
/// A label centred in a rect of `size` at `position` from the parent's centre.
platform::Text* AddLabel(platform::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                         platform::Vector2 position, platform::Vector2 size,
                         platform::Color color = platform::Color::White());
/// A button calling the SimOverlay action `action` on the canvas above it.
platform::Button* AddOverlayButton(platform::GameObject* parent, const std::string& name, const std::string& caption,
                                   const std::string& action, platform::Vector2 position, platform::Vector2 size,
                                   platform::Color color);
/// True when `object` is still there and belongs to the scene that runs now.
bool IsInCurrentScene(const platform::GameObject* object);

} // namespace sim
