#pragma once

#include "core/player_script.h"
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/physics.h"

namespace core {

/// Holds whether play runs; the engine's time scale follows `isGameActive` every frame.
class GameManager final : public platform::Component {
    DORVEL_COMPONENT(GameManager)
public:
    /// The PlayerScript of the current level's template (not the placed copy); nothing reads it.
    platform::Ref<PlayerScript> playerScript;
    bool isGameActive = true;

    platform::Rigidbody2D* charRBody() const;
    platform::Vector3 playerPosition() const;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
};

} // namespace core
