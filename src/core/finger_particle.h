#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace core {

/// An effect that follows the first finger while one is down.
class FingerParticle final : public platform::Component {
    DORVEL_COMPONENT(FingerParticle)
public:
    platform::Ref<platform::GameObject> fingerParticle;
    platform::Vector3 fingerPos;
    bool isActive = false;

    void fields(platform::Fields& f) override;

protected:
    void Update() override;
};

} // namespace core
