#pragma once

#include "platform/component.h"

namespace core {

/// A box; with a direction flag it slides along its own axis and turns at "TurnPoint" markers.
class BoxScript final : public platform::Component {
    DORVEL_COMPONENT(BoxScript)
public:
    /// The sign gives the direction; the box moves 2 × speed world units per second.
    float speed = 0;
    bool isMovingHorizontal = false;
    bool isMovingVertical = false;

    void fields(platform::Fields& f) override;

protected:
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
};

} // namespace core
