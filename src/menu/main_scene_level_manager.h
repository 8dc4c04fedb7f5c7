#pragma once

#include "platform/component.h"

#include <vector>

namespace menu {

/// The level list service: the first and second world's level templates that the per-world list
/// shows, marked complete and playable from the "CompleteWorld…" keys at scene start.
class MainSceneLevelManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneLevelManager)
public:
    std::vector<platform::Ref<platform::GameObject>> worldOneLevels;
    std::vector<platform::Ref<platform::GameObject>> worldTwoLevels;

    void GetAvaliableLevels();
    /// The templates of world 1 or 2; null for any other world.
    const std::vector<platform::Ref<platform::GameObject>>* WorldLevels(int world) const;

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
};

} // namespace menu
