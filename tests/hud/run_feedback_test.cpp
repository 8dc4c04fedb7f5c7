// What the display tells the player about the run: the coins still to take, a fall into the
// underground (which reloads the level at once), and the level-end popup's cheer.

#include "content/levels/level_library.h"
#include "core/fall_cue.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::GameSession;

// Plays levels in a GameSession, by recorded solution or by one held input, and reads what the
// display shows along the way. A fall is noted outside the scene so that the run loaded after it
// can show the caption, which also means that it can outlive a test; SetUp() therefore uses up any
// leftover. Lookups go through Find(), which reaches hidden objects as well, and Shown() then
// tells whether the object is really visible.
class RunFeedback : public testing::Test {
protected:
    void SetUp() override {
        float ignored = 0;
        core::FallCue::Take(ignored); // a fall another test left behind
    }
    platform::GameObject* Find(const char* path) {
        platform::Scene* scene = session.runtime->activeScene();
        platform::GameObject* o = scene->FindPath(path);
        if (o) return o;
        // Hidden objects: through the canvas.
        platform::GameObject* canvas = scene->Find("Canvas");
        std::string p = path;
        // A hidden object is matched by the last part of its path alone: "inGameUI/FallCue"
        // searches for "FallCue". Without a slash, rfind gives npos, and adding 1 wraps to 0,
        // which keeps the whole name. Where several objects share a last name, such as
        // "RepeatButton", the parent in the path does not tell them apart here.
        return canvas ? canvas->FindDescendant(p.substr(p.rfind('/') + 1)) : nullptr;
    }
    std::string Text(const char* path) { return Find(path)->GetComponent<platform::Text>()->text; }
    bool Shown(const char* path) {
        platform::GameObject* o = Find(path);
        // Counts hidden parents too. An object that does not exist is also not shown, so a
        // misspelt path would pass an EXPECT_FALSE.
        return o && o->activeInHierarchy();
    }
    /// Frames until the deaths counter moves (a death's reload is one frame later), at most `limit`.
    bool RunUntilDeath(headless::Hold hold, int limit) {
        for (int i = 0; i < limit; ++i) {
            session.Frame(hold);
            // Any count above zero ends the wait, so the counter must be 0 when this is called.
            if (session.deaths() > 0) return true;
        }
        return false;
    }

    GameSession session;
};

TEST_F(RunFeedback, CoinsLeftCountsDownToTheWin) {
    std::vector<headless::SolutionStep> steps;
    std::string error;
    ASSERT_TRUE(headless::LoadSolution(content::LevelLibrary::SolutionPath(0), steps, error)) << error;
    session.Start(0);
    session.Frame();
    const int total = core::Managers::Score()->coinsInGame;
    // With no coins the countdown would have nothing to prove, and the last check could not hold.
    ASSERT_GT(total, 0);
    EXPECT_EQ(Text("inGameUI/coinsLeftText"), std::to_string(total));
    int seen = total;
    // Once the level is won the inner loop runs no more frames, so the remaining steps pass
    // without effect.
    for (const headless::SolutionStep& s : steps)
        for (int i = 0; i < s.frames && !session.IsWon(); ++i) {
            session.Frame(s.hold);
            // When the display gives way to a popup its label is no longer compared.
            if (!Shown("inGameUI")) continue;
            const int left = total - session.coins();
            EXPECT_EQ(Text("inGameUI/coinsLeftText"), std::to_string(left));
            // The label may stand still from frame to frame but must not rise.
            EXPECT_LE(left, seen);
            seen = left;
        }
    EXPECT_TRUE(session.IsWon());
    EXPECT_LT(seen, total) << "the count went down as coins were taken";
}

TEST_F(RunFeedback, AFallSaysSoOverTheFreshRunThenFades) {
    struct Case {
        const char* language;
        const char* caption;
    };
    const Case cases[] = {{"English", "OOPS, YOU FELL!"}, {"Turkish", "EYVAH, DÜŞTÜN!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        session.prefs.SetString("Language", c.language);
        // The first language's fall leaves the counter at 1, which would end the second wait on
        // its first frame.
        session.prefs.SetInt("PlayerDeadCounter", 0);
        // Level 1: holding right runs the character off its first ledge into the underground.
        session.Start(1);
        EXPECT_FALSE(Shown("inGameUI/FallCue"));
        ASSERT_TRUE(RunUntilDeath(headless::Hold::Right, 60 * 6));
        session.Frame(); // the reload
        // The scene is new after the frame before; this one gives its display time to pick up the
        // fall and show the caption.
        session.Frame();
        EXPECT_TRUE(Shown("inGameUI/FallCue"));
        EXPECT_EQ(Text("inGameUI/FallCue/Text"), c.caption);
        EXPECT_TRUE(core::Managers::Game()->isGameActive) << "the caption holds nothing";
        for (int i = 0; i < 60 * 2; ++i) session.Frame();
        EXPECT_FALSE(Shown("inGameUI/FallCue"));
    }
}

TEST_F(RunFeedback, AHazardDeathOrARetryShowsNoFallCaption) {
    // Level 8's blinking laser catches a character left standing at the start.
    session.Start(8);
    ASSERT_TRUE(RunUntilDeath(headless::Hold::None, 60 * 8));
    // Five frames cover the reload and leave the new display several more in which a wrong caption
    // would appear.
    for (int i = 0; i < 5; ++i) session.Frame();
    EXPECT_FALSE(Shown("inGameUI/FallCue"));
    Find("inGameUI/RepeatButton")->GetComponent<platform::Button>()->Press();
    for (int i = 0; i < 5; ++i) session.Frame();
    EXPECT_FALSE(Shown("inGameUI/FallCue"));
}

TEST_F(RunFeedback, TheLevelEndPopupShowsTheRunsCoinsAndABurst) {
    std::vector<headless::SolutionStep> steps;
    std::string error;
    ASSERT_TRUE(headless::LoadSolution(content::LevelLibrary::SolutionPath(0), steps, error)) << error;
    session.Start(0);
    // The replay has to end in a win, as that is what opens the popup read below.
    ASSERT_TRUE(session.Replay(steps));
    EXPECT_EQ(Text("levelEndPopup/coinsText"), "+" + std::to_string(session.coins()));
    session.Frame();
    EXPECT_TRUE(Shown("levelEndPopup/Star0")) << "the burst runs while play is held";
    // One second is enough for all ten stars, Star0 to Star9, to be hidden again.
    for (int i = 0; i < 60; ++i) session.Frame();
    for (int i = 0; i < 10; ++i) {
        const std::string star = "levelEndPopup/Star" + std::to_string(i);
        EXPECT_FALSE(Shown(star.c_str())) << star << ": the burst is over";
    }
}

} // namespace
