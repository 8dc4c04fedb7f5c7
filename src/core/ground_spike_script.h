#pragma once

#include "platform/component.h"

#include <vector>

namespace core {

/// The base of a trap spike: shows a three-step countdown while the spike rises. The spike above it
/// hides the images and resets the timer.
class GroundSpikeScript final : public platform::Component {
    DORVEL_COMPONENT(GroundSpikeScript)
public:
    bool isMovingUp = false;
    /// Seconds since the spike began to rise.
    float timer = 0;
    std::vector<platform::Ref<platform::GameObject>> filledImages;

    void fields(platform::Fields& f) override;

protected:
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

} // namespace core
