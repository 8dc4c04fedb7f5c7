/*
 * Starts a play scene and checks how the managers are published, how the run flag steers scaled
 * time and which player the game manager refers to. Everything is reached through core::Managers,
 * which is filled only while the scene is loaded, so each test calls Start before using it.
 */
#include "core/game_manager.h"

#include "platform/time.h"
#include "play_fixture.h"

using namespace platform;
using testing_support::PlayFixture;

class GameManagerTest : public PlayFixture {};

TEST_F(GameManagerTest, RegistryPublishesEveryManagerOfItsObject) {
    Start();
    GameObject* m = scene().Find("Managers");
    EXPECT_EQ(core::Managers::Game(), m->GetComponent<core::GameManager>());
    EXPECT_EQ(core::Managers::Audio(), m->GetComponent<core::AudioManager>());
    EXPECT_EQ(core::Managers::Level(), m->GetComponent<core::LevelManager>());
    EXPECT_EQ(core::Managers::Input(), m->GetComponent<core::InputManager>());
    EXPECT_EQ(core::Managers::Score(), m->GetComponent<core::ScoreManager>());
    EXPECT_EQ(core::Managers::Popup(), m->GetComponent<core::PopupManager>());
    EXPECT_EQ(core::Managers::Spawn(), m->GetComponent<core::SpawnManager>());
    // A manager kind with nothing published reads as null, so callers have to check for it.
    EXPECT_EQ(core::Managers::Ads(), nullptr);
    EXPECT_EQ(core::Managers::Iap(), nullptr);
    // The slots outlive nothing: once the scene is gone they read null.
    runtime->UnloadScene();
    EXPECT_EQ(core::Managers::Game(), nullptr);
}

TEST_F(GameManagerTest, TimeScaleFollowsTheRunFlagEveryFrame) {
    Start();
    Frames(1);
    core::GameManager* game = core::Managers::Game();
    EXPECT_FLOAT_EQ(GetTime().timeScale(), 1);
    // The flag alone changes nothing at once; the scale follows when the next frame runs.
    game->isGameActive = false;
    Frames(1);
    EXPECT_FLOAT_EQ(GetTime().timeScale(), 0);
    float held = GetTime().time();
    Frames(30);
    EXPECT_FLOAT_EQ(GetTime().time(), held); // scaled time stands still while held
    game->isGameActive = true;
    // One frame restores the scale; the second gives scaled time room to move past the held value.
    Frames(2);
    EXPECT_FLOAT_EQ(GetTime().timeScale(), 1);
    EXPECT_GT(GetTime().time(), held);
}

TEST_F(GameManagerTest, FindsThePlayerScriptOfTheTemplateNotOfTheCopy) {
    // Level 1 of two, so that the template is taken by "CurrentLevel", not by chance the first.
    GameObject* other = runtime->CreateTemplate("other");
    other->AddComponent<core::LevelCompleteScript>();
    levels = {other, level};
    prefs.SetInt("CurrentLevel", 1);
    GameObject* p = AddPlayer({0, 0});
    Start();
    Frames(1);
    core::GameManager* game = core::Managers::Game();
    // AddPlayer returned the object inside the level template, while player() is the one in the
    // placed copy.
    EXPECT_EQ(game->playerScript.Get(), p->GetComponent<core::PlayerScript>());
    EXPECT_NE(game->playerScript.Get(), player());
}
