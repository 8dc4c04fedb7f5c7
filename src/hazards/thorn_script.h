#pragma once

#include "platform/component.h"
#include "platform/physics.h"

namespace hazards {

/// A thorn patch: kills the character on contact until a falling box drops into it.
class ThornScript final : public platform::Component {
    DORVEL_COMPONENT(ThornScript)
public:
    bool canKill() const { return canDealDamage; }

    void fields(platform::Fields& f) override;

protected:
    void Awake() override { canDealDamage = true; }
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Task ParticalTimer(platform::Ref<platform::GameObject> player);

    bool canDealDamage = true;
};

} // namespace hazards
