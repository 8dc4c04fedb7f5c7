#pragma once

#include "content/levels/level_kinds.h"

#include <string>
#include <vector>

namespace content {

/// One object of a level file, checked against its kind.
struct LevelObject {
    std::string kind;
    int index = 0; ///< position in the file's "objects" list
    ObjectParams params;
};

/// A level file as read: the template's placement and numbering and its objects in order.
struct LevelFile {
    std::string path; ///< as shown in messages: "content/levels/level_03.json"
    std::string title;
    int worldValue = 1;
    int levelAreavalue = 1;
    float PosX = 0;
    float PosY = 0;
    bool isPosY = false;
    /// The template's own y, kept when `isPosY` is false.
    float templateY = 0;
    std::vector<LevelObject> objects;
    /// False when the file could not be read or had a problem: it stays in its place as an empty level.
    bool isValid = false;
};

} // namespace content
