/*
 * Keeps each link for openedUrls and writes it to the log.
 */
#include "backends/headless/headless_app.h"

#include "platform/log.h"

namespace headless {

void HeadlessApp::OpenURL(std::string_view url) {
    urls_.emplace_back(url);
    platform::LogInfo("app", "open URL " + std::string(url));
}

} // namespace headless
