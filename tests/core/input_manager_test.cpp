/*
 * Calls EndGame directly and checks that the game UI goes at once, the fitting end panel comes
 * after a delay, and nothing happens while coins remain.
 */
#include "core/input_manager.h"

#include "play_fixture.h"

using namespace platform;
using testing_support::PlayFixture;

class InputManagerTest : public PlayFixture {};

TEST_F(InputManagerTest, EndGameShowsTheEndPanelThreeSecondsLater) {
    struct Case {
        int current;
        int sizeOfFirstArena;
        bool worldEnd;
    };
    // Levels count from 0, so a first arena of 28 ends at level 27; level 1 is an ordinary one.
    const Case cases[] = {{1, 28, false}, {27, 28, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        prefs.SetInt("CurrentLevel", c.current);
        // With 30 entries, level 27 is not the end of the list, so only the arena size can make it
        // a world end.
        levels.assign(30, level);
        sizeOfFirstArena = c.sizeOfFirstArena;
        Start();
        core::InputManager* input = core::Managers::Input();
        GameObject* levelEnd = scene().CreateObject("LevelEnd");
        GameObject* worldEnd = scene().CreateObject("WorldEnd");
        levelEnd->SetActive(false);
        worldEnd->SetActive(false);
        input->LevelEndPopup = levelEnd;
        input->WorldEndPopup = worldEnd;
        Frames(1);
        input->EndGame(); // every coin (none) is taken
        EXPECT_FALSE(core::Managers::Popup()->inGameUI->activeSelf());
        // At 60 frames a second this is about 2.8 s; the 12 frames below carry it just past 3 s.
        Frames(170);
        EXPECT_FALSE(levelEnd->activeSelf() || worldEnd->activeSelf());
        Frames(12);
        EXPECT_EQ(worldEnd->activeSelf(), c.worldEnd);
        EXPECT_EQ(levelEnd->activeSelf(), !c.worldEnd);
        EXPECT_FALSE(core::Managers::Game()->isGameActive);
    }
}

TEST_F(InputManagerTest, EndGameDoesNothingWhileCoinsAreLeft) {
    AddCoin({0, 5});
    Start();
    Frames(1);
    core::Managers::Input()->EndGame();
    EXPECT_TRUE(core::Managers::Popup()->inGameUI->activeSelf());
    Frames(200);
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
}
