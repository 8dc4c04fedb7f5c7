#pragma once

#include "platform/component.h"

namespace tutorial {

/// The tutorial's closing panel: after two seconds the main menu takes over.
class TutorialEndPanelTimer final : public platform::Component {
    DORVEL_COMPONENT(TutorialEndPanelTimer)
public:
    static constexpr float kShowSec = 2;

protected:
    void Start() override { StartCoroutine(CloseLater()); }

private:
    platform::Task CloseLater();
};

} // namespace tutorial
