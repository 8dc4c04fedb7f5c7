#pragma once

#include "platform/component.h"

#include <string>

namespace menu {

/// Opens the game's own page in the store app.
class GoMarket final : public platform::Component {
    DORVEL_COMPONENT(GoMarket)
public:
    /// The app's package identifier; a deployment setting given by the scene.
    std::string packageId;

    void Markets();

    void fields(platform::Fields& f) override;
};

} // namespace menu
