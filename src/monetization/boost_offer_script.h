#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace monetization {

/// "Do you need help?" after the third death in a row: accept opens the boosts panel, refuse resets
/// the deaths in a row and resumes play.
class BoostOfferScript final : public platform::Component {
    DORVEL_COMPONENT(BoostOfferScript)
public:
    platform::Ref<platform::Text> boostOfferText;

    void AcceptOfferButton();
    void RejectOfferButton();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
};

} // namespace monetization
