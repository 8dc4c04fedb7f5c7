#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace core {

/// The menu's end-game certificate: a picture by language and the player's identifier. The menu
/// opens it while "Certificate" is 1.
class EndGamePanelScript final : public platform::Component {
    DORVEL_COMPONENT(EndGamePanelScript)
public:
    platform::Ref<platform::Text> playerIdText;
    const platform::Sprite* trSprite = nullptr;
    const platform::Sprite* enSprite = nullptr;
    platform::Ref<platform::GameObject> EndgameCertificatePanel;
    platform::Ref<platform::GameObject> Mainmenucnvs;

    void ContinueButton();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
};

} // namespace core
