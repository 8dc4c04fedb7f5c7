#pragma once

#include "platform/component.h"

namespace core {

/// Removes its own object 1 s of real time after it starts, also while the game is held.
class JumpParticalScript final : public platform::Component {
    DORVEL_COMPONENT(JumpParticalScript)

protected:
    void Start() override { StartCoroutine(RemoveSelf()); }

private:
    platform::Task RemoveSelf();
};

} // namespace core
