/*
 * Checks the desktop shell's helpers: turning locale codes into language names, turning store
 * links into web addresses, the quit flag and the system language. The first two are plain
 * functions tested with tables of input and output. The last test changes the process environment
 * and must put it back.
 */
#include "backends/sdl/window/desktop_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(DesktopApp, LanguageNamesFromLocaleCodes) {
    struct Case {
        const char* code;
        const char* name;
    };
    // Only the two-letter language part counts, in either case: "tr-TR.UTF-8" is read as "tr". An
    // unknown, empty or too short code falls back to English.
    const Case cases[] = {{"tr", "Turkish"}, {"TR", "Turkish"},    {"tr_TR", "Turkish"}, {"tr-TR.UTF-8", "Turkish"},
                          {"en", "English"}, {"en_US", "English"}, {"de", "German"},     {"pt_BR", "Portuguese"},
                          {"xx", "English"}, {"", "English"},      {"t", "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(sdl::LanguageName(c.code), c.name);
    }
}

TEST(DesktopApp, StoreLinksBecomeWebPagesForABrowser) {
    EXPECT_EQ(sdl::BrowserUrl("market://details?id=com.example.game"),
              "https://play.google.com/store/apps/details?id=com.example.game");
    EXPECT_EQ(sdl::BrowserUrl("https://example.com/privacy"), "https://example.com/privacy");
    EXPECT_EQ(sdl::BrowserUrl("market:/"), "market:/");
    EXPECT_EQ(sdl::BrowserUrl(""), "");
}

TEST(DesktopApp, QuitOnlyRaisesTheFlag) {
    sdl::DesktopApp app;
    EXPECT_FALSE(app.isQuitRequested());
    app.Quit();
    EXPECT_TRUE(app.isQuitRequested());
    EXPECT_FALSE(app.PlatformName().empty());
}

// SDL reads the preferred locales from the environment on Linux.
TEST(DesktopApp, SystemLanguageFollowsTheEnvironment) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[4];
    // Tells a variable that was unset from one that was set but empty, as both are saved as an
    // empty string.
    bool wasSet[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(names[i]);
        wasSet[i] = v != nullptr;
        saved[i] = v ? v : "";
        // All four are cleared, because one left over from the machine could outrank the LANG
        // value set below.
        unsetenv(names[i]);
    }
    // Created before LANG is set, and asked again after each change: the language must be read on
    // each call, not once at construction.
    sdl::DesktopApp app;
    setenv("LANG", "tr_TR.UTF-8", 1);
    EXPECT_EQ(app.SystemLanguage(), "Turkish");
    setenv("LANG", "en_GB.UTF-8", 1);
    EXPECT_EQ(app.SystemLanguage(), "English");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(app.SystemLanguage(), "French");
    EXPECT_EQ(sdl::DesktopApp("Turkish").SystemLanguage(), "Turkish"); // --lang wins
    unsetenv("LANG");
    EXPECT_EQ(app.SystemLanguage(), "English");
    // Later tests in the same process share this environment.
    for (int i = 0; i < 4; ++i)
        if (wasSet[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
}

} // namespace
