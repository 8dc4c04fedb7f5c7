#pragma once

#include "content/levels/level_file.h"
#include "content/levels/level_kinds.h"
#include "platform/game_object.h"

#include <string>

namespace content {

/// Builds the level template of `level`: a root named `name` carrying its LevelCompleteScript,
/// with one object tree per entry of the file, in file order, made by the kinds' factories.
platform::GameObject* BuildLevelTemplate(const LevelFile& level, const KindRegistry& kinds, const std::string& name);

} // namespace content
