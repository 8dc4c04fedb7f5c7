#pragma once

#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

/// The platform's log. Each line has a subsystem tag ("ads", "store", "level", …) and a message;
/// it prints as "[tag] message".
class Log {
public:
    virtual ~Log() = default;
    virtual void Write(LogLevel level, std::string_view tag, std::string_view message) = 0;
};

Log& GetLog();

inline void LogDebug(std::string_view tag, std::string_view message) { GetLog().Write(LogLevel::Debug, tag, message); }
inline void LogInfo(std::string_view tag, std::string_view message) { GetLog().Write(LogLevel::Info, tag, message); }
inline void LogWarning(std::string_view tag, std::string_view message) {
    GetLog().Write(LogLevel::Warning, tag, message);
}
inline void LogError(std::string_view tag, std::string_view message) { GetLog().Write(LogLevel::Error, tag, message); }

} // namespace platform
