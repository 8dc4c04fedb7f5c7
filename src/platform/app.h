#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Application services of the platform.
class App {
public:
    virtual ~App() = default;
    /// Opens `url` in the system browser (or the store app for "market://" links).
    virtual void OpenURL(std::string_view url) = 0;
    /// Ends the program after the current frame.
    virtual void Quit() = 0;
    /// "Android", "Linux", …
    virtual std::string PlatformName() const = 0;
    /// The system language as an English name ("Turkish", "English", …).
    virtual std::string SystemLanguage() const = 0;
};

App& GetApp();

} // namespace platform
