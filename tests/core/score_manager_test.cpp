/*
 * Checks that loading a level makes the score manager count the coins directly under its template,
 * with none collected yet.
 */
#include "core/score_manager.h"

#include "play_fixture.h"

using namespace platform;
using testing_support::PlayFixture;

class ScoreManagerTest : public PlayFixture {};

TEST_F(ScoreManagerTest, CountsOnlyCoinsThatAreDirectChildrenOfTheTemplate) {
    AddCoin({-2, 1});
    AddCoin({2, 1});
    GameObject* group = level->CreateChild("Group");
    AddCoin({0, 3}, group); // nested: not counted
    Start();
    Frames(1);
    core::ScoreManager* score = core::Managers::Score();
    EXPECT_EQ(score->coinsInGame, 2);
    EXPECT_EQ(score->coinCounter, 0);
    // The manager refers to the template itself, not to the level placed in the scene.
    EXPECT_EQ(score->levelTemplate.Get(), level);
}

TEST_F(ScoreManagerTest, ALevelWithoutCoinsHasNothingToCollect) {
    // Stored as 0 here, while the next test leaves the key out.
    prefs.SetInt("CurrentLevel", 0);
    Start();
    Frames(1);
    EXPECT_EQ(core::Managers::Score()->coinsInGame, 0);
}

TEST_F(ScoreManagerTest, AnAbsentCurrentLevelMeansLevelZero) {
    AddCoin({0, 1});
    Start();
    Frames(1);
    EXPECT_EQ(core::Managers::Score()->currentLevel, 0);
    EXPECT_EQ(core::Managers::Score()->coinsInGame, 1);
}
