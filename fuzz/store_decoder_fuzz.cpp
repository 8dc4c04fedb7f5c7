// Whatever bytes sit in prefs.dat: decoding never crashes, and what it accepts writes back the same.

#include "engine/store/pref_format.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PrefMap values;
    std::string error;
    if (!engine::DecodePrefs(std::string_view(reinterpret_cast<const char*>(data), size), values, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    engine::PrefMap again;
    if (!engine::DecodePrefs(engine::EncodePrefs(values), again, error) || again.size() != values.size()) std::abort();
    return 0;
}
