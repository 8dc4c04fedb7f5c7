#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// Content, scenario, solution and data files are small; a file past this is not one of ours.
inline constexpr std::size_t kMaxTextFileBytes = 16u << 20;

/// Reads a whole regular file of at most `maxBytes`; on failure `err` holds why as an errno value:
/// the system's own, or EISDIR for a folder, EINVAL for any other file that is not a regular one
/// (a FIFO would block for ever, a device may read without end), EFBIG past `maxBytes`.
bool ReadRegularFile(const std::string& path, std::string& out, int& err, std::size_t maxBytes);

/// Reads a whole regular file of at most `maxBytes`. A FIFO (which would block for ever), a device
/// (which may read without end) or a folder is refused, as is a larger file. On failure `error` says
/// why: "cannot be read" (absent or no access), "cannot be read (REASON)", "not a regular file",
/// "larger than 16 MiB".
bool ReadTextFile(const std::string& path, std::string& out, std::string& error,
                  std::size_t maxBytes = kMaxTextFileBytes);

} // namespace engine
