#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace core {

/// The game's final picture with the player's identifier; the first showing sends the identifier
/// once as the analytics event "UserID".
class FinalImageScript final : public platform::Component {
    DORVEL_COMPONENT(FinalImageScript)
public:
    const platform::Sprite* turkishEndGameSprite = nullptr;
    const platform::Sprite* englishEndGameSprite = nullptr;
    platform::Ref<platform::Text> playerIdText;
    platform::Ref<platform::Image> spritePanel;

    void ContinueButton();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
};

} // namespace core
