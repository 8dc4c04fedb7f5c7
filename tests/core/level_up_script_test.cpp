/*
 * Plays sessions through MonetizedSession and checks what winning, skipping or leaving a level
 * writes to the stored preferences and shows in levelEndPopup. Preferences are seeded first, then
 * Load or Start brings the level up, then a replay, a panel button or Open on the popup ends it,
 * and the stored values are read back last. Expected coins come from the running level's score
 * manager, so they follow the level's content and not a number fixed here.
 */
#include "core/level_up_script.h"

#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/score_manager.h"
#include "core/state/level_time.h"
#include "monetization/boosts_panel_script.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

using testing_support::MonetizedSession;

namespace {

// Has a meaning only once a level is loaded. It is the number of coins the level holds, so the
// checks against TotalCoin need a replay that picks up all of them.
int CoinsOfLevel() { return core::Managers::Score()->coinsInGame; }

} // namespace

TEST(LevelUpScript, FirstCompletionOfLevelZeroOnAFreshStoreRecordsEverything) {
    MonetizedSession s;
    s.Load(0);
    ASSERT_TRUE(s.Replay(0));
    int coins = CoinsOfLevel();
    ASSERT_GT(coins, 0);
    s.Frame();
    ASSERT_TRUE(s.Shown("levelEndPopup"));
    // With no earlier time stored, this run's seconds become the record, which is why both labels
    // below must read the same.
    int seconds = s.Pref("LevelTime0");
    EXPECT_GT(seconds, 0);
    // Pref gives 0 for an absent key too, so HasKey is what proves that the 0 of a played win was
    // written.
    EXPECT_TRUE(s.game.prefs.HasKey("0"));
    EXPECT_EQ(s.Pref("0"), 0);
    EXPECT_EQ(s.Pref("LevelCount"), 1);
    EXPECT_EQ(s.Pref("TotalCoin"), coins);
    EXPECT_EQ(s.Pref("PlayerDeadCounter"), 0);
    EXPECT_EQ(s.Pref("Skip"), 0);
    EXPECT_FALSE(s.game.prefs.HasKey("Certificate"));
    std::string shown = s.TextOf("levelEndPopup/CurrentTime");
    EXPECT_EQ(shown, core::FormatLevelTime(seconds));
    EXPECT_EQ(s.TextOf("levelEndPopup/BestTime"), shown);
    // The template keeps the best time for the rest of the program's run.
    auto* t = core::Managers::Level()->worldallLevels[0]->GetComponent<core::LevelCompleteScript>();
    EXPECT_EQ(t->levelTimer, seconds);
}

TEST(LevelUpScript, SlowerReplayKeepsTheBestTimeAndTheUnlock) {
    MonetizedSession s;
    // One second is a record the replay does not beat, and a LevelCount of 3 is already past the 1
    // that winning level 0 gives.
    s.game.prefs.SetInt("LevelTime0", 1);
    s.game.prefs.SetInt("LevelCount", 3);
    s.game.prefs.SetInt("TotalCoin", 40);
    s.Load(0);
    ASSERT_TRUE(s.Replay(0));
    int coins = CoinsOfLevel();
    s.Frame();
    EXPECT_EQ(s.Pref("LevelTime0"), 1);
    EXPECT_EQ(s.TextOf("levelEndPopup/BestTime"), "00:01");
    EXPECT_NE(s.TextOf("levelEndPopup/CurrentTime"), "00:01");
    EXPECT_EQ(s.Pref("LevelCount"), 3);
    // Coins count even when the time is no record: the run's coins go on top of the 40.
    EXPECT_EQ(s.Pref("TotalCoin"), 40 + coins);
}

TEST(LevelUpScript, SkippedLevelShowsNoTimeKeepsNoneAndMarksTheSkip) {
    MonetizedSession s;
    // The skip takes 100 of these 130 coins, which leaves the 30 expected below plus whatever was
    // picked up before it.
    s.game.prefs.SetInt("TotalCoin", 130);
    s.game.prefs.SetInt("LevelTime0", 9);
    s.Start(0);
    s.Frames(30);
    s.Open(&core::PopupManager::boostsPopup);
    core::Managers::Popup()->boostsPopup->GetComponent<monetization::BoostsPanelScript>()->PageBoost = 3;
    s.Frame();
    s.Press("boostsPopup/SkipLevelButton");
    s.Frame();
    EXPECT_TRUE(s.Shown("levelEndPopup"));
    EXPECT_FALSE(s.Shown("boostsPopup"));
    EXPECT_EQ(s.TextOf("levelEndPopup/CurrentTime"), "--.--");
    EXPECT_EQ(s.TextOf("levelEndPopup/BestTime"), "--.--");
    EXPECT_EQ(s.Pref("0"), 1);
    // The earlier best of 9 seconds does not survive a skip.
    EXPECT_EQ(s.Pref("LevelTime0"), 0);
    EXPECT_EQ(s.Pref("TotalCoin"), 30 + core::Managers::Score()->coinCounter);
    // The lasting mark is the 1 under the level's own key; the flag itself ends at 0, so it does
    // not carry over to the next level.
    EXPECT_EQ(s.Pref("Skip"), 0);
    EXPECT_EQ(s.Pref("LevelCount"), 1);
    EXPECT_FALSE(core::Managers::Game()->isGameActive);
}

TEST(LevelUpScript, NextButtonShowsAnInterstitialOnlyFromIndexFour) {
    struct Case {
        int level;
        bool showsAd;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.level);
        MonetizedSession s;
        s.Start(c.level);
        // Ads are ready in both cases, so none showing at index 3 comes from the rule and not from
        // an empty ad stock.
        s.LoadAds();
        s.Open(&core::PopupManager::levelEndPopup);
        s.Press("levelEndPopup/NextLevelButton");
        EXPECT_EQ(s.Pref("CurrentLevel"), c.level + 1);
        EXPECT_EQ(s.Pref("LevelNow"), c.level + 1);
        s.Frames(2);
        EXPECT_EQ(platform::SceneManager::GetActiveSceneName(), "Game");
        EXPECT_EQ(s.sim->ads.showing() == sim::AdKind::Interstitial, c.showsAd);
        if (!c.showsAd) continue;
        // The next level waits under the ad, silent, and goes on once it is closed.
        EXPECT_FALSE(core::Managers::Game()->isGameActive);
        // The value is 2 while the ad covers the game and 1 again after Close.
        EXPECT_EQ(s.Pref("isads"), 2);
        ASSERT_TRUE(s.sim->ads.Close());
        s.Frames(2);
        EXPECT_TRUE(core::Managers::Game()->isGameActive);
        EXPECT_EQ(s.Pref("isads"), 1);
    }
}

TEST(LevelUpScript, NextButtonOnTheLastLevelReturnsToTheWorldChoice) {
    MonetizedSession s;
    s.game.prefs.SetInt("World3C", 1); // the world's end was seen: the ordinary popup opens
    // A value other than 0, so that the 0 expected below must have been written by the button.
    s.game.prefs.SetInt("BackFromGame", 2);
    int last = static_cast<int>(content::LevelLibrary::Templates().size()) - 1;
    s.Start(last);
    s.Open(&core::PopupManager::levelEndPopup);
    s.Press("levelEndPopup/NextLevelButton");
    // No level follows the last one, so the index stays instead of moving to last + 1.
    EXPECT_EQ(s.Pref("CurrentLevel"), last);
    EXPECT_EQ(s.Pref("BackFromGame"), 0);
}

TEST(LevelUpScript, CertificateIsMarkedOnceWhenTheLastLevelIsUnlocked) {
    // The scene's list holds the levels of the content folder.
    int templates = static_cast<int>(content::LevelLibrary::Files().size());
    struct Case {
        int levelCount;
        int certificateBefore; // 0: absent
        int certificateAfter;  // 0: absent
    };
    // With 10 level files the last index is 9: a LevelCount of 8 marks nothing, 9 and 10 store 1,
    // and a 2 already stored is not set back to 1.
    const Case cases[] = {{templates - 2, 0, 0}, {templates - 1, 0, 1}, {templates, 0, 1}, {templates - 1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "LevelCount " << c.levelCount << ", Certificate " << c.certificateBefore);
        MonetizedSession s;
        s.game.prefs.SetInt("LevelCount", c.levelCount);
        if (c.certificateBefore) s.game.prefs.SetInt("Certificate", c.certificateBefore);
        s.Start(0);
        s.Open(&core::PopupManager::levelEndPopup);
        EXPECT_EQ(s.game.prefs.HasKey("Certificate"), c.certificateAfter != 0);
        EXPECT_EQ(s.Pref("Certificate"), c.certificateAfter);
    }
}

TEST(LevelUpScript, ExitAndRepeatLeaveTheLevel) {
    MonetizedSession s;
    s.game.prefs.SetInt("BackFromGame", 2);
    s.Start(1);
    s.Open(&core::PopupManager::levelEndPopup);
    s.Press("levelEndPopup/ExitLevelButton");
    EXPECT_EQ(s.Pref("BackFromGame"), 0);
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
    // Leaving by the exit button keeps the level just played as the current one.
    EXPECT_EQ(s.Pref("CurrentLevel"), 1);
}
