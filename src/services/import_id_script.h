#pragma once

#include "platform/component.h"

#include <string>

namespace services {

/// Makes the player's ten-character identifier "AnalyticsID" once per installation, from the
/// analytics user identifier.
class ImportIdScript final : public platform::Component {
    DORVEL_COMPONENT(ImportIdScript)
public:
    static constexpr std::size_t kIdLength = 10;

    /// The first ten characters of `userId`; a shorter one is padded with '0' at its end.
    static std::string TenCharacters(const std::string& userId);

protected:
    void Awake() override;
};

} // namespace services
