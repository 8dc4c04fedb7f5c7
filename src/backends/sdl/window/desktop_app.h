#pragma once

#include "platform/app.h"

#include <string>
#include <string_view>
#include <utility>

namespace sdl {

/// The application services of a desktop (or Android) build, through SDL.
class DesktopApp final : public platform::App {
public:
    /// `language` ("Turkish", "English"), when given, is reported instead of the system's (--lang).
    explicit DesktopApp(std::string language = "") : languageOverride_(std::move(language)) {}

    /// Opens `url` with the system's handler; store links open the store's web page except on Android.
    void OpenURL(std::string_view url) override;
    /// Sets a flag; RunWindowLoop ends after the current frame when it is set.
    void Quit() override { isQuitRequested_ = true; }
    std::string PlatformName() const override;
    /// The override, else the first preferred locale's language; "English" when SDL knows none.
    std::string SystemLanguage() const override;

    bool isQuitRequested() const { return isQuitRequested_; }

private:
    std::string languageOverride_;
    bool isQuitRequested_ = false;
};

/// A store link ("market://details?id=…") as the store's web page, for a desktop browser; other links unchanged.
std::string BrowserUrl(std::string_view url);

/// English name of a language by its ISO 639-1 code ("tr" → "Turkish"); "English" for codes it does not know.
std::string LanguageName(std::string_view isoCode);

} // namespace sdl
