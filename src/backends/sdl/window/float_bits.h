#pragma once

#include <cstdint>
#include <cstring>

namespace sdl {

// A float's bits for hashing. std::bit_cast would do, but the browser build's library lacks it.
inline std::uint32_t FloatBits(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace sdl
