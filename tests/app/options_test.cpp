/*
 * Checks app::ParseOptions from both sides: a long command line must fill the matching fields, and
 * a table of bad command lines must each be refused with an exact message.
 */
#include "app/options.h"

#include <gtest/gtest.h>

TEST(Options, ParsesEveryOption) {
    app::Options o;
    std::string error;
    // An assertion and not an expectation, because the field checks below mean nothing if parsing
    // failed; the parser's own message is printed then.
    ASSERT_TRUE(app::ParseOptions({"--level", "12", "--data-dir", "/tmp/d", "--size", "1024x768", "--lang", "tr",
                                   "--seed", "9", "--frames", "30", "--content", "c", "--scenario", "s.scn"},
                                  o, error))
        << error;
    EXPECT_EQ(o.level, 12);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_EQ(o.lang, "tr");
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_EQ(o.scenario, "s.scn");
}

TEST(Options, RejectsBadValuesWithTheOptionNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // "1024" is malformed while "10x10" is well formed but below the minimum, and both must give
    // the same message. The last row has options that are accepted singly but exclude each other.
    const Case cases[] = {
        {{"--level"}, "--level needs a value"},
        {{"--level", "-1"}, "--level takes a level number >= 0, got '-1'"},
        {{"--size", "1024"}, "--size takes WIDTHxHEIGHT (at least 160x120), got '1024'"},
        {{"--size", "10x10"}, "--size takes WIDTHxHEIGHT (at least 160x120), got '10x10'"},
        {{"--lang", "de"}, "--lang takes tr or en, got 'de'"},
        {{"--frames", "x"}, "--frames takes a whole number >= 0, got 'x'"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window; drop --headless"},
    };
    for (const Case& c : cases) {
        // Fresh objects for each row, so an earlier row's message cannot satisfy a later check.
        app::Options o;
        std::string error;
        EXPECT_FALSE(app::ParseOptions(c.args, o, error));
        EXPECT_EQ(error, c.message);
    }
}
