#pragma once

#include "platform/component.h"

namespace core {

/// Holds the two end-of-level panels and a delayed end of level that nothing in the game calls;
/// a win is handled at the last coin.
class InputManager final : public platform::Component {
    DORVEL_COMPONENT(InputManager)
public:
    platform::Ref<platform::GameObject> LevelEndPopup;
    platform::Ref<platform::GameObject> WorldEndPopup;

    /// With every coin taken: hides the display, then after 3 s of scaled time shows the end panel.
    void EndGame();

    void fields(platform::Fields& f) override;

private:
    platform::Task Waitend();
};

} // namespace core
