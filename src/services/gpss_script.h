#pragma once

#include "platform/component.h"
#include "platform/games_services.h"

namespace services {

/// Signs the player in to the games service when its scene starts; a successful sign-in keeps the
/// player's identifier in "PlayerId" and logs it.
class GPSSCript final : public platform::Component {
    DORVEL_COMPONENT(GPSSCript)
public:
    /// Asks for the sign-in first, then configures and activates the service.
    void GPSSignIn();
    /// The sign-in callback; anything but success changes nothing.
    static void OnSignIn(platform::SignInStatus status);

    void fields(platform::Fields& f) override;

protected:
    void Start() override { GPSSignIn(); }
};

} // namespace services
