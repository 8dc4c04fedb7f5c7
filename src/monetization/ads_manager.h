#pragma once

#include "monetization/play_ad_service.h"

namespace monetization {

/// The play scene's ad service, published by `Managers` under `Ads`: the rewarded video always, the
/// interstitial between levels unless ads were removed; no banner in this scene.
class AdsManager final : public PlayAdService {
    DORVEL_COMPONENT(AdsManager)
};

} // namespace monetization
