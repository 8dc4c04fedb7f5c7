#pragma once

#include "platform/component.h"
#include "platform/physics.h"

namespace core {

/// A box that hangs until the character bounces on it, then falls until it meets something that is
/// neither the character nor a bullet.
class FallingBoxScript final : public platform::Component {
    DORVEL_COMPONENT(FallingBoxScript)
public:
    bool isFalled = true;
    platform::Ref<platform::Rigidbody2D> rb;

    /// Lets gravity pull the box (twice the world's gravity).
    void Fall();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

} // namespace core
