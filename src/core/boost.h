#pragma once

#include "platform/animator.h"
#include "platform/component.h"

namespace core {

/// A bounce pad: shows its pressed look for `boostStartTime` after the last bounce.
class Boost final : public platform::Component {
    DORVEL_COMPONENT(Boost)
public:
    platform::Ref<platform::Animator> animator;
    /// Seconds the pressed look lasts.
    float boostStartTime = 0.1f;
    /// Seconds left of the pressed look.
    float boostEndTime = 0;

    /// Called by the character's bounce: pressed look and the pad's sound.
    void BoostPlayer();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace core
