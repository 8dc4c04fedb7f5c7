#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace tutorial {

/// The tutorial's two instruction pages, shown on the very first start instead of the main menu.
class TutorialCanvasScript final : public platform::Component {
    DORVEL_COMPONENT(TutorialCanvasScript)
public:
    platform::Ref<platform::Text> tutorialOneText;
    platform::Ref<platform::Text> tutorialTwoText;
    bool tutorial = false;

    /// Hides the tutorial when it was shown before, marks it shown, and sets the pages' texts.
    void GetStartSettings();
    void LeftButton();
    void RightTutorialOneButton();
    void RightTutorialTwoButton();
    /// Skips the pages for the practice level.
    void CloseButton();

    void fields(platform::Fields& f) override;

protected:
    void Start() override { GetStartSettings(); }
};

} // namespace tutorial
