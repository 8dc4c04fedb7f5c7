/*
 * Turns a list of world numbers into boundaries: it counts the levels of each world and sums the
 * counts, so that a world is the half-open range between two neighbouring entries. The queries
 * compare an index with these boundaries, which works because the builder never lets the world
 * number go down.
 */
#include "core/world_bounds.h"

#include "core/level_complete_script.h"

namespace core {

WorldBounds WorldBounds::FromWorlds(const std::vector<int>& worldOfLevel) {
    std::array<int, kWorlds> counts{0, 0, 0};
    // Stands in for a missing number at the start of the list: 0, 2, 1 is read as 1, 2, 2.
    int previous = 1;
    for (int world : worldOfLevel) {
        if (world < 1 || world > kWorlds) world = previous;
        // Worlds only go forward: a level numbered below its predecessor stays in the later world.
        if (world < previous) world = previous;
        ++counts[static_cast<size_t>(world - 1)];
        previous = world;
    }
    WorldBounds b;
    // A running sum: worlds 1, 1, 2, 3, 3 give the counts 2, 1, 2 and the boundaries 0, 2, 3, 5.
    for (int w = 0; w < kWorlds; ++w)
        b.firstLevel[static_cast<size_t>(w + 1)] =
            b.firstLevel[static_cast<size_t>(w)] + counts[static_cast<size_t>(w)];
    return b;
}

WorldBounds WorldBounds::FromTemplates(const std::vector<platform::Ref<platform::GameObject>>& templates) {
    std::vector<int> worlds;
    worlds.reserve(templates.size());
    for (const auto& t : templates) {
        const LevelCompleteScript* script = t ? t->GetComponent<LevelCompleteScript>() : nullptr;
        // 0 is outside the valid range, so FromWorlds puts a template without a script into the
        // preceding level's world and no index shifts.
        worlds.push_back(script ? script->worldValue : 0);
    }
    return FromWorlds(worlds);
}

int WorldBounds::LevelsOf(int world) const {
    if (world < 1 || world > kWorlds) return 0;
    return firstLevel[static_cast<size_t>(world)] - firstLevel[static_cast<size_t>(world - 1)];
}

int WorldBounds::WorldOf(int index) const {
    // An empty world has two equal bounds, so no index can fall into it.
    for (int w = 1; w <= kWorlds; ++w)
        if (index >= firstLevel[static_cast<size_t>(w - 1)] && index < firstLevel[static_cast<size_t>(w)]) return w;
    return 0;
}

int WorldBounds::WorldEndingAt(int index) const {
    int world = WorldOf(index);
    return world != 0 && index == firstLevel[static_cast<size_t>(world)] - 1 ? world : 0;
}

} // namespace core
