#pragma once

#include "content/levels/level_file.h"
#include "content/levels/level_kinds.h"

#include <string>
#include <vector>

namespace content {

/// A level holds at most this many objects: the largest has about 40, and a frame's cost grows
/// with the count (100,000 objects take seconds a frame). A file over it is refused whole. The
/// frame benchmark's 3,200-object level, many coins among its pieces, needs over 2,000.
inline constexpr std::size_t kMaxLevelObjects = 4000;

/// Reads a level from JSON text. Every problem is collected, each naming the file, the JSON path,
/// the object and the field, what was expected and what was found:
///   content/levels/level_03.json /objects/7 (coin): "x" must be a number, got "abc"
/// Returns true when there was none; `out` is filled as far as the text allowed.
bool ParseLevel(const std::string& text, const std::string& displayPath, const KindRegistry& kinds, LevelFile& out,
                std::vector<std::string>& problems);
/// As ParseLevel, reading the file at `path`; an unreadable file is one problem.
bool LoadLevel(const std::string& path, const std::string& displayPath, const KindRegistry& kinds, LevelFile& out,
               std::vector<std::string>& problems);

/// The parameters a level file's top level takes (for the loader and the documentation).
const std::vector<ParamSpec>& LevelHeaderParams();

} // namespace content
