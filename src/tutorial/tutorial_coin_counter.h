#pragma once

#include "platform/component.h"

namespace tutorial {

/// Counts the practice coins taken; sits on the practice coins' common parent.
class TutorialCoinCounter final : public platform::Component {
    DORVEL_COMPONENT(TutorialCoinCounter)
public:
    int coinCounter = 0;

    void fields(platform::Fields& f) override { f.Field("coinCounter", coinCounter); }
};

} // namespace tutorial
