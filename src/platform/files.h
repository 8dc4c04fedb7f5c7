#pragma once

#include <string>

namespace platform {

/// Read-only access to the game's content files (levels, settings). On the desktop they are plain
/// files; on Android they live inside the package and are read through SDL's file layer. Paths use '/'.
class Files {
public:
    virtual ~Files() = default;
    /// The whole file into `out`. False with `error` saying why ("cannot be read: …").
    virtual bool ReadText(const std::string& path, std::string& out, std::string& error) = 0;
    /// True when `path` can be opened for reading.
    virtual bool Exists(const std::string& path) = 0;
};

/// The installed reader, or one over the standard library's files when none is (never null).
Files& GetFiles();

} // namespace platform
