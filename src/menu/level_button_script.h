#pragma once

#include "menu/level_menu_system.h"
#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace menu {

/// A button of the per-world list. Pressing it starts its level as the level screen's buttons do.
class LevelButtonScript final : public platform::Component {
    DORVEL_COMPONENT(LevelButtonScript)
public:
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> levelBestTimeText;
    int level = 0; ///< index within its world
    const platform::Sprite* levelCompleteSprite = nullptr;
    const platform::Sprite* levelIncompleteSprite = nullptr;
    /// Who starts the level; outside the button template, so every copy keeps it.
    platform::Ref<LevelMenuSystem> levelMenu;

    /// Starts the level: its index in the game's list is `level` plus the first index of "World".
    void PlayLevel();

    void fields(platform::Fields& f) override;
};

} // namespace menu
