#pragma once

#include "platform/component.h"

namespace services {

/// Has no behaviour; scenes carry it as a marker.
class activeSceen final : public platform::Component {
    DORVEL_COMPONENT(activeSceen)

protected:
    void OnEnable() override {}
};

} // namespace services
