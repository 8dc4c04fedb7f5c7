#pragma once

#include "platform/component.h"

namespace hud {

/// The retry popup's button: plays the level again without counting a retry.
class GameOverPopupScript final : public platform::Component {
    DORVEL_COMPONENT(GameOverPopupScript)
public:
    void RepeatButton();

    void fields(platform::Fields& f) override;
};

} // namespace hud
