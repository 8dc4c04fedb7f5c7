#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

/// Reads all of `text` as a T, the same on every machine and in every locale: no spaces, no '+',
/// nothing after the number. Empty when it is not one or does not fit in T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace engine
