/*
 * Keeps preferences in one map whose values are variants, so a key holds one value of one type and
 * a setter replaces whatever was there. The typed getters share one lookup, which answers an
 * absent key with zero or an empty string.
 */
#pragma once

#include "platform/prefs.h"

#include <map>
#include <string>
#include <variant>

namespace testing_support {

/// A preference store that never touches the disk.
class MemoryPrefs final : public platform::Prefs {
public:
    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    int GetInt(std::string_view key) const override { return Get<int>(key); }
    void SetInt(std::string_view key, int v) override { values_[std::string(key)] = v; }
    float GetFloat(std::string_view key) const override { return Get<float>(key); }
    void SetFloat(std::string_view key, float v) override { values_[std::string(key)] = v; }
    std::string GetString(std::string_view key) const override { return Get<std::string>(key); }
    void SetString(std::string_view key, std::string_view v) override { values_[std::string(key)] = std::string(v); }

private:
    template <class T>
    T Get(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return T{};
        // A value stored as another type also reads as T{}: after SetInt("k", 3), GetFloat("k")
        // gives 0.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : T{};
    }
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values_;
};

} // namespace testing_support
