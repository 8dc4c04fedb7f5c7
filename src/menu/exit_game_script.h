#pragma once

#include "platform/component.h"

namespace menu {

/// The quit confirmation's two answers.
class ExitGameScript final : public platform::Component {
    DORVEL_COMPONENT(ExitGameScript)
public:
    void ExitGameNoButton();
    void ExitGameYesButton();

    void fields(platform::Fields& f) override;
};

} // namespace menu
