#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/physics.h"

namespace hazards {

/// A patrolling monster: glides between its start and a marker of the level, along one axis, and kills
/// the character on contact.
class Mnster final : public platform::Component {
    DORVEL_COMPONENT(Mnster)
public:
    /// World units per second of scaled time.
    float speed = 1;
    bool isHorizontal = true;
    /// Marker whose position is the far end, read at each turn.
    platform::Ref<platform::GameObject> EndPosObj;

    platform::Vector2 goal() const { return goalPos; }

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Vector2 FarEnd() const;
    platform::Task ParticalTimer(platform::Ref<platform::GameObject> player);

    platform::Vector2 startPos;
    platform::Vector2 goalPos;
};

} // namespace hazards
