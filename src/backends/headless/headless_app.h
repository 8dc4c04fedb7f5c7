/*
 * Answers application requests by recording them, for the owner to read back.
 */
#pragma once

#include "platform/app.h"

#include <string>
#include <vector>

namespace headless {

/// Application services without a window: links are logged, not opened.
class HeadlessApp final : public platform::App {
public:
    explicit HeadlessApp(std::string systemLanguage = "English") : language_(std::move(systemLanguage)) {}

    void OpenURL(std::string_view url) override;
    // Only sets a flag; the code that runs the frames has to read quitRequested and stop.
    void Quit() override { quitRequested_ = true; }
    std::string PlatformName() const override { return "Linux"; }
    std::string SystemLanguage() const override { return language_; }

    bool quitRequested() const { return quitRequested_; }
    // In the order of the calls, with repeats kept.
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    std::string language_;
    bool quitRequested_ = false;
    std::vector<std::string> urls_;
};

} // namespace headless
