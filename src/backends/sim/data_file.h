#pragma once

#include <optional>
#include <string>

namespace sim {

/// Small files the stand-ins keep in the data folder (identifiers, scheduled notifications).

/// `dir`/`name`, or "" when `dir` is empty (the stand-in then keeps its state in memory only).
std::string DataPath(const std::string& dir, const std::string& name);
/// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadDataFile(const std::string& path);
/// Replaces the file in one step (temporary file, sync, rename); creates the folder. On failure
/// logs one warning under `tag` and returns false.
bool WriteDataFile(const std::string& path, const std::string& contents, const char* tag);
/// Appends one line (a newline is added); false and one warning under `tag` on failure.
bool AppendDataLine(const std::string& path, const std::string& line, const char* tag);
/// Moves a damaged file aside as `path`.damaged (replacing an earlier one) so it is not read again.
void SetAside(const std::string& path);

} // namespace sim
