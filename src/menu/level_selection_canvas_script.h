#pragma once

#include "platform/component.h"

namespace menu {

/// Closes the per-world list.
class LevelSelectionCanvasScript final : public platform::Component {
    DORVEL_COMPONENT(LevelSelectionCanvasScript)
public:
    void BackButton();

    void fields(platform::Fields& f) override;
};

} // namespace menu
