#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/ui.h"

#include <string_view>
#include <vector>

namespace core {

/// Measures the visible width, places a scaled copy of the level chosen by "CurrentLevel" and
/// switches on its world's background.
class LevelManager final : public platform::Component {
    DORVEL_COMPONENT(LevelManager)
public:
    platform::Ref<platform::GameObject> spawnedLevel;
    /// Level templates of every world in level-index order; templates, not live objects.
    std::vector<platform::Ref<platform::GameObject>> worldallLevels;
    /// Entry 0 world 1, entry 1 world 2, entry 2 world 3.
    std::vector<platform::Ref<platform::GameObject>> background;
    int SizeOfFirstArena = 28;
    int SizeOfSecondArena = 25;
    platform::Ref<platform::Text> WorldLevelInfo;
    float height = 0;
    float width = 0;
    float screen = 0;
    platform::Vector3 camSolSinir;
    platform::Vector3 camSagSinir;
    /// The visible width in world units, as last measured.
    float Distance = 0;
    platform::Ref<platform::Text> InfoScreen;
    platform::Ref<platform::GameObject> L1;
    platform::Ref<platform::GameObject> S1;

    /// Measures the screen's edges at mid-height, 20 units in front of the main camera.
    void CalculateDistance();
    /// Places a copy of the current level, scaled by `ScreenScale` and moved to its placement.
    void SpawnLevel();
    /// Measures again and rescales the placed level; runs when the screen's size changes.
    void Refit();
    /// Scale for all three axes from `Distance`.
    float ScreenScale() const;
    /// The template of level `index`; null when it is gone, or when the list has no such level, which
    /// is logged with the index, the list's range and `consequence` ("nothing is placed").
    platform::GameObject* LevelTemplate(int index, std::string_view consequence) const;
    void SetBackGround();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Start() override { SetBackGround(); }
    void Update() override;

private:
    platform::Screen measuredScreen_; ///< the screen `Distance` was measured on
};

} // namespace core
