#pragma once

#include <cstdint>

namespace platform {

/// Seedable random source with the same sequence on every machine (PCG32, no std distributions).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return minInclusive + static_cast<int>(static_cast<std::uint64_t>(Next()) * span >> 32);
    }
    /// A float in [min, maxInclusive].
    float Range(float min, float maxInclusive) {
        float unit = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
        return min + (maxInclusive - min) * unit;
    }
    std::uint32_t Next() {
        std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }

private:
    std::uint64_t state_ = 0;
};

/// The game's random source, seeded by `--seed` (visual effects use their own).
Random& GetRandom();

} // namespace platform
