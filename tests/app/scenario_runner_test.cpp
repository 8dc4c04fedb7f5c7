/*
 * Feeds short script texts to app::RunScenarioText and checks its result code, its messages and
 * its effect on a small live scene. The fixture builds the Menu scene and registers a second one;
 * Run wraps the runtime, input, log and preferences in a ScenarioHost and executes one text. The
 * tests expect 0 for success, 1 for a step that fails while running and 2 for a text that does not
 * parse. Run itself clears only err, so preferences and press counts carry over from one call to
 * the next within a test.
 */
#include "app/scenario_runner.h"

#include "backends/headless/frame_time.h"
#include "support/runtime_fixture.h"

#include "platform/ui.h"

#include <fstream>
#include <sstream>

using namespace platform;

namespace {

// Target for the buttons' bindings. Its two operations leave different traces, so a test can tell
// which button was pressed.
class Counter : public Component {
    DORVEL_COMPONENT(Counter)
public:
    int presses = 0;
    int lastArg = -1;
    void Bump() { ++presses; }
    void Take(int v) { lastArg = v; }
    void fields(Fields& f) override {
        f.Operation("Bump", this, &Counter::Bump);
        f.Operation("Take", this, &Counter::Take);
    }
};

class ScenarioTest : public testing_support::RuntimeFixture {
protected:
    ScenarioTest() {
        LoadScene("Menu", [this](Scene& s) {
            GameObject* managers = s.CreateObject("Managers");
            counter = managers->AddComponent<Counter>();
            GameObject* popup = s.CreateObject("levelEndPopup");
            GameObject* inner = s.CreateObject("frame", popup);
            // Shares its name with the root object created next, but is bound to Bump while that
            // one is bound to Take.
            inner->CreateChild("NextLevelButton")->AddComponent<Button>()->Bind(counter, "Bump");
            s.CreateObject("NextLevelButton")->AddComponent<Button>()->Bind(counter, "Take", 7);
            s.CreateObject("Locked")->AddComponent<Button>()->interactable = false;
            s.CreateObject("Hidden")->SetActive(false);
            s.CreateObject("Main Camera");
            s.CreateObject("Balance")->AddComponent<Text>()->text = "1 250 coins";
        });
        // Only registered here; it is built when a script asks for it, so each test starts in
        // Menu.
        runtime->RegisterScene("Game", [](Scene& s) { s.CreateObject("playerrrr"); });
    }

    int Run(const std::string& text) {
        app::ScenarioHost host{*runtime, input, log, {}, {}, {}, {}, nullptr};
        // One scripted frame: input is applied first so that the runtime's frame already sees it.
        host.frame = [this] {
            input.Apply(runtime->input(), runtime->screen());
            runtime->Frame(headless::kFrameSec);
        };
        host.clearPrefs = [this] { prefs = {}; };
        host.dumpPrefs = [this] {
            std::vector<std::string> lines;
            // The fixed list sets the order of the dump, whatever order the keys were written in;
            // keys not set are left out.
            for (const char* k : {"Coins", "Level", "Name", "Volume"}) {
                if (!prefs.HasKey(k)) continue;
                std::string key = k;
                if (key == "Volume")
                    lines.push_back(key + "\tfloat\t" + std::to_string(prefs.GetFloat(k)));
                else if (key == "Name")
                    lines.push_back(key + "\tstring\t" + prefs.GetString(k));
                else
                    lines.push_back(key + "\tint\t" + std::to_string(prefs.GetInt(k)));
            }
            return lines;
        };
        host.out = &out;
        // Drops the messages of the previous run, so a search in err matches only the current one.
        err.str("");
        return app::RunScenarioText(text, "t.scn", dir, host, err);
    }

    headless::ScriptedInput input;
    Counter* counter = nullptr;
    std::ostringstream err, out;
    std::string dir = testing::TempDir();
};

} // namespace

TEST_F(ScenarioTest, PressFindsButtonsByPathAndRefusesWhatCannotBePressed) {
    EXPECT_EQ(Run("press levelEndPopup/NextLevelButton\n"), 0) << err.str();
    EXPECT_EQ(counter->presses, 1) << "the path skips the frame in between";
    EXPECT_EQ(Run("press NextLevelButton\n"), 0);
    // Had the root button been pressed, Take would have run and presses would still be 1.
    EXPECT_EQ(counter->presses, 2) << "a plain name finds the first in depth order";

    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {{"press Nowhere", "no object 'Nowhere'"},
                          {"press Hidden", "'Hidden' is inactive"},
                          {"press Locked", "'Locked' is not interactable"},
                          {"press Managers", "'Managers' has no Button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(std::string("frames 1\n") + c.line + "\n"), 1);
        EXPECT_NE(err.str().find("t.scn:2:"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str();
    }
}

TEST_F(ScenarioTest, ExpectationsReportWhatWasFound) {
    // Covers the three value types and arguments with spaces: in "Main Camera true" the last word
    // is the state and the rest is the name. Ghost does not exist, and still satisfies "active
    // false".
    EXPECT_EQ(Run("prefs set Coins int 25\nprefs set Name string Ada Lovelace\nprefs set Volume float 0.25\n"
                  "expect pref Coins 25\nexpect pref Name Ada Lovelace\nexpect pref Volume 0.25\n"
                  "expect pref Level absent\nexpect scene Menu\nexpect active Hidden false\n"
                  "expect active Managers true\nexpect active Ghost false\nexpect active Main Camera true\n"),
              0)
        << err.str();

    EXPECT_EQ(Run("expect text Balance 1 250 coins\n"), 0) << err.str();
    // The beginning of the text is not enough; the whole text has to match.
    EXPECT_EQ(Run("expect text Balance 1 250\n"), 1);
    EXPECT_NE(err.str().find("the text is '1 250 coins'"), std::string::npos);
    EXPECT_EQ(Run("expect text Managers 1\n"), 1);
    EXPECT_NE(err.str().find("has no Text"), std::string::npos);

    // Coins is still 25 from the first run of this test.
    EXPECT_EQ(Run("expect pref Coins 30\n"), 1);
    EXPECT_NE(err.str().find("found int 25"), std::string::npos) << err.str();
    EXPECT_EQ(Run("expect pref Coins absent\n"), 1);
    EXPECT_EQ(Run("expect scene Game\n"), 1);
    EXPECT_NE(err.str().find("the scene is 'Menu'"), std::string::npos);
    EXPECT_EQ(Run("expect active Hidden true\n"), 1);
    EXPECT_NE(err.str().find("is inactive"), std::string::npos);
}

TEST_F(ScenarioTest, SyntaxErrorsStopBeforeAnythingRuns) {
    EXPECT_EQ(Run("prefs set Coins int 5\nfrobnicate\nhold up\nframes -3\n"), 2);
    EXPECT_FALSE(prefs.HasKey("Coins")) << "nothing ran";
    EXPECT_NE(err.str().find("t.scn:2: unknown command 'frobnicate'"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("t.scn:3:"), std::string::npos);
    EXPECT_NE(err.str().find("t.scn:4:"), std::string::npos);
    // A known command with a value of the wrong type is also refused at parsing, hence 2 and not
    // 1.
    EXPECT_EQ(Run("prefs set Coins int many\n"), 2);
}

TEST_F(ScenarioTest, SceneLoadsAndLogLinesCanBeExpected) {
    EXPECT_EQ(Run("scene Game\nexpect scene Game\nexpect log [scene] loaded 'Game'\n"), 0) << err.str();
    // The text is well formed and the name is looked up only when the step runs, hence 1 and not
    // 2.
    EXPECT_EQ(Run("scene Nowhere\n"), 1);
    EXPECT_EQ(Run("expect log something never said\n"), 1);
}

TEST_F(ScenarioTest, ReplayFeedsTheRecordedInputThenLiftsTheFinger) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Run reads it.
    std::ofstream(dir + "/walk.solution") << "# test\n2 right\n1 none\n3 left\n";
    EXPECT_EQ(Run("replay walk.solution\n"), 0) << err.str();
    // The last recorded step holds left, so None shows that the hold was released after the
    // replay.
    EXPECT_EQ(input.hold(), headless::Hold::None);
    std::ofstream(dir + "/bad.solution") << "2 sideways\n";
    // The scenario itself parses; the fault lies in the replayed file, so the result is 1 and the
    // message names that file and its line.
    EXPECT_EQ(Run("replay bad.solution\n"), 1);
    EXPECT_NE(err.str().find("bad.solution:1: input must be left, right or none"), std::string::npos) << err.str();
}

TEST_F(ScenarioTest, DumpPrefsPrintsOneLinePerKey) {
    EXPECT_EQ(Run("prefs set Level int 3\nprefs set Coins int 2\ndump prefs\n"), 0);
    // Level was set first but Coins is printed first, following the key list in Run.
    EXPECT_EQ(out.str(), "Coins\tint\t2\nLevel\tint\t3\n");
}
