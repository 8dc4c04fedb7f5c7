#pragma once

#include "platform/scene.h"

namespace content {

/// Fills the start-up scene "Startup": the maker's logo, the splash sound, the Turkish and the
/// English splash panels with their loading bars, and `DailyRewardTimer`, which loads "Menu".
void BuildStartupScene(platform::Scene& scene);

} // namespace content
