#pragma once

#include "platform/component.h"

namespace core {

/// Carried by every level template: its placement and numbering, and the best time kept on the
/// template for the program's run.
class LevelCompleteScript final : public platform::Component {
    DORVEL_COMPONENT(LevelCompleteScript)
public:
    bool isLevelComplete = false;
    bool isLevelPlayable = false;
    /// Best time in seconds, kept on the shared template; 0 = none.
    int levelTimer = 0;
    /// Scaled engine time at which the placed copy was created: the start of the level's clock.
    float tick = 0;
    float PosX = 0;
    float PosY = 0;
    bool isPosY = false;
    float SizeUnit = 1;
    int worldValue = 1;
    int levelValue = 0;
    int levelAreavalue = 1;

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
};

} // namespace core
