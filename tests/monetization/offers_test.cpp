/*
 * Covers the two small panels that interrupt play: one asks whether the player wants help, the
 * other offers a video when coins run short. Each test opens its panel through the popup manager,
 * checks the caption for the stored language, presses a button and checks where the player ends
 * up. Play resumes when a panel is refused or closed, but not when help is accepted.
 */
#include "monetization/boost_offer_script.h"

#include "core/game_manager.h"
#include "monetization/offer_watch_ad_script.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::MonetizedSession;

TEST(BoostOfferScript, AskingInTheLanguageThenAcceptOrRefuse) {
    // Only "Turkish" selects the Turkish question; the other values here get the English one.
    for (const char* language : {"Turkish", "English", ""}) {
        SCOPED_TRACE(language);
        MonetizedSession s;
        s.game.prefs.SetString("Language", language);
        s.Start(0);
        s.game.prefs.SetInt("PlayerDeadCounter", 3);
        s.Open(&core::PopupManager::boostOfferPanel);
        EXPECT_EQ(s.TextOf("boostOfferPanel/Caption"),
                  std::string(language) == "Turkish" ? "Yardım ister misin?" : "Do you need help?");
        s.Press("boostOfferPanel/AcceptOfferButton");
        s.Frame();
        EXPECT_TRUE(s.Shown("boostsPopup"));
        EXPECT_FALSE(s.Shown("boostOfferPanel"));
        // Accepting leaves the death count at 3, since no boost has been bought yet. Refusing,
        // tested below, resets it to 0.
        EXPECT_EQ(s.Pref("PlayerDeadCounter"), 3);
        EXPECT_FALSE(core::Managers::Game()->isGameActive);
    }
    MonetizedSession s;
    s.Start(0);
    s.game.prefs.SetInt("PlayerDeadCounter", 3);
    s.Open(&core::PopupManager::boostOfferPanel);
    s.Press("boostOfferPanel/RejectOfferButton");
    s.Frame();
    EXPECT_EQ(s.Pref("PlayerDeadCounter"), 0);
    EXPECT_TRUE(s.Shown("inGameUI"));
    EXPECT_FALSE(s.Shown("boostOfferPanel"));
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
}

TEST(OfferWatchAdScript, SubscribesOnceMoreAndEnablesItsButtonWhileAVideoIsLoaded) {
    MonetizedSession s;
    s.game.prefs.SetString("Language", "Turkish");
    s.game.prefs.SetInt("TotalCoin", 45);
    s.Start(0);
    // Counted before the panel opens, so the next check measures just the subscription the panel
    // adds.
    int handlers = s.sim->ads.rewarded().OnAdRewarded.handlerCount();
    s.Open(&core::PopupManager::offerWatchAdPanel);
    EXPECT_EQ(s.sim->ads.rewarded().OnAdRewarded.handlerCount(), handlers + 1);
    EXPECT_EQ(s.TextOf("offerWatchAdPanel/WatchAdButton/Label"), "Evet");
    // No video has been loaded at this point, so there is nothing to watch.
    EXPECT_FALSE(s.Find("offerWatchAdPanel/WatchAdButton")->GetComponent<Button>()->interactable);
    s.LoadAds();
    s.Frame();
    s.Press("offerWatchAdPanel/WatchAdButton");
    s.Frame();
    s.sim->ads.EarnReward();
    s.sim->ads.Close();
    s.Frame();
    // 45 + 10 = 55 despite the additional handler; paying once per subscription would give at
    // least 65.
    EXPECT_EQ(s.Pref("TotalCoin"), 55);
    // The offer stays open after the video, and play resumes only when the panel is closed.
    EXPECT_TRUE(s.Shown("offerWatchAdPanel"));
    s.Press("offerWatchAdPanel/CloseButton");
    s.Frame();
    EXPECT_TRUE(s.Shown("inGameUI"));
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
}
