#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace monetization {

/// Opened by the boosts panel when ten coins or fewer are missing: a rewarded video worth 10 coins.
class OfferWatchAdScript final : public platform::Component {
    DORVEL_COMPONENT(OfferWatchAdScript)
public:
    platform::Ref<platform::Text> watchAdButtonText;
    platform::Ref<platform::Button> watchAdButton;

    void WatchAdButton();
    void CloseButton();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    void GetTexts();
};

} // namespace monetization
