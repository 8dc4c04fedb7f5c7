/*
 * Pins down which texts ParseNumber turns into a value and which it answers with an empty
 * optional, for int, float and long long.
 */
#include "engine/parse_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The text must be the number and nothing else: what stoi let through (spaces, '+', a tail) is refused.
TEST(ParseNumber, ReadsWholeTextsOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 2147483648 is 2^31, one above the largest 32-bit int, so overflow must give nullopt rather
    // than a wrapped value.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"0", 0},
        {"", std::nullopt},
        {" 4", std::nullopt},
        {"+4", std::nullopt},
        {"4 ", std::nullopt},
        {"4x", std::nullopt},
        {"2147483648", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::ParseNumber<int>(c.text), c.value);
    }
}

TEST(ParseNumber, FloatsAndLongCounts) {
    // 0.25, -3 and 1000 are exact in binary, so plain equality needs no tolerance.
    EXPECT_EQ(engine::ParseNumber<float>("0.25"), 0.25f);
    EXPECT_EQ(engine::ParseNumber<float>("-3"), -3.f);
    EXPECT_EQ(engine::ParseNumber<float>("1e3"), 1000.f);
    EXPECT_EQ(engine::ParseNumber<float>("0.5s"), std::nullopt);
    EXPECT_EQ(engine::ParseNumber<long long>("86400000000"), 86400000000LL);
}

} // namespace
