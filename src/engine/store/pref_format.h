#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

/// The preference file, version 1: text, one entry a line, sorted by key.
///
///     dorvel-prefs 1
///     KEY<TAB>int<TAB>VALUE
///     KEY<TAB>float<TAB>VALUE
///     KEY<TAB>string<TAB>VALUE
///     end<TAB>COUNT<TAB>CRC32
///
/// Keys and strings are escaped (see AppendEscaped), floats written as by AppendFloat. COUNT is the
/// number of entries and CRC32 (8 lowercase hex digits) covers every byte before the end line, so a
/// file cut short anywhere, or changed by one bit, fails to decode.
std::string EncodePrefs(const PrefMap& values);

/// Reads a whole file. On failure `out` is untouched and `error` says what is wrong, in words that
/// fit after "is damaged (...)".
bool DecodePrefs(std::string_view data, PrefMap& out, std::string& error);

/// One entry as the file and the dump show it: KEY<TAB>int|float|string<TAB>VALUE.
void AppendEntry(std::string& out, std::string_view key, const PrefValue& value);

/// Backslash, tab, newline and carriage return become \\, \t, \n and \r; other control bytes (below
/// 0x20 and 0x7f) become \xHH. Every other byte, UTF-8 included, is kept as it is.
void AppendEscaped(std::string& out, std::string_view text);
/// The inverse of AppendEscaped; false on an unknown or cut escape.
bool Unescape(std::string_view text, std::string& out);

/// The shortest decimal text that reads back as exactly the same float (std::to_chars): "0.5",
/// "0.1", "1e+20", "-0", "inf", "-inf", "nan". The same float always gives the same text.
void AppendFloat(std::string& out, float value);

std::uint32_t Crc32(std::string_view data);

} // namespace engine
