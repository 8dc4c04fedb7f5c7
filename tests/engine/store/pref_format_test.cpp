/*
 * Checks the text format that stores preferences: escaping, float printing, encoding, and the
 * refusal of damaged files. A file is a version line, one line of key, type and value per entry
 * with tabs between, and an end line with the entry count and a CRC-32. Encoding and decoding are
 * tested as a round trip. Damage is tested both with a stale checksum, by cutting or flipping
 * bits, and with a matching one made by Sealed, which leaves the entry checks to find the fault.
 */
#include "engine/store/pref_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

// A file with a correct end line around `entries`, so that only the entries can be wrong.
std::string Sealed(const std::string& entries, std::size_t count) {
    const std::string body = "dorvel-prefs 1\n" + entries;
    char end[48];
    // The longest end line takes 4 + 20 + 1 + 8 + 1 characters and a terminator, 35 in all, so the
    // buffer can't cut it short.
    std::snprintf(end, sizeof end, "end\t%zu\t%08x\n", count, static_cast<unsigned>(engine::Crc32(body)));
    return body + end;
}

// The standard CRC-32 check values, at lengths that end on and off a four-byte step.
TEST(PrefFormat, Crc32GivesTheStandardValues) {
    EXPECT_EQ(engine::Crc32(""), 0x00000000u);
    EXPECT_EQ(engine::Crc32("a"), 0xE8B7BE43u);
    EXPECT_EQ(engine::Crc32("abc"), 0x352441C2u);
    EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(engine::Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

TEST(PrefFormat, EscapesKeepEveryByteOnOneLine) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // The row with a NUL gives its length, 3 + 1 + 3 = 7, because a string built from a plain
    // literal would end at the NUL. Control bytes become \x and two hex digits, while UTF-8
    // letters pass unchanged.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\tb", "a\\tb"},
        {"line1\nline2\r\n", "line1\\nline2\\r\\n"},
        {"back\\slash \\t", "back\\\\slash \\\\t"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        {"ğüşöçıİ ĞÜŞÖÇ", "ğüşöçıİ ĞÜŞÖÇ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        std::string escaped;
        engine::AppendEscaped(escaped, c.text);
        EXPECT_EQ(escaped, c.escaped);
        // Raw tabs and line ends separate fields and entries, so one left in a key or value would
        // split it.
        EXPECT_EQ(escaped.find_first_of("\t\n\r"), std::string::npos);
        std::string back;
        ASSERT_TRUE(engine::Unescape(escaped, back));
        EXPECT_EQ(back, c.text);
    }
}

TEST(PrefFormat, UnescapeRejectsBrokenEscapes) {
    // Covers a backslash with nothing after it, an unknown letter, too few hex digits, and a bad
    // digit in first or second place.
    for (const char* text : {"\\", "abc\\", "\\q", "\\x", "\\x4", "\\xg0", "\\x0g"}) {
        SCOPED_TRACE(text);
        std::string out;
        EXPECT_FALSE(engine::Unescape(text, out));
    }
}

TEST(PrefFormat, FloatsPrintInTheirShortestExactForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Shortest means the fewest digits that read back as the same float: 0.1f is really about
    // 0.1000000015, yet 0.1 is enough. Since 3.f prints as 3, the text alone doesn't tell a float
    // from an int; the entry's type field does.
    const Case cases[] = {
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {0.25f, "0.25"},
        {3.f, "3"},
        {-1.75f, "-1.75"},
        {1e20f, "1e+20"},
        {0.f, "0"},
        {-0.f, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        engine::AppendFloat(out, c.value);
        EXPECT_EQ(out, c.text);
    }
}

TEST(PrefFormat, EncodedFileDecodesToTheSameValues) {
    engine::PrefMap values;
    values["Coins"] = 250;
    values["Music"] = 0.25f;
    values["Language"] = std::string("Turkish");
    // Tab and newline in a key are the hard case, as both are also separators in the file.
    values["odd\tkey\n"] = std::string("x\ty");
    const std::string file = engine::EncodePrefs(values);
    EXPECT_EQ(file.substr(0, 15), "dorvel-prefs 1\n");
    EXPECT_NE(file.find("Coins\tint\t250\n"), std::string::npos);
    EXPECT_NE(file.find("odd\\tkey\\n\tstring\tx\\ty\n"), std::string::npos);

    engine::PrefMap back;
    std::string error;
    ASSERT_TRUE(engine::DecodePrefs(file, back, error)) << error;
    EXPECT_EQ(back, values);
}

TEST(PrefFormat, EmptyStoreIsAValidFile) {
    const std::string file = engine::EncodePrefs({});
    engine::PrefMap back;
    // Decoding must replace what the map held, so this entry has to be gone after a success.
    back["stale"] = 1;
    std::string error;
    ASSERT_TRUE(engine::DecodePrefs(file, back, error)) << error;
    EXPECT_TRUE(back.empty());
}

// Damage that the checksum cannot see, because the file was sealed after it: the entries
// themselves are checked too.
TEST(PrefFormat, SealedButMalformedEntriesAreRejected) {
    struct Case {
        const char* name;
        std::string file;
        const char* error;
    };
    // 2147483648 is one more than the largest 32-bit int, and 1e50 is beyond a float's range of
    // about 3.4e38. The version row is written out by hand because Sealed always starts with
    // version 1.
    const Case cases[] = {
        {"int overflow", Sealed("A\tint\t2147483648\n", 1), "line 2: bad int value"},
        {"int with fraction", Sealed("A\tint\t1.5\n", 1), "line 2: bad int value"},
        {"empty int", Sealed("A\tint\t\n", 1), "line 2: bad int value"},
        {"float out of range", Sealed("A\tfloat\t1e50\n", 1), "line 2: bad float value"},
        {"float with junk", Sealed("A\tfloat\t0.5x\n", 1), "line 2: bad float value"},
        {"unknown type", Sealed("A\tbool\t1\n", 1), "line 2: unknown type"},
        {"two fields", Sealed("A\t1\n", 1), "line 2: not a KEY<TAB>TYPE<TAB>VALUE entry"},
        {"four fields", Sealed("A\tint\t1\t2\n", 1), "line 2: not a KEY<TAB>TYPE<TAB>VALUE entry"},
        {"bad key escape", Sealed("A\\q\tint\t1\n", 1), "line 2: bad escape in the key"},
        {"bad string escape", Sealed("A\tstring\t\\\n", 1), "line 2: bad escape in the string value"},
        {"key twice", Sealed("A\tint\t1\nA\tint\t2\n", 2), "line 3: key given twice"},
        {"count too high", Sealed("A\tint\t1\n", 2), "the end marker counts 2 entries, the file holds 1"},
        {"newer version", "dorvel-prefs 2\nend\t0\t00000000\n", "unknown format version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PrefMap out;
        // A failed decode must leave the caller's map alone. In the row with a key given twice,
        // the first A is valid, so storing entries while reading would make the size 2.
        out["untouched"] = 7;
        std::string error;
        EXPECT_FALSE(engine::DecodePrefs(c.file, out, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST(PrefFormat, EveryTruncationIsDetected) {
    engine::PrefMap values;
    values["Coins"] = 1234;
    values["Name"] = std::string("Ayşe");
    values["Volume"] = 0.75f;
    const std::string file = engine::EncodePrefs(values);
    // Tries each proper prefix, from the empty file to one that lacks just the final newline. The
    // full length is left out because that file is valid.
    for (std::size_t n = 0; n < file.size(); ++n) {
        SCOPED_TRACE(n);
        engine::PrefMap out;
        std::string error;
        EXPECT_FALSE(engine::DecodePrefs(std::string_view(file).substr(0, n), out, error));
    }
}

TEST(PrefFormat, EverySingleBitFlipIsDetected) {
    engine::PrefMap values;
    values["Coins"] = 1234;
    values["Music"] = 0.5f;
    const std::string file = engine::EncodePrefs(values);
    // Runs over the version and end lines too. In a checksum letter such as 'a', flipping bit 5
    // gives 'A', the same hex value, so the digits must be compared as written and not just by
    // value.
    for (std::size_t i = 0; i < file.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = file;
            damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
            engine::PrefMap out;
            std::string error;
            EXPECT_FALSE(engine::DecodePrefs(damaged, out, error)) << "byte " << i << " bit " << bit;
        }
    }
}

} // namespace
