#pragma once

#include "platform/component.h"

namespace services {

/// Application start: switches analytics collection on once the service has checked itself, sends
/// the level screen back to the world choice ("BackFromGame" = 0) and paces frames at 60 a second.
class resetTime final : public platform::Component {
    DORVEL_COMPONENT(resetTime)
public:
    static constexpr int kTargetFrameRate = 60;

protected:
    void Start() override;
};

} // namespace services
