/*
 * Starts whole game sessions and checks what the scene offers once it is running: findable
 * objects, wired panels, the placed level, sounds and art. A `GameSession` owns the runtime, the
 * preferences and the log; `Start` takes a level index counted from 0, and the managers are then
 * reached through `core::Managers`. Anything the start depends on, such as preferences, the level
 * directory or registered art, has to be set up before `Start`. Pointers taken from a session must
 * not be used after it ends.
 */
#include "content/scenes/game_scene.h"

#include "content/art/sprite_kit.h"
#include "content/sound/sound_kit.h"

#include "content/levels/level_library.h"
#include "core/audio_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "platform/drawing.h"
#include "platform/sound.h"
#include "platform/ui.h"
#include "support/fixture_levels.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace platform;
using testing_support::GameSession;

TEST(GameScene, HoldsTheObjectsTheComponentsFindByName) {
    GameSession session;
    session.Start(0);
    Scene& s = *session.runtime->activeScene();
    for (const char* name : {"Managers", "Main Camera", "BlueJumpParticle", "GreenJumpParticle", "PinkJumpParticle",
                             "JumpAudio", "inGameUI", "WorldLevelInfo"})
        EXPECT_NE(s.Find(name), nullptr) << name;
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_NE(s.Find("Main Camera")->GetComponent<AudioListener>(), nullptr);
    EXPECT_NE(s.Find("JumpAudio")->GetComponent<AudioSource>(), nullptr);
}

// Each panel's object name must equal the field that refers to it. At the start just the in-game
// display and the first world's backdrop are active.
TEST(GameScene, PanelsAreNamedAfterThePopupManagersFieldsAndOnlyTheDisplayShows) {
    GameSession session;
    session.Start(0);
    core::PopupManager* popup = core::Managers::Popup();
    ASSERT_NE(popup, nullptr);
    struct Panel {
        const char* name;
        // Held as a reference to the manager's own field, so the table is valid only while
        // `session` keeps the manager alive.
        const Ref<GameObject>& ref;
        bool shown;
    };
    const Panel panels[] = {{"levelEndPopup", popup->levelEndPopup, false},
                            {"inGameUI", popup->inGameUI, true},
                            {"pausePopup", popup->pausePopup, false},
                            {"boostsPopup", popup->boostsPopup, false},
                            {"finaleImagePanel", popup->finaleImagePanel, false},
                            {"worldEndPanel", popup->worldEndPanel, false},
                            {"boostOfferPanel", popup->boostOfferPanel, false},
                            {"offerWatchAdPanel", popup->offerWatchAdPanel, false},
                            {"coinStorePanel", popup->coinStorePanel, false},
                            {"world1Background", popup->world1Background, true},
                            {"world2Background", popup->world2Background, false}};
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.ref);
        EXPECT_EQ(p.ref->name, p.name);
        EXPECT_EQ(p.ref->activeSelf(), p.shown);
    }
}

TEST(GameScene, PlacesTheCurrentLevelAndShowsItsNumberAndWorld) {
    GameSession session;
    // The index counts from 0 and the label from 1: index 2 is the third level of world 1, shown
    // as "1-3".
    session.Start(2);
    session.Frame();
    core::LevelManager* lm = core::Managers::Level();
    ASSERT_TRUE(lm->spawnedLevel);
    // One template per level file, so an index into one list fits the other.
    EXPECT_EQ(lm->worldallLevels.size(), content::LevelLibrary::Files().size());
    EXPECT_EQ(lm->WorldLevelInfo->text, "1-3");
    EXPECT_TRUE(lm->background[0]->activeSelf());
    EXPECT_FALSE(lm->background[1]->activeSelf());
    EXPECT_NE(lm->spawnedLevel->FindDescendant("playerrrr"), nullptr);
}

// The worlds' sizes come from the levels' world numbers: two levels per world in the fixture.
TEST(GameScene, WorldSizesComeFromTheLevelFiles) {
    // Declared before the session so that the session loads these levels. Locals are destroyed in
    // reverse order, so the session also ends before the fixture does.
    testing_support::FixtureLevels fixture("three_worlds");
    GameSession session;
    // Of six levels, two belong to each world. Index 4 skips the 2 + 2 levels of the first two
    // worlds and lands on the first of the third, hence "3-1".
    session.Start(4);
    session.Frame();
    core::LevelManager* lm = core::Managers::Level();
    EXPECT_EQ(lm->worldallLevels.size(), 6u);
    EXPECT_EQ(lm->SizeOfFirstArena, 2);
    EXPECT_EQ(lm->SizeOfSecondArena, 2);
    EXPECT_EQ(lm->WorldLevelInfo->text, "3-1");
}

TEST(GameScene, PopupBackdropFollowsTheWorldChosenInTheMenu) {
    GameSession session;
    // Set before `Start`, with no frame run afterwards, so the backdrop must already be right when
    // the scene has been built.
    session.prefs.SetInt("World", 2);
    session.Start(0);
    EXPECT_FALSE(core::Managers::Popup()->world1Background->activeSelf());
    EXPECT_TRUE(core::Managers::Popup()->world2Background->activeSelf());
}

TEST(GameScene, AMissingSoundIsNullAndPlaysNothing) {
    GameSession session;
    session.prefs.SetInt("Sounds", 1);
    session.Start(0);
    core::AudioManager* audio = core::Managers::Audio();
    ASSERT_EQ(audio->coinCollects.size(), 4u);
    audio->PlayCoinSource(nullptr, 1); // must not crash
    EXPECT_FLOAT_EQ(audio->source->pitch, 1);
}

TEST(GameScene, TemplatesAreBuiltOncePerRuntimeAndSurviveReloads) {
    const GameObject* first = nullptr;
    {
        // The inner block ends this session, and its runtime with it, before the second one
        // starts.
        GameSession session;
        session.Start(0);
        first = core::Managers::Level()->worldallLevels[0].Get();
        session.runtime->LoadSceneNow("Game");
        // The same address after a reload shows that the template was kept and not rebuilt.
        EXPECT_EQ(core::Managers::Level()->worldallLevels[0].Get(), first);
    }
    // The runtime that held them is gone: the next one builds them again.
    GameSession again;
    // `first` now points to a destroyed object. It is not compared with the new template, since
    // the allocator may hand out the same address again and the result would mean nothing.
    again.Start(0);
    ASSERT_TRUE(core::Managers::Level()->worldallLevels[0]);
    EXPECT_TRUE(core::Managers::Level()->worldallLevels[0]->isTemplate());
}

TEST(GameScene, PopupBackdropsCarryCandyArtInCandyLand) {
    // The menu never chooses candy land, so the backdrop that "World" picks must not show another
    // world's art behind a candy level.
    struct Case {
        int world;
        const char* first;
        const char* second;
    };
    content::art::RegisterSprites();
    // The level directory is shared by the whole process, so the old value is kept and put back
    // after each case.
    const std::string saved = content::LevelLibrary::Directory();
    const auto dir = std::filesystem::temp_directory_path() / "dorvel_backdrop_levels";
    // In world 1 the two backdrops differ. In world 3 both carry the candy picture, so either
    // choice of "World" looks right.
    for (const Case& c : {Case{1, "background_w1", "background_w2"}, Case{3, "background_w3", "background_w3"}}) {
        SCOPED_TRACE(c.world);
        // Clears what an earlier case or run left behind; on a directory that does not exist it
        // does nothing.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the library is pointed at the directory.
        std::ofstream(dir / "level_00.json") << R"({"worldValue": )" << c.world
                                             << R"(, "levelAreavalue": 1, "objects": [{"kind": "player", "x": 0, )"
                                                R"("y": 0}, {"kind": "coin", "x": 1, "y": 1}]})";
        content::LevelLibrary::SetDirectory(dir.string());
        {
            // The block ends the session before the directory is switched back and the files are
            // deleted.
            GameSession session;
            session.Start(0);
            core::PopupManager* popup = core::Managers::Popup();
            ASSERT_NE(popup, nullptr);
            const Image* first = popup->world1Background->GetComponent<Image>();
            const Image* second = popup->world2Background->GetComponent<Image>();
            ASSERT_TRUE(first && first->sprite && second && second->sprite);
            EXPECT_EQ(first->sprite->name, c.first);
            EXPECT_EQ(second->sprite->name, c.second);
        }
        content::LevelLibrary::SetDirectory(saved);
    }
    std::filesystem::remove_all(dir);
}

TEST(GameScene, EverySpriteAndClipItAsksForIsPainted) {
    // A misspelt name would draw a plain box or stay silent; the kit warns about each one it lacks.
    content::art::RegisterSprites();
    // Both kits are registered before the session exists, so a warning in the log means a name the
    // kits lack, not a kit that was loaded too late.
    content::RegisterSounds();
    GameSession session;
    for (std::size_t i = 0; i < content::LevelLibrary::Files().size(); ++i) {
        session.Start(static_cast<int>(i));
        // Thirty frames per level: 0 to 14 hold left and 15 to 29 hold right, so art and sounds
        // asked for while moving either way are covered too.
        for (int f = 0; f < 30; ++f) session.Frame(f < 15 ? headless::Hold::Left : headless::Hold::Right);
    }
    // Warnings about missing art or sound carry the "assets" tag. The log is read once at the end,
    // so one run lists the missing names from all levels.
    for (const auto& line : session.log.lines()) EXPECT_NE(line.tag, "assets") << line.message;
}
