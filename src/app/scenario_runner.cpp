/*
 * Runs a text script of commands against the game and reports what goes wrong. RunScenarioFile
 * reads the text, RunScenarioText cuts it into lines and checks the form of each, and a Runner
 * executes them in order only when all have passed. The two stages depend on each other: Execute
 * indexes words and dereferences parsed values because CheckSyntax has already turned away lines
 * of another shape, so a new built-in command belongs in both. Checks and commands report alike:
 * an empty string means success, other text is the message to print.
 */
#include "app/scenario_runner.h"

#include "backends/headless/solution.h"
#include "engine/parse_number.h"
#include "engine/text_file.h"
#include "engine/ui_system.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

namespace app {
namespace {

using platform::GameObject;

// One command line. The text is kept beside its words because splitting loses the spacing, which
// RestAfter needs for values and names that hold spaces.
struct Line {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

// Runs of whitespace count as one separator, so a blank line gives no words. RunScenarioText skips
// such lines, which is why later code may read words[0] unasked.
std::vector<std::string> Split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The keys a scenario can press, by their names in scenario files.
std::optional<platform::KeyCode> ScenarioKey(const std::string& name) {
    using platform::KeyCode;
    // The names are matched with their case, so "a" is no key. CheckSyntax spells out the same
    // list in its message for `key`; change both together.
    static const std::pair<const char*, KeyCode> kKeys[] = {
        {"A", KeyCode::A},           {"D", KeyCode::D},       {"space", KeyCode::Space},
        {"escape", KeyCode::Escape}, {"left", KeyCode::Left}, {"right", KeyCode::Right},
        {"up", KeyCode::Up},         {"down", KeyCode::Down}, {"enter", KeyCode::Return}};
    for (const auto& [keyName, key] : kKeys)
        if (name == keyName) return key;
    return std::nullopt;
}

// The text after the first `n` words, as written (string values may hold spaces).
std::string RestAfter(const std::string& text, size_t n) {
    size_t pos = 0;
    // Each round skips blanks and then one word. For "prefs set title string  two words" and n =
    // 4, pos ends behind "string", and the result is "two words": blanks before the value go,
    // blanks inside or after it stay. Too few words give "".
    for (size_t i = 0; i < n; ++i) {
        pos = text.find_first_not_of(" \t", pos);
        pos = text.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = text.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : text.substr(pos);
}

// Searches depth first, an object before its children and a whole subtree before the next sibling.
// Among objects of the same name the first in that order wins.
GameObject* FindBelow(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (const auto& o : list) {
        if (o->name == name) return o.get();
        if (GameObject* d = FindBelow(o->children(), name)) return d;
    }
    return nullptr;
}

// Leaves `out` untouched when the text is not a number, so callers must look at the result before
// they use it.
template <class T>
bool Parse(const std::string& s, T& out) {
    std::optional<T> value = engine::ParseNumber<T>(s);
    if (value) out = *value;
    return value.has_value();
}

// Checks the shape of a line before anything runs; returns "" or what is wrong.
std::string CheckSyntax(const Line& line, const ScenarioHost& host) {
    // The line must have at least one word. Only the form is judged here; whether a scene, an
    // object or a replay file exists is found out when the line runs.
    const auto& w = line.words;
    const std::string& cmd = w[0];
    // `n` counts the command word too: "scene NAME" needs 2.
    auto need = [&](size_t n, const char* form) -> std::string {
        return w.size() == n ? "" : std::string("expected: ") + form;
    };
    if (cmd == "prefs") {
        if (w.size() >= 2 && w[1] == "clear") return need(2, "prefs clear");
        if (w.size() >= 4 && w[1] == "set") {
            const std::string& type = w[3];
            if (type != "int" && type != "float" && type != "string")
                return "type must be int, float or string, got '" + type + "'";
            // For a string the value may be empty, as a line that ends after the type still has
            // its four words. The numbers parsed here are thrown away; Execute parses the text
            // again.
            std::string value = RestAfter(line.text, 4);
            int i;
            float f;
            if (type == "int" && !Parse(value, i)) return "'" + value + "' is not an int";
            if (type == "float" && !Parse(value, f)) return "'" + value + "' is not a float";
            return "";
        }
        return "expected: prefs set KEY int|float|string VALUE, or prefs clear";
    }
    if (cmd == "press") return w.size() >= 2 ? "" : "expected: press NAME-OR-PATH";
    // The joined text is a temporary that lives until the end of this statement, long enough for
    // `need` to copy it into its message.
    if (cmd == "scene" || cmd == "replay") return need(2, (cmd + " NAME").c_str());
    if (cmd == "frames") {
        int n;
        if (w.size() != 2 || !Parse(w[1], n) || n < 0) return "expected: frames N (N >= 0)";
        return "";
    }
    if (cmd == "seconds") {
        float s;
        if (w.size() != 2 || !Parse(w[1], s) || s < 0) return "expected: seconds S (S >= 0)";
        return "";
    }
    if (cmd == "hold") {
        if (w.size() == 2 && (w[1] == "left" || w[1] == "right" || w[1] == "none")) return "";
        return "expected: hold left|right|none";
    }
    if (cmd == "key") {
        // Looking the key up here is what lets Execute dereference ScenarioKey's result without a
        // test.
        if (w.size() == 3 && (w[1] == "down" || w[1] == "up" || w[1] == "tap") && ScenarioKey(w[2])) return "";
        return "expected: key down|up|tap A|D|space|escape|left|right|up|down|enter";
    }
    if (cmd == "show") {
        if (w.size() >= 3 && (w.back() == "true" || w.back() == "false")) return "";
        return "expected: show NAME-OR-PATH true|false";
    }
    if (cmd == "app") {
        if (w.size() == 2 && (w[1] == "pause" || w[1] == "resume")) return "";
        return "expected: app pause|resume";
    }
    if (cmd == "dump") return w.size() == 2 && w[1] == "prefs" ? "" : "expected: dump prefs";
    if (cmd == "log") return w.size() == 2 && w[1] == "clear" ? "" : "expected: log clear";
    if (cmd == "expect") {
        if (w.size() >= 2 && w[1] == "pref") return w.size() >= 4 ? "" : "expected: expect pref KEY VALUE|absent";
        if (w.size() >= 2 && w[1] == "scene") return need(3, "expect scene NAME");
        if (w.size() >= 2 && w[1] == "active") {
            if (w.size() >= 4 && (w.back() == "true" || w.back() == "false")) return "";
            return "expected: expect active NAME-OR-PATH true|false";
        }
        if (w.size() >= 2 && w[1] == "log") return w.size() >= 3 ? "" : "expected: expect log TEXT";
        if (w.size() >= 2 && w[1] == "text") return w.size() >= 4 ? "" : "expected: expect text NAME-OR-PATH TEXT";
        if (w.size() >= 2 && w[1] == "focus") return need(3, "expect focus NAME-OR-PATH|none");
        return "expected: expect pref|scene|active|log|text|focus …";
    }
    // The host's commands come last, so a built-in command hides one of the same name. The map's
    // key is the first word alone, and the arguments are left for the command itself to judge when
    // it runs.
    if (host.commands.count(cmd)) return "";
    return "unknown command '" + cmd + "'";
}

// Executes lines that CheckSyntax has passed. It keeps references to the host and the error
// stream, so both must outlive it.
class Runner {
public:
    Runner(ScenarioHost& host, std::string name, std::string baseDir, std::ostream& err)
        : host_(host), name_(std::move(name)), baseDir_(std::move(baseDir)), err_(err) {}

    // Stops at the first failure, since the lines after it build on the state that the failed one
    // should have left.
    ScenarioResult Run(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            std::string failure = Execute(line);
            if (!failure.empty()) {
                err_ << name_ << ":" << line.number << ": " << line.text << "\n  " << failure << "\n";
                return kScenarioFailed;
            }
        }
        return kScenarioPassed;
    }

private:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host_.frame();
    }

    // Returns the whole dump line of a key, or "" when there is none. Comparing the part before
    // the tab keeps "level" from matching "level2", and the size test rejects a line without a
    // tab, so ExpectPref can count on finding one.
    std::string PrefLine(const std::string& key) {
        for (const std::string& l : host_.dumpPrefs()) {
            size_t tab = l.find('\t');
            if (l.compare(0, tab, key) == 0 && tab == key.size()) return l;
        }
        return "";
    }

    // "absent" is tested before any comparison, so it always asks for a missing key and never for
    // a string of that content.
    std::string ExpectPref(const Line& line) {
        const std::string& key = line.words[2];
        std::string expected = RestAfter(line.text, 3);
        std::string found = PrefLine(key);
        if (expected == "absent") return found.empty() ? "" : "found " + found;
        if (found.empty()) return "key '" + key + "' is absent";
        // For "volume<TAB>float<TAB>0.5" the tabs are at 6 and 12, so the type is the 5 characters
        // from 7 and the value starts at 13. Only the first two tabs separate; a string value may
        // contain more.
        size_t t1 = found.find('\t'), t2 = found.find('\t', t1 + 1);
        std::string type = found.substr(t1 + 1, t2 - t1 - 1);
        std::string value = found.substr(t2 + 1);
        // Floats are compared as numbers, because one value can be written in several ways. Other
        // types must match as text: an expected "05" fails against a stored "5".
        if (type == "float") {
            float a, b;
            // The tolerance grows with the expected value but has a floor: 2000 allows a
            // difference of 0.02, while 0.5 allows 0.00001.
            if (Parse(expected, a) && Parse(value, b) && std::fabs(a - b) <= 1e-5f * std::max(1.f, std::fabs(a)))
                return "";
        } else if (value == expected) {
            return "";
        }
        return "found " + type + " " + value;
    }

    // Runs one line and returns "" or what failed. The order of the branches matters: `prefs
    // clear` is taken before the general `prefs`, which reads the words of a `set`, and the last
    // branch takes whatever is left to be a command of the host.
    std::string Execute(const Line& line) {
        const auto& w = line.words;
        const std::string& cmd = w[0];
        platform::Prefs& prefs = platform::GetPrefs();
        if (cmd == "prefs" && w[1] == "clear") {
            host_.clearPrefs();
        } else if (cmd == "prefs") {
            std::string value = RestAfter(line.text, 4);
            if (w[3] == "int")
                prefs.SetInt(w[2], engine::ParseNumber<int>(value).value_or(0));
            else if (w[3] == "float")
                prefs.SetFloat(w[2], engine::ParseNumber<float>(value).value_or(0.f));
            else
                prefs.SetString(w[2], value);
        } else if (cmd == "scene") {
            if (!host_.runtime.IsRegistered(w[1])) return "no scene named '" + w[1] + "'";
            // Switched between frames, so that the next frame is the scene's first: a recorded
            // solution replayed right after it meets the level exactly as when it was recorded.
            host_.runtime.LoadSceneNow(w[1]);
        } else if (cmd == "frames") {
            Frames(engine::ParseNumber<int>(w[1]).value_or(0));
        } else if (cmd == "seconds") {
            // Sixty frames make a second, rounded to the nearest whole frame: 0.5 gives 30, 0.01
            // gives 1 and 0.008 gives none.
            Frames(static_cast<int>(std::lround(engine::ParseNumber<float>(w[1]).value_or(0.f) * 60)));
        } else if (cmd == "log") {
            // `expect log` searches all lines held, so clearing first limits it to what happens
            // from here on.
            host_.log.Clear();
        } else if (cmd == "hold") {
            // Only stores the side and runs no frame. It stays held through the following commands
            // until another `hold` or the end of a `replay` changes it.
            host_.input.SetHold(w[1] == "left"    ? headless::Hold::Left
                                : w[1] == "right" ? headless::Hold::Right
                                                  : headless::Hold::None);
        } else if (cmd == "key") {
            platform::KeyCode key = *ScenarioKey(w[2]);
            if (w[1] == "tap") {
                // Down for one frame, then up for one: a quick press, which the next tap sees anew.
                host_.input.SetKey(key, true);
                Frames(1);
                // The frame before this is needed: without it the release would overwrite the
                // press before any frame had seen it.
                host_.input.SetKey(key, false);
                Frames(1);
            } else {
                // Runs no frame, so a key put down stays down until a later `up` or `tap` of the
                // same key.
                host_.input.SetKey(key, w[1] == "down");
            }
        } else if (cmd == "show") {
            // For screenshots of a panel a screen size never reaches by play (recorded inputs are 16:9).
            platform::Scene* scene = host_.runtime.activeScene();
            std::string path = w[1];
            GameObject* o = scene ? FindByPath(*scene, path) : nullptr;
            if (!o) return "no object '" + path + "'";
            o->SetActive(w.back() == "true");
        } else if (cmd == "app") {
            // The platform sends the program to the background (focus lost, minimised) or back.
            host_.runtime.SendApplicationPause(w[1] == "pause");
        } else if (cmd == "press") {
            return Press(RestAfter(line.text, 1)); // object names may hold spaces ("Main Camera")
        } else if (cmd == "replay") {
            return Replay(w[1]);
        } else if (cmd == "dump") {
            for (const std::string& l : host_.dumpPrefs()) (host_.out ? *host_.out : err_) << l << "\n";
        } else if (cmd == "expect" && w[1] == "pref") {
            return ExpectPref(line);
        } else if (cmd == "expect" && w[1] == "scene") {
            std::string_view now = platform::SceneManager::GetActiveSceneName();
            return now == w[2] ? "" : "the scene is '" + std::string(now) + "'";
        } else if (cmd == "expect" && w[1] == "active") {
            platform::Scene* scene = host_.runtime.activeScene();
            std::string rest = RestAfter(line.text, 2);
            // Cuts the last word and the blanks before it off the rest of the line. In "Main
            // Camera true" the last "true" starts at 12 and the last non-blank before it is at 10,
            // which leaves the 11 characters "Main Camera". Searching from the end keeps a name
            // that itself contains "true" whole.
            std::string path = rest.substr(0, rest.find_last_not_of(" \t", rest.rfind(w.back()) - 1) + 1);
            GameObject* o = scene ? FindByPath(*scene, path) : nullptr;
            bool want = w.back() == "true";
            // An object that does not exist counts as not active, so it satisfies `false` and
            // fails only `true`.
            if (!o) return want ? "no object '" + path + "'" : "";
            if (o->activeInHierarchy() == want) return "";
            return "'" + path + "' is " + (o->activeInHierarchy() ? "active" : "inactive");
        } else if (cmd == "expect" && w[1] == "text") {
            // The label's text, the rest of the line after the path (which has no spaces here).
            platform::Scene* scene = host_.runtime.activeScene();
            GameObject* o = scene ? FindByPath(*scene, w[2]) : nullptr;
            if (!o) return "no object '" + w[2] + "'";
            auto* label = o->GetComponent<platform::Text>();
            if (!label) return "'" + w[2] + "' has no Text";
            // Quotes are stripped only from two characters up; a lone quote would otherwise count
            // as both the opening and the closing one.
            std::string want = RestAfter(line.text, 3);
            // Quotes keep spaces at either end: expect text levelText " - 3"
            if (want.size() >= 2 && want.front() == '"' && want.back() == '"') want = want.substr(1, want.size() - 2);
            // The whole text has to be equal, unlike `expect log`, where a part is enough.
            return label->text == want ? "" : "the text is '" + label->text + "'";
        } else if (cmd == "expect" && w[1] == "focus") {
            platform::Scene* scene = host_.runtime.activeScene();
            platform::Button* focused = host_.runtime.ui().focused();
            std::string path = RestAfter(line.text, 2);
            std::string now = focused ? "'" + focused->gameObject().name + "'" : "none";
            // The word "none" is taken before any lookup, so it never refers to an object of that
            // name.
            if (path == "none") return focused ? "the focus is on " + now : "";
            GameObject* o = scene ? FindByPath(*scene, path) : nullptr;
            if (!o) return "no object '" + path + "'";
            // Compares the objects, not their names. If two are called "Play", FindByPath yields
            // the first, and focus on the second is a failure.
            return focused && &focused->gameObject() == o ? "" : "the focus is on " + now;
        } else if (cmd == "expect" && w[1] == "log") {
            // Matches the bare message as a whole or any part of "[tag] message". With tag "app"
            // and message "open URL x", both "[app] open" and "URL" are found.
            std::string text = RestAfter(line.text, 2);
            for (const auto& l : host_.log.lines())
                if (l.message == text || ("[" + l.tag + "] " + l.message).find(text) != std::string::npos) return "";
            return "no log line contains '" + text + "' (" + std::to_string(host_.log.lines().size()) + " lines)";
        } else {
            // The command gets the words after its name, and its answer is passed on as this
            // line's result. CheckSyntax has made sure that `at` finds the entry.
            std::vector<std::string> args(w.begin() + 1, w.end());
            return host_.commands.at(cmd)(args);
        }
        return "";
    }

    // Calls the button directly, without a touch or a frame, so the state of the object is tested
    // here step by step, each with its own message. Effects that take frames need a `frames` or
    // `seconds` line afterwards.
    std::string Press(const std::string& path) {
        platform::Scene* scene = host_.runtime.activeScene();
        GameObject* o = scene ? FindByPath(*scene, path) : nullptr;
        if (!o) return "no object '" + path + "'";
        if (!o->activeInHierarchy()) return "'" + path + "' is inactive";
        auto* button = o->GetComponent<platform::Button>();
        if (!button) return "'" + path + "' has no Button";
        if (!button->interactable) return "'" + path + "' is not interactable";
        if (!button->Press()) return "'" + path + "' is bound to nothing that can be called";
        return "";
    }

    // A relative name is tried in the scenario's folder first and otherwise used as given, from
    // the working directory. A file found in neither place is reported by LoadSolution.
    std::string Replay(const std::string& file) {
        std::string path = file;
        if (!file.empty() && file[0] != '/' && !baseDir_.empty() && std::ifstream(baseDir_ + "/" + file))
            path = baseDir_ + "/" + file;
        std::vector<headless::SolutionStep> steps;
        std::string error;
        if (!headless::LoadSolution(path, steps, error)) return error;
        for (const auto& s : steps) {
            // Set before the frames run, so that the first of them already has this step's input.
            // A step of 0 frames is never seen by the game.
            host_.input.SetHold(s.hold);
            Frames(s.frames);
        }
        // Without this the last step's side would stay held during the commands that follow. No
        // frame runs here; the next one sees the release.
        host_.input.SetHold(headless::Hold::None);
        return "";
    }

    ScenarioHost& host_;
    std::string name_;
    // Where Replay looks first for relative names; when empty, that lookup is skipped.
    std::string baseDir_;
    std::ostream& err_;
};

} // namespace

// Each part is searched at any depth below the object found for the part before it. "Menu/Play"
// takes the first "Menu" and then the first "Play" under it. There is no going back: if that
// "Menu" has no "Play", the result is null even if another "Menu" has one.
GameObject* FindByPath(const platform::Scene& scene, std::string_view path) {
    size_t slash = path.find('/');
    GameObject* at = FindBelow(scene.roots(), path.substr(0, slash));
    while (at && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        at = FindBelow(at->children(), path.substr(0, slash));
    }
    return at;
}

// Checks every line before running the first, so one run lists all syntax errors and a faulty
// script changes nothing in the game.
ScenarioResult RunScenarioText(const std::string& text, const std::string& name, const std::string& baseDir,
                               ScenarioHost& host, std::ostream& err) {
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string raw;
    bool syntaxOk = true;
    // Comments and blank lines are counted as well, so the numbers in messages agree with the
    // file.
    for (int number = 1; std::getline(in, raw); ++number) {
        // getline removes only the line feed. A carriage return left by Windows line endings would
        // become part of string values and object names taken from the end of the line.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string body = raw;
        // Only a '#' that comes first on its line starts a comment; further on it belongs to the
        // command's text, unlike in solution files.
        if (size_t start = body.find_first_not_of(" \t"); start != std::string::npos && body[start] == '#') continue;
        Line line{number, body, Split(body)};
        if (line.words.empty()) continue;
        std::string problem = CheckSyntax(line, host);
        if (!problem.empty()) {
            err << name << ":" << number << ": " << problem << "\n";
            syntaxOk = false;
        }
        // Faulty lines are stored too, but the test after the loop keeps the whole list from
        // running.
        lines.push_back(std::move(line));
    }
    if (!syntaxOk) return kScenarioSyntaxError;
    return Runner(host, name, baseDir, err).Run(lines);
}

// A file that cannot be read gives the same result as a syntax error, as nothing was run in either
// case.
ScenarioResult RunScenarioFile(const std::string& path, ScenarioHost& host, std::ostream& err) {
    std::string text, error;
    if (!engine::ReadTextFile(path, text, error)) {
        err << path << ": " << error << "\n";
        return kScenarioSyntaxError;
    }
    // "tests/menu/a.txt" gives "tests/menu", and a bare "a.txt" gives ".", so replays are looked
    // up beside the scenario.
    std::string dir = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/'));
    return RunScenarioText(text, path, dir, host, err);
}

} // namespace app
