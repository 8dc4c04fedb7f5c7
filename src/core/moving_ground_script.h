#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace core {

/// A platform that shuttles along one axis between its start and the end marker.
class MovingGroundScript final : public platform::Component {
    DORVEL_COMPONENT(MovingGroundScript)
public:
    /// World units per second.
    float speed = 1;
    platform::Vector2 startPos;
    platform::Vector2 endPos;
    platform::Vector2 goalPos;
    bool isHorizontal = true;
    platform::Ref<platform::GameObject> EndPosObj;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void LockAxis();
};

} // namespace core
