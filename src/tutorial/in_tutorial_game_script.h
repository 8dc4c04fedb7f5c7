#pragma once

#include "platform/component.h"
#include "platform/ui.h"

#include <vector>

namespace tutorial {

/// The practice level's panel: a fresh copy of the practice level each time it is shown, removed
/// when it is hidden.
class InTutorialGameScript final : public platform::Component {
    DORVEL_COMPONENT(InTutorialGameScript)
public:
    /// Where the copy is placed.
    static constexpr platform::Vector3 kLevelPosition{1.16f, 0, 0};
    static constexpr const char* kCopyName = "TutorialLevel";

    platform::Ref<platform::GameObject> tutorialLevel;
    platform::Ref<platform::GameObject> spawnedObject;
    /// Canvases drawn over the world that would hide the practice level; switched off while it is
    /// shown (every canvas draws above the world).
    std::vector<platform::Ref<platform::Canvas>> coveringCanvases;

    /// Back to the first instruction page.
    void TutorialButton();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCovering(bool shown);
};

} // namespace tutorial
