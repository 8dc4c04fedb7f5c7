#pragma once

#include "platform/random.h"

#include <cstdint>
#include <random>
#include <string>

namespace sim {

/// Makes the identifiers the stand-ins keep per installation. Seeded for tests; otherwise from the
/// system's entropy, as a fresh installation would be.
class IdSource {
public:
    /// `seed` 0: a seed from the system.
    explicit IdSource(std::uint64_t seed = 0) : random_(seed ? seed : SystemSeed()) {}

    std::string Digits(int count) { return Make(count, "0123456789"); }
    std::string LowerHex(int count) { return Make(count, "0123456789abcdef"); }

private:
    static std::uint64_t SystemSeed() {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
    std::string Make(int count, const char* alphabet) {
        std::string out;
        int size = static_cast<int>(std::char_traits<char>::length(alphabet));
        for (int i = 0; i < count; ++i) out += alphabet[random_.Range(0, size)];
        return out;
    }

    platform::Random random_;
};

} // namespace sim
