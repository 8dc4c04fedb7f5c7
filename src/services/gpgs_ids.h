#pragma once

#include <string>

namespace services {

/// Identifiers of the games service. Their values are deployment settings
/// (content/config/services.json, `games.achievement500Coins`); no part of the game unlocks the
/// achievement, so nothing fills or reads it yet.
struct GPGSIds {
    static inline std::string achievement_500_altn_topla;
};

} // namespace services
