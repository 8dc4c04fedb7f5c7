#pragma once

#include "content/levels/level_file.h"
#include "core/world_bounds.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/object_handle.h"

#include <string>
#include <vector>

namespace content {

/// The game's levels: the files content/levels/level_NN.json (NN = 00, 01, … without gaps), read
/// once per process, and the level templates built from them once per runtime.
class LevelLibrary {
public:
    /// The folder holding the level files (default: the source tree's content/levels).
    static void SetDirectory(std::string directory);
    static const std::string& Directory();
    /// The files in level-index order. A broken file stays in its place as an empty level.
    static const std::vector<LevelFile>& Files();
    /// Every problem found in the files, one line each, as logged under "[level]".
    static const std::vector<std::string>& Problems();
    /// Where each world's levels lie, from the files' `worldValue` (the one source of the worlds'
    /// boundaries and of the number of levels).
    static core::WorldBounds Worlds();
    /// The templates in level-index order; rebuilt when the runtime that held them is gone.
    static const std::vector<platform::Ref<platform::GameObject>>& Templates();
    /// Forgets what was read, so the next call reads the folder again.
    static void Reset();
    /// The path of level `index`'s recorded solution for `screen`: level_NN.solution at 1280 × 720,
    /// level_NN.WxH.solution at every other size (the level is scaled to the screen, its physics not).
    static std::string SolutionPath(int index, platform::Screen screen = {1280, 720});
    /// The screens every level carries a recorded solution for: 1280 × 720 first, then 4:3 to 21:9.
    static const std::vector<platform::Screen>& SolutionScreens();
};

} // namespace content
