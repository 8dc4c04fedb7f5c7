#pragma once

// Reading JSON that comes from files a player or a tester can change: nothing the text holds may
// crash the game, exhaust the stack or flood a message.

#include <nlohmann/json.hpp>

#include <string>

namespace jsonread {

/// Deeper nesting is refused: level and settings files are a few levels deep, and a hostile file
/// nested 100,000 levels would exhaust the stack in the library's recursive walks.
inline constexpr int kMaxDepth = 64;

/// Parses `text`. On any error (bad syntax, a number too large for a double, nesting deeper than
/// kMaxDepth) returns false and sets `error` to "LINE:COLUMN: what" (line and column 1-based).
bool Parse(const std::string& text, nlohmann::json& out, std::string& error);

/// A value as a message shows it: scalars as JSON (long texts cut), lists and objects by their size,
/// never serialised whole.
std::string Shown(const nlohmann::json& v, std::size_t maxChars = 40);

} // namespace jsonread
