/*
 * Runs the play scene in a MonetizedSession, opens the pause popup and presses its buttons by
 * path, then checks labels, visibility and stored preferences. Language and coin balance are
 * stored before Start, so the scene comes up with them in place. Tests that walk a table build a
 * new session for each row, so what one row stored or pressed cannot decide the next.
 */
#include "hud/pause_popup_script.h"

#include "core/game_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::MonetizedSession;

namespace {
// Changes the world stored on a level of the running session, so it needs a started session. The
// index goes straight into the level list and must name an existing level.
void SetWorldOfLevel(int index, int world) {
    core::Managers::Level()
        ->worldallLevels[static_cast<size_t>(index)]
        ->GetComponent<core::LevelCompleteScript>()
        ->worldValue = world;
}
} // namespace

TEST(PausePopupScript, CaptionsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* exit;
        const char* watch;
    };
    for (const Case c :
         {Case{"Turkish", "ÇIKIŞ", "REKLAM iZLE & ALTIN KAZAN!"}, Case{"English", "EXIT", "WATCH ADS & EARN GOLD!"},
          Case{"", "EXIT", "WATCH ADS & EARN GOLD!"}}) {
        SCOPED_TRACE(c.language);
        MonetizedSession s;
        s.game.prefs.SetString("Language", c.language);
        s.Start(0);
        s.Open(&core::PopupManager::pausePopup);
        EXPECT_EQ(s.TextOf("pausePopup/CloseButton/Label"), c.exit);
        EXPECT_EQ(s.TextOf("pausePopup/RewardCoinText"), c.watch);
    }
}

TEST(PausePopupScript, LeavingForTheMenuOpensTheLevelsWorldOrTheWorldChoice) {
    struct Case {
        const char* button;
        int backFromGame;
    };
    for (const Case c : {Case{"pausePopup/BackToMenuButton", 2}, Case{"pausePopup/CloseButton", 0}}) {
        SCOPED_TRACE(c.button);
        MonetizedSession s;
        s.Start(1);
        SetWorldOfLevel(1, 2);
        s.Open(&core::PopupManager::pausePopup);
        // The world was set to 2 before the popup opened, and 2 is already stored before any
        // press. The first row therefore shows that its button leaves the value alone, the second
        // that its button brings it to 0.
        EXPECT_EQ(s.Pref("BackFromGame"), 2);
        s.Press(c.button);
        EXPECT_TRUE(core::Managers::Game()->isGameActive);
        EXPECT_EQ(s.Pref("BackFromGame"), c.backFromGame);
        SetWorldOfLevel(1, 1);
    }
}

TEST(PausePopupScript, ContinueResumesWhereThePlayStopped) {
    MonetizedSession s;
    s.Start(0);
    s.Open(&core::PopupManager::pausePopup);
    s.Press("pausePopup/ContinueButton");
    s.Frame();
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
    EXPECT_TRUE(s.Shown("inGameUI"));
    EXPECT_FALSE(s.Shown("pausePopup"));
    EXPECT_EQ(s.Pref("BackFromGame"), 1);
}

TEST(PausePopupScript, OffersAVideoOnlyWhenOneIsLoadedAsItOpens) {
    MonetizedSession s;
    s.game.prefs.SetInt("TotalCoin", 3);
    s.Start(0);
    s.Open(&core::PopupManager::pausePopup);
    EXPECT_FALSE(s.Shown("pausePopup/AdsObject"));
    s.LoadAds(); // loaded while the popup is open: not offered until it opens again
    EXPECT_FALSE(s.Shown("pausePopup/AdsObject"));
    s.Press("pausePopup/ContinueButton");
    s.Open(&core::PopupManager::pausePopup);
    ASSERT_TRUE(s.Shown("pausePopup/AdsObject"));
    s.Press("pausePopup/WatchAdsBtn");
    s.Frame();
    s.sim->ads.EarnReward();
    s.sim->ads.Close();
    s.Frame();
    // The balance starts at 3 and one earned video adds 10, giving 13. It is read after a frame
    // that follows both the reward and the closing of the ad.
    EXPECT_EQ(s.Pref("TotalCoin"), 13);
    // This button takes away just the offer; the popup around it has to stay open.
    s.Press("pausePopup/CloseADsBtn");
    EXPECT_FALSE(s.Shown("pausePopup/AdsObject"));
    EXPECT_TRUE(s.Shown("pausePopup"));
}
