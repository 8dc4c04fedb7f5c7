#pragma once

#include "platform/log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

/// Writes "[tag] message" lines to a stream (stderr by default), from `minLevel` up.
class StreamLog final : public platform::Log {
public:
    explicit StreamLog(std::FILE* out = stderr, platform::LogLevel minLevel = platform::LogLevel::Info)
        : out_(out), minLevel_(minLevel) {}
    void Write(platform::LogLevel level, std::string_view tag, std::string_view message) override;
    void SetMinLevel(platform::LogLevel level) { minLevel_ = level; }

private:
    std::FILE* out_;
    platform::LogLevel minLevel_;
};

/// Keeps every line, for tests and scenarios to assert on; optionally passes them on.
class CaptureLog final : public platform::Log {
public:
    struct Line {
        platform::LogLevel level;
        std::string tag;
        std::string message;
    };

    explicit CaptureLog(platform::Log* next = nullptr) : next_(next) {}
    void Write(platform::LogLevel level, std::string_view tag, std::string_view message) override;

    const std::vector<Line>& lines() const { return lines_; }
    /// True when some line's message equals `message` exactly.
    bool Contains(std::string_view message) const;
    /// True when some line's message contains `text`.
    bool ContainsText(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    platform::Log* next_;
    std::vector<Line> lines_;
};

} // namespace engine
