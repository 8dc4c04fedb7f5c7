#pragma once

#include "platform/component.h"

namespace services {

/// Switches analytics collection on once the service's dependency check has finished.
class AnalyticsStarter final : public platform::Component {
    DORVEL_COMPONENT(AnalyticsStarter)

protected:
    void Start() override;
};

/// Asks the analytics service to check and fix its dependencies and, whatever the outcome, enables
/// collection when the check ends. The continuation holds nothing of the scene.
void EnableAnalyticsWhenChecked();

} // namespace services
