/*
 * Writes log lines to a stream from a minimum level up, or stores them for searching and
 * optionally forwards them to another log.
 */
#include "engine/log_sink.h"

namespace engine {
namespace {

const char* LevelMark(platform::LogLevel level) {
    switch (level) {
    case platform::LogLevel::Debug: return "debug: ";
    case platform::LogLevel::Info: return "";
    case platform::LogLevel::Warning: return "warning: ";
    case platform::LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

void StreamLog::Write(platform::LogLevel level, std::string_view tag, std::string_view message) {
    if (level < minLevel_) return;
    // The views need not end in a null character, so each is printed with its length. An Info line
    // has no mark, as in "[scene] loaded".
    std::fprintf(out_, "[%.*s] %s%.*s\n", static_cast<int>(tag.size()), tag.data(), LevelMark(level),
                 static_cast<int>(message.size()), message.data());
    // Flushing each line keeps it from being lost in the buffer if the program aborts.
    std::fflush(out_);
}

void CaptureLog::Write(platform::LogLevel level, std::string_view tag, std::string_view message) {
    lines_.push_back({level, std::string(tag), std::string(message)});
    if (next_) next_->Write(level, tag, message);
}

bool CaptureLog::Contains(std::string_view message) const {
    for (const Line& l : lines_)
        if (l.message == message) return true;
    return false;
}

bool CaptureLog::ContainsText(std::string_view text) const {
    for (const Line& l : lines_)
        if (l.message.find(text) != std::string::npos) return true;
    return false;
}

} // namespace engine
