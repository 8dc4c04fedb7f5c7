#include "core/world_bounds.h"

#include <gtest/gtest.h>

#include <vector>

// Where worlds begin and end, from the levels' world numbers in list order.
TEST(WorldBounds, EachWorldEndsAtItsOwnLastLevel) {
    struct Case {
        const char* what;
        std::vector<int> worlds;
        std::vector<int> endsWorld; ///< WorldEndingAt for every index
        std::vector<int> sizes;     ///< levels of worlds 1, 2, 3
    };
    const Case cases[] = {
        {"three worlds", {1, 1, 2, 2, 2, 3}, {0, 1, 0, 0, 2, 3}, {2, 3, 1}},
        {"world 1 only", {1, 1, 1}, {0, 0, 1}, {3, 0, 0}},
        {"no world 2", {1, 3, 3}, {1, 0, 3}, {1, 0, 2}},
        // A broken file (world 0) or one numbered back stays in the world around it.
        {"a broken file inside world 2", {1, 2, 0, 2, 3}, {1, 0, 0, 2, 3}, {1, 3, 1}},
        {"a number that goes back", {1, 2, 1, 3}, {1, 0, 2, 3}, {1, 2, 1}},
        {"no levels", {}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::WorldBounds b = core::WorldBounds::FromWorlds(c.worlds);
        EXPECT_EQ(b.LevelCount(), static_cast<int>(c.worlds.size()));
        for (int w = 1; w <= 3; ++w) EXPECT_EQ(b.LevelsOf(w), c.sizes[static_cast<size_t>(w - 1)]) << "world " << w;
        for (size_t i = 0; i < c.endsWorld.size(); ++i)
            EXPECT_EQ(b.WorldEndingAt(static_cast<int>(i)), c.endsWorld[i]) << "level " << i;
        EXPECT_EQ(b.WorldOf(-1), 0);
        EXPECT_EQ(b.WorldOf(b.LevelCount()), 0);
        EXPECT_EQ(b.WorldEndingAt(b.LevelCount()), 0);
    }
}
