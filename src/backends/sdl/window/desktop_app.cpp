/*
 * Answers the program's questions about its host system through SDL: which handler opens a link,
 * what the platform is called and which language the user prefers. OpenURL picks the link's form
 * from PlatformName, while SystemLanguage passes SDL's locale code through LanguageName, so
 * callers get an English language name rather than a code. Failures do not reach the caller: a
 * link that cannot be opened is logged, and an unknown language becomes English.
 */
#include "backends/sdl/window/desktop_app.h"

#include "platform/log.h"

#include <SDL.h>

#include <cctype>

namespace sdl {

std::string BrowserUrl(std::string_view url) {
    constexpr std::string_view kStore = "market://";
    // substr cuts the count to the length there is, so a link shorter than the prefix simply
    // compares unequal and comes back unchanged.
    if (url.substr(0, kStore.size()) != kStore) return std::string(url);
    return "https://play.google.com/store/apps/" + std::string(url.substr(kStore.size()));
}

void DesktopApp::OpenURL(std::string_view url) {
    std::string text = PlatformName() == "Android" ? std::string(url) : BrowserUrl(url);
    platform::LogInfo("app", "opening " + text);
    if (SDL_OpenURL(text.c_str()) != 0) platform::LogWarning("app", "cannot open " + text + ": " + SDL_GetError());
}

std::string DesktopApp::PlatformName() const { return SDL_GetPlatform(); }

std::string DesktopApp::SystemLanguage() const {
    if (!languageOverride_.empty()) return languageOverride_;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = locales && locales[0].language ? LanguageName(locales[0].language) : "English";
    // The locales come as one allocation that the caller frees; name already holds its own copy of
    // the text by now.
    SDL_free(locales);
    return name;
}

std::string LanguageName(std::string_view isoCode) {
    struct Language {
        const char* code;
        const char* name;
    };
    static const Language kLanguages[] = {
        {"tr", "Turkish"},       {"en", "English"},    {"de", "German"},     {"fr", "French"},
        {"es", "Spanish"},       {"it", "Italian"},    {"pt", "Portuguese"}, {"ru", "Russian"},
        {"ar", "Arabic"},        {"ja", "Japanese"},   {"ko", "Korean"},     {"zh", "Chinese"},
        {"nl", "Dutch"},         {"pl", "Polish"},     {"sv", "Swedish"},    {"no", "Norwegian"},
        {"nb", "Norwegian"},     {"da", "Danish"},     {"fi", "Finnish"},    {"el", "Greek"},
        {"cs", "Czech"},         {"hu", "Hungarian"},  {"ro", "Romanian"},   {"uk", "Ukrainian"},
        {"he", "Hebrew"},        {"id", "Indonesian"}, {"vi", "Vietnamese"}, {"th", "Thai"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"lt", "Lithuanian"},    {"lv", "Latvian"},    {"et", "Estonian"},   {"is", "Icelandic"},
        {"eu", "Basque"},        {"af", "Afrikaans"},  {"be", "Belarusian"}, {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"fo", "Faroese"},
    };
    // Locales may come as "tr", "TR" or "tr_TR".
    std::string code;
    // With no separator find_first_of gives npos and the whole code is kept; "pt-BR" is cut to
    // "pt". The unsigned char cast is needed because tolower is undefined for negative values.
    for (char ch : isoCode.substr(0, isoCode.find_first_of("_-.@")))
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const Language& l : kLanguages)
        if (code == l.code) return l.name;
    return "English";
}

} // namespace sdl
