#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

#include <vector>

namespace core {

/// Shows the picture of the level's world (by the template's `worldValue`) whenever it is shown.
class WorldEndImg final : public platform::Component {
    DORVEL_COMPONENT(WorldEndImg)
public:
    /// One picture per world, entry 0 for world 1.
    std::vector<const platform::Sprite*> WorldImages;
    platform::Ref<platform::Image> WorldImgGame;

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
};

} // namespace core
