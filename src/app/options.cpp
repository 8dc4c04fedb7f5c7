/*
 * Turns the argument list into an Options in one left-to-right pass, then checks the combinations
 * that cannot work together. Each value is checked as it is read, and the first problem ends
 * parsing with a message in `error`. Fields set before that point keep their new values, so a
 * caller should drop `out` on failure. A repeated option simply overwrites the earlier one.
 */
#include "app/options.h"

#include "engine/parse_number.h"

#include <cstdio>

namespace app {
namespace {

// Leaves `out` untouched when the text is not a number, so callers must test the result before
// reading it.
bool ToInt(const std::string& s, long long& out) {
    std::optional<long long> value = engine::ParseNumber<long long>(s);
    if (value) out = *value;
    return value.has_value();
}

} // namespace

// The defaults quoted here are plain text; keep them in step with the initial values in Options.
std::string UsageText() {
    return "Usage: dorvel [options]\n"
           "  --level N           start the game on level N (0-based)\n"
           "  --data-dir DIR      keep the player's data in DIR instead of the user data folder\n"
           "  --content DIR       read levels and settings from DIR (default: the game's content folder)\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --lang tr|en        language instead of the system's\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --headless          run without a window or sound, 1/60 s frames\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   after --frames, save the window as a PNG and stop\n"
           "  --scenario FILE     run a test scenario headless (see docs/scenarios.md)\n"
           "  --show              with --scenario: draw it in a window too, for its screenshot commands\n"
           "  --dump-prefs        print the stored player data and stop\n"
           "  --notifications     list the scheduled reminders and stop\n"
           "  --help              this text\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves `i` past it, so "--data-dir
        // --headless" names a folder. `a` still refers to the option itself, which the error
        // message relies on.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still gives an error
            // instead of the help.
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--show") {
            out.show = true;
        } else if (a == "--dump-prefs") {
            out.dumpPrefs = true;
        } else if (a == "--notifications") {
            out.listNotifications = true;
        } else if (a == "--level") {
            if (!value(v)) return false;
            // This bound keeps the number within an int; whether the level exists is checked
            // later, once the level files are known.
            if (!ToInt(v, n) || n < 0 || n > 1000)
                return error = "--level takes a level number >= 0, got '" + v + "'", false;
            out.level = static_cast<int>(n);
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--content") {
            if (!value(out.contentDir)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The fourth field exists only to catch trailing text: "1280x720" fills three fields
            // and passes, "1280x720p" fills four and "1280x" two, so both are refused.
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 160 ||
                h < 120 || w > 16384 || h > 16384)
                return error = "--size takes WIDTHxHEIGHT (at least 160x120), got '" + v + "'", false;
            out.width = w;
            out.height = h;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            if (v != "tr" && v != "en") return error = "--lang takes tr or en, got '" + v + "'", false;
            out.lang = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ToInt(v, n) || n < 0) return error = "--seed takes a whole number >= 0, got '" + v + "'", false;
            out.seed = static_cast<unsigned long long>(n);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is a valid count, while negatives are refused because -1 in Options means that
            // no limit was given.
            if (!ToInt(v, n) || n < 0 || n > 100000000)
                return error = "--frames takes a whole number >= 0, got '" + v + "'", false;
            out.frames = static_cast<int>(n);
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--scenario") {
            if (!value(out.scenario)) return false;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return false;
        }
    }
    // These checks wait until every argument is read, so the order of the options does not matter:
    // "--show --scenario a" and "--scenario a --show" are equal.
    if (!out.screenshot.empty() && out.headless) return error = "--screenshot needs a window; drop --headless", false;
    if (out.show && out.scenario.empty()) return error = "--show goes with --scenario", false;
    if (out.show && out.headless) return error = "--show needs a window; drop --headless", false;
    return true;
}

} // namespace app
