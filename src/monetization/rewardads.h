#pragma once

#include "monetization/play_ad_service.h"

namespace monetization {

/// The same service as `AdsManager`, published by nobody: placed in a scene, it requests its ads
/// when created and answers the network's events as `AdsManager` does.
class Rewardads final : public PlayAdService {
    DORVEL_COMPONENT(Rewardads)
};

} // namespace monetization
