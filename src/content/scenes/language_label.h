#pragma once

#include "platform/component.h"

#include <string>

namespace content {

/// A static label of a menu panel in the player's language: it writes its English or Turkish text
/// into the Text beside it each time the panel is shown, so a language picked in the settings shows
/// the next time the panel opens.
class LanguageLabel final : public platform::Component {
    DORVEL_COMPONENT(LanguageLabel)
public:
    std::string english;
    std::string turkish;

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
};

} // namespace content
