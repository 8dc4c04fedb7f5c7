/*
 * Checks the panel that replaces the ordinary end popup after a world's last level: what it
 * stores, the texts it fills in and where its button leads. The panel is reached by a full replay
 * on a small fixture list or by opening it directly, with the preferences seeded before the level
 * starts. Coins and time are recorded when it shows, while CurrentLevel moves on with the button,
 * so the checks stand on both sides of the press.
 */
#include "core/world_end_script.h"

#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/score_manager.h"
#include "core/state/level_time.h"
#include "platform/assets.h"
#include "support/fixture_levels.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::MonetizedSession;

namespace {
// The index, not the count: 5 for a list of six levels.
int LastLevel() { return static_cast<int>(content::LevelLibrary::Templates().size()) - 1; }
} // namespace

// A list of two levels per world (tests/fixtures/three_worlds): each world's last level ends it.
TEST(WorldEndScript, FirstWinOfAWorldsLastLevelShowsThePanelAndKeepsTheRunsCoinsAndTime) {
    testing_support::FixtureLevels fixture("three_worlds");
    struct Case {
        int level;
        const char* worldKey;
        bool lastOfTheGame;
    };
    // With two levels to a world the last indices are 1, 3 and 5, and 5 ends the whole list as
    // well.
    for (const Case c : {Case{1, "World1C", false}, Case{3, "World2C", false}, Case{5, "World3C", true}}) {
        SCOPED_TRACE(c.worldKey);
        MonetizedSession s;
        s.game.prefs.SetString("Language", "Turkish");
        // Stays 1 even where the level belongs to world 2 or 3, so a look taken from the menu's
        // choice can be told from one taken from the level.
        s.game.prefs.SetInt("World", 1);
        s.game.prefs.SetInt("TotalCoin", 5);
        // The level is the newest one unlocked, so its win must raise the count by exactly one.
        s.game.prefs.SetInt("LevelCount", c.level);
        s.Load(c.level);
        ASSERT_TRUE(s.Replay(c.level)) << "coins " << s.game.coins() << ", deaths " << s.game.deaths();
        s.Frame();
        int coins = core::Managers::Score()->coinsInGame;
        EXPECT_TRUE(s.Shown("worldEndPanel"));
        EXPECT_FALSE(s.Shown("levelEndPopup"));
        // Exactly one world is marked: winning level 3 stores World2C and leaves the other two
        // keys absent.
        for (const char* key : {"World1C", "World2C", "World3C"})
            EXPECT_EQ(s.game.prefs.HasKey(key), std::string(key) == c.worldKey) << key;
        EXPECT_EQ(s.TextOf("worldEndPanel/Caption"), "Dünya Tamamlandı!");
        EXPECT_EQ(s.Pref("TotalCoin"), 5 + coins);
        int seconds = s.Pref("LevelTime" + std::to_string(c.level));
        EXPECT_EQ(s.TextOf("worldEndPanel/LevelTime"), core::FormatLevelTime(seconds));
        // No time was stored before, so this run is the best one too.
        EXPECT_EQ(s.TextOf("worldEndPanel/LevelBestTime"), core::FormatLevelTime(seconds));
        // The picture follows the level's world; the card's look the world chosen in the menu.
        auto* script = core::Managers::Popup()->worldEndPanel->GetComponent<core::WorldEndScript>();
        EXPECT_EQ(script->worldEndSubPanel->sprite, platform::Assets::FindSprite("panel"));

        s.Press("worldEndPanel/NextLevelButton");
        EXPECT_EQ(s.Pref(std::to_string(c.level)), 0);
        EXPECT_EQ(s.Pref("LevelCount"), c.level + 1);
        // Past the game's last level the way leads back to the menu; elsewhere to the next level.
        EXPECT_EQ(s.Pref("CurrentLevel"), c.lastOfTheGame ? c.level : c.level + 1);
        if (c.lastOfTheGame) {
            EXPECT_EQ(s.Pref("BackFromGame"), 0);
        }
    }
}

TEST(WorldEndScript, RecordsTheRunOnceHoweverOftenItShows) {
    MonetizedSession s;
    s.game.prefs.SetInt("TotalCoin", 5);
    s.Start(2);
    // Set by hand, so the sum is known: 5 + 3 = 8. Recording again on the second showing would
    // give 11.
    core::Managers::Score()->coinCounter = 3;
    s.Open(&core::PopupManager::worldEndPanel);
    // Hidden for a frame and shown again, so the panel goes through its opening twice in one run.
    core::Managers::Popup()->worldEndPanel->SetActive(false);
    s.Frame();
    core::Managers::Popup()->worldEndPanel->SetActive(true);
    s.Frame();
    EXPECT_EQ(s.Pref("TotalCoin"), 8);
    EXPECT_TRUE(s.game.prefs.HasKey("LevelTime2"));
}

TEST(WorldEndScript, NextButtonGoesOnAndShowsAnAdUnlessEarlyInWorldOne) {
    struct Case {
        int world;
        int level;
        bool showsAd;
    };
    // In world 1 the ad starts at index 3, one earlier than the first ad of the ordinary popup; in
    // world 2 even index 1 shows it.
    for (const Case c : {Case{1, 2, false}, Case{1, 3, true}, Case{2, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << ", level " << c.level);
        MonetizedSession s;
        s.game.prefs.SetInt("World", c.world);
        // Makes the run count as skipped: the panel shows no time, the level's key gets 1, and the
        // flag is used up.
        s.game.prefs.SetInt("Skip", 1);
        s.Start(c.level);
        // Makes an ad available in each case, so its absence at index 2 is the rule at work.
        s.LoadAds();
        s.Open(&core::PopupManager::worldEndPanel);
        EXPECT_EQ(s.TextOf("worldEndPanel/LevelTime"), "--.--");
        s.Press("worldEndPanel/NextLevelButton");
        EXPECT_EQ(s.Pref("CurrentLevel"), c.level + 1);
        EXPECT_EQ(s.Pref(std::to_string(c.level)), 1);
        EXPECT_EQ(s.Pref("Skip"), 0);
        s.Frames(2);
        EXPECT_EQ(s.sim->ads.showing() == sim::AdKind::Interstitial, c.showsAd);
        if (c.showsAd) s.sim->ads.Close();
        s.Frames(1);
    }
}

TEST(WorldEndScript, TheLastLevelsPanelMarksTheEndOfTheGameOnce) {
    // Levels and counts relative to the last level of the list.
    struct Case {
        const char* what;
        int level;
        int levelCount;
        int certificateBefore; // 0: absent
        int certificateAfter;  // 0: absent
    };
    // For a list of 10 the last index is 9. Level 9 with a LevelCount of 9 stores 1; with 8 it
    // stores nothing; level 8 stores nothing even though the count has reached 9. A stored 2 stays
    // as it is.
    const Case cases[] = {
        {"first win of the last level", 0, 0, 0, 1},
        {"the menu has shown the certificate", 0, 1, 2, 2},
        {"the last level not yet unlocked", 0, -1, 0, 0},
        {"another world's end", -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonetizedSession s;
        s.game.prefs.SetInt("LevelCount", LastLevel() + c.levelCount);
        if (c.certificateBefore) s.game.prefs.SetInt("Certificate", c.certificateBefore);
        s.Start(LastLevel() + c.level);
        s.Open(&core::PopupManager::worldEndPanel);
        s.Frame();
        // Pref reads 0 for an absent key, so absence needs its own check through HasKey.
        if (c.certificateAfter)
            EXPECT_EQ(s.Pref("Certificate"), c.certificateAfter);
        else
            EXPECT_FALSE(s.game.prefs.HasKey("Certificate"));
    }
}
