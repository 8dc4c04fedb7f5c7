#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// The program's command line.
struct Options {
    std::optional<int> level; ///< --level N: straight into "Game" on level N
    std::string dataDir;      ///< --data-dir DIR; "" = the platform's user data folder
    std::string contentDir;   ///< --content DIR: the folder with levels/ and config/; "" = the game's own
    int width = 1280;         ///< --size WxH
    int height = 720;
    std::string lang;               ///< --lang tr|en; "" = the system language
    unsigned long long seed = 1;    ///< --seed N
    bool headless = false;          ///< --headless
    int frames = -1;                ///< --frames N; -1 = until quit
    std::string screenshot;         ///< --screenshot FILE (PNG after --frames)
    std::string scenario;           ///< --scenario FILE (runs headless unless --show)
    bool show = false;              ///< --show: a scenario also draws into a window (screenshots)
    bool dumpPrefs = false;         ///< --dump-prefs
    bool listNotifications = false; ///< --notifications
    bool help = false;              ///< --help
};

/// Parses `args` (without the program name). On a bad option returns false with `error` set.
bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
/// The text of --help.
std::string UsageText();

} // namespace app
