#pragma once

#include "platform/game_object.h"
#include "platform/object_handle.h"

#include <array>
#include <vector>

namespace core {

/// Where each world's levels lie in the level list, taken from the levels' own world numbers
/// (worlds follow each other: world 1's levels first, then world 2's, then world 3's).
struct WorldBounds {
    static constexpr int kWorlds = 3;

    /// firstLevel[w - 1]: the index of world w's first level; firstLevel[3]: the number of levels.
    /// An empty world starts (and ends) where the next one starts.
    std::array<int, kWorlds + 1> firstLevel{0, 0, 0, 0};

    /// From each level's world number in index order; a number outside 1–3 counts as the world
    /// of the level before it (a broken file keeps its place).
    static WorldBounds FromWorlds(const std::vector<int>& worldOfLevel);
    /// From the `LevelCompleteScript.worldValue` of each level template.
    static WorldBounds FromTemplates(const std::vector<platform::Ref<platform::GameObject>>& templates);

    int LevelCount() const { return firstLevel[kWorlds]; }
    /// The number of levels of world `world` (0 outside 1–3).
    int LevelsOf(int world) const;
    /// The world of level `index` (0 outside the list).
    int WorldOf(int index) const;
    /// The world whose last level is `index`, or 0 when `index` ends no world.
    int WorldEndingAt(int index) const;
    /// The last level of the game: the end of the last world that has levels.
    bool IsLastLevel(int index) const { return index >= 0 && index == LevelCount() - 1; }
};

} // namespace core
