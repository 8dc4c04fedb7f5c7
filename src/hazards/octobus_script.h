#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/physics.h"

namespace hazards {

/// The octopus: glides between its start and a point of its own, along one axis, and kills the
/// character on contact.
class OctobusScript final : public platform::Component {
    DORVEL_COMPONENT(OctobusScript)
public:
    /// World units per second of scaled time.
    float speed = 1;
    bool isHorizontal = true;
    /// The far end, in world coordinates.
    platform::Vector2 endPos;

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
