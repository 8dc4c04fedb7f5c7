#pragma once

#include "platform/component.h"
#include "platform/physics.h"

namespace core {

/// A body that drifts along its own x axis and turns at markers tagged "Finish".
class BackgroundScaleScript final : public platform::Component {
    DORVEL_COMPONENT(BackgroundScaleScript)
public:
    platform::Ref<platform::Rigidbody2D> rb;
    /// A divisor of the unit direction: larger is slower. Must not be 0.
    float speed = 1;
    bool isMovingLeft = false;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

} // namespace core
