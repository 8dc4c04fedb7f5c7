#pragma once

#include "platform/component.h"

namespace services {

/// Widens the view on screens narrower than 1.65 : 1 and enlarges a background to match.
class Aspect final : public platform::Component {
    DORVEL_COMPONENT(Aspect)
public:
    /// The main camera's width over height, measured at start.
    float aspect = 0;
    platform::Ref<platform::GameObject> bg1;
    platform::Ref<platform::GameObject> bg2;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
};

} // namespace services
