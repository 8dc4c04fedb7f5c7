#pragma once

#include "content/levels/level_library.h"

#include <cstddef>

namespace bench {

// The level with the most pieces: the frame benchmarks' worst case.
inline int HeaviestLevel() {
    const auto& files = content::LevelLibrary::Files();
    std::size_t best = 0;
    for (std::size_t i = 1; i < files.size(); ++i)
        if (files[i].objects.size() > files[best].objects.size()) best = i;
    return static_cast<int>(best);
}

} // namespace bench
