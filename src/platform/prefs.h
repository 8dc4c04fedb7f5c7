#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The key-value preference store: integers, floats and strings under case-sensitive keys. Every set
/// is visible at once; the runtime writes the store to disk at the end of the frame. Reading an absent
/// key, or a key of another type, gives 0, 0.0 or "".
class Prefs {
public:
    virtual ~Prefs() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

Prefs& GetPrefs();

} // namespace platform
