#pragma once

#include "platform/component.h"
#include "platform/physics.h"

namespace hazards {

/// Flies level at a fixed speed until it touches something: the character dies, anything else
/// removes the bullet with an impact sound.
class BulletScript final : public platform::Component {
    DORVEL_COMPONENT(BulletScript)
public:
    /// The bullet stopped on the character.
    bool isBulletTouchedPlayer = false;
    bool isMovingLeft = false;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

private:
    platform::Task ParticalTimer(platform::Ref<platform::GameObject> player);
};

} // namespace hazards
