#pragma once

#include "platform/component.h"
#include "platform/ui.h"

#include <string>
#include <vector>

namespace menu {

/// The per-world list: a button per level template of the world in "World", rebuilt each time the
/// list is shown.
class LevelSelectionScript final : public platform::Component {
    DORVEL_COMPONENT(LevelSelectionScript)
public:
    platform::Ref<platform::Text> worldNameText;
    platform::Ref<platform::GameObject> content;
    platform::Ref<platform::GameObject> levelButton;
    platform::Ref<platform::GameObject> spawnedButton;
    /// Grid of the copies inside `content`, in reference pixels: the first cell's centre, the step
    /// between cells and the cells a row.
    platform::Vector2 firstCellPx{-420, 165};
    platform::Vector2 cellStepPx{140, -120};
    int columns = 7;

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;

private:
    void Build(const std::vector<platform::Ref<platform::GameObject>>& levels, int firstLevel);
};

} // namespace menu
