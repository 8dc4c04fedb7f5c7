/*
 * Runs the advertising services against a simulated ad network and checks what they request, how
 * they hold the game while an ad is open, and what they pay. A typical test starts a play session,
 * makes the ads load, shows one, then has the simulator earn, close or fail it. A frame is run
 * after these steps before the effects are checked. Coins, flags and sound settings are read from
 * the session's preferences, and the simulator's request list shows which ads were asked for and
 * in what order.
 */
#include "monetization/ads_manager.h"

#include "core/game_manager.h"
#include "monetization/main_scene_ad_manager.h"
#include "monetization/rewardads.h"
#include "platform/animator.h"
#include "platform/sound.h"
#include "platform/time.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::MonetizedSession;

namespace {

// The cast is unchecked and the result is dereferenced, so call this only after a session has
// started. The first test confirms the concrete type with a dynamic_cast.
monetization::AdsManager& Ads() { return *static_cast<monetization::AdsManager*>(core::Managers::Ads()); }

// Looks the camera up on each call, so it never holds a listener from a scene that has since been
// reloaded.
AudioListener& Listener() { return *FindObject("Main Camera")->GetComponent<AudioListener>(); }

// The scene's music, which the ad handlers silence and bring back.
AudioSource& AddMusic() {
    GameObject* music = CreateObject("BackGroundMusic");
    auto& source = *music->AddComponent<AudioSource>();
    // Deliberately different from the 0.5 the handlers set on close, so a test can tell a fixed
    // level from a restored one.
    source.volume = 0.8f;
    return source;
}

// Numbers count from 1, so Devices({5}) yields the entry at index 4. The index is not
// range-checked, so a number must not exceed the size of the configured list.
std::vector<std::string> Devices(std::initializer_list<int> numbers) {
    const auto& all = monetization::GetAdSettings().testDevices;
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(all[static_cast<size_t>(n - 1)]);
    return out;
}

} // namespace

TEST(AdsManager, IsPublishedAndRequestsItsAdsWithTheirTestDevices) {
    MonetizedSession s;
    s.Start(0);
    ASSERT_NE(core::Managers::Ads(), nullptr);
    EXPECT_EQ(dynamic_cast<monetization::AdsManager*>(core::Managers::Ads()), &Ads());
    const auto& requests = s.sim->ads.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, sim::AdKind::Rewarded);
    EXPECT_EQ(requests[0].adUnitId, s.sim->config().rewardedAdUnit);
    EXPECT_EQ(requests[0].testDevices, Devices({1, 2, 3, 4, 5}));
    EXPECT_EQ(requests[1].kind, sim::AdKind::Interstitial);
    EXPECT_EQ(requests[1].adUnitId, s.sim->config().interstitialAdUnit);
    // The two lists share their first four devices and differ in the last: 5 for rewarded videos,
    // 6 for interstitials.
    EXPECT_EQ(requests[1].testDevices, Devices({1, 2, 3, 4, 6}));
    EXPECT_FALSE(s.sim->ads.IsBannerDisplayed()); // the play scene asks for no banner
}

TEST(AdsManager, RewardedVideoCreditsTenCoinsOnceHoweverOftenTheServiceSubscribed) {
    MonetizedSession s;
    s.game.prefs.SetInt("TotalCoin", 7);
    s.Start(0);
    AudioSource& music = AddMusic();
    // Two extra requests would credit 7 + 30 = 37 if each added a paying subscription. The
    // expected total is 7 + 10 = 17.
    Ads().Request_RewardedAd(); // as the watch-ad offer does each time it starts
    Ads().Request_RewardedAd();
    s.LoadAds();
    ASSERT_TRUE(Ads().IsRewardedAdLoaded());
    Ads().ShowRewardedAd();
    // Set as soon as the video is shown, before any frame runs, and cleared again once the close
    // has been handled.
    EXPECT_TRUE(Ads().cullet());
    s.Frame();
    EXPECT_TRUE(s.HasLog("HandleRewardedAdOpening event received"));
    EXPECT_FLOAT_EQ(music.volume, 0);
    EXPECT_FALSE(Listener().enabled);
    ASSERT_TRUE(s.sim->ads.EarnReward());
    ASSERT_TRUE(s.sim->ads.Close());
    s.Frame();
    EXPECT_EQ(s.Pref("TotalCoin"), 17);
    EXPECT_FALSE(Ads().cullet());
    // The volume comes back as 0.5, not the 0.8 the source had before the video.
    EXPECT_FLOAT_EQ(music.volume, 0.5f);
    EXPECT_TRUE(Listener().enabled);
    // The close loads the next video with no test devices.
    const auto& last = s.sim->ads.requests().back();
    EXPECT_EQ(last.kind, sim::AdKind::Rewarded);
    EXPECT_TRUE(last.testDevices.empty());
}

TEST(AdsManager, VideoClosedBeforeItsEndPaysNothingNowOrLater) {
    MonetizedSession s;
    s.Start(0);
    // A second service on the same shared object, as a menu that ran earlier would be.
    auto& other = *CreateObject("OtherAds")->AddComponent<monetization::Rewardads>();
    s.LoadAds();
    Ads().ShowRewardedAd();
    s.Frame();
    // Closing without EarnReward stands for a viewer who leaves early.
    ASSERT_TRUE(s.sim->ads.Close());
    s.Frame();
    EXPECT_EQ(s.Pref("TotalCoin"), 0);
    EXPECT_FALSE(Ads().cullet());
    s.sim->ads.LoadNow(sim::AdKind::Rewarded);
    s.Frame();
    other.ShowRewardedAd();
    s.Frame();
    s.sim->ads.EarnReward();
    s.sim->ads.Close();
    s.Frame();
    // Only the second video was earned, so the total is 10. A result of 20 would mean that both
    // services were paid for it, or that the abandoned one was paid late.
    EXPECT_EQ(s.Pref("TotalCoin"), 10);
}

TEST(AdsManager, ReloadsOfTheSceneLeaveNoHandlersOnTheSharedVideo) {
    MonetizedSession s;
    s.Start(0);
    auto& video = s.sim->ads.rewarded();
    // The baseline is taken after the first start, so it already includes that scene's own
    // handlers.
    const int opening = video.OnAdOpening.handlerCount(), closed = video.OnAdClosed.handlerCount();
    // Twenty reloads cycle through levels 0, 1 and 2. A single handler left behind per load would
    // raise the counts by about twenty.
    for (int load = 0; load < 20; ++load) s.Start(load % 3); // deaths, retries and next levels reload "Game"
    EXPECT_EQ(video.OnAdOpening.handlerCount(), opening);
    EXPECT_EQ(video.OnAdClosed.handlerCount(), closed);
    EXPECT_EQ(video.OnAdRewarded.handlerCount(), 1);

    // One video: its opening runs once, and its close asks for exactly one more video.
    s.LoadAds();
    Ads().ShowRewardedAd();
    s.Frame();
    int openings = 0;
    // Adding the comparison counts matching lines, as true adds 1 and false adds 0.
    for (const auto& line : s.game.log.lines()) openings += line.message == "HandleRewardedAdOpening event received";
    EXPECT_EQ(openings, 1);
    const std::size_t before = s.sim->ads.requests().size();
    ASSERT_TRUE(s.sim->ads.Close());
    s.Frame();
    EXPECT_EQ(s.sim->ads.requests().size(), before + 1);
}

TEST(AdsManager, RemovedAdsEndInterstitialsAndRewardedVideos) {
    MonetizedSession s;
    // Set before the session starts, because the request list is checked for interstitials from
    // the very beginning.
    s.game.prefs.SetInt("RemoveAds", 1);
    s.Start(5);
    EXPECT_TRUE(Ads().isAdsRemoved);
    for (const auto& r : s.sim->ads.requests()) EXPECT_NE(r.kind, sim::AdKind::Interstitial);
    s.LoadAds();
    // The offers still see a loaded video; showing it does nothing.
    EXPECT_TRUE(Ads().IsRewardedAdLoaded());
    Ads().ShowRewardedAd();
    Ads().ShowInterstitialAds();
    s.Frame();
    // Nothing is on screen although both kinds were asked for, and cullet stays false because no
    // video began.
    EXPECT_EQ(s.sim->ads.showing(), std::nullopt);
    EXPECT_FALSE(Ads().cullet());
}

TEST(AdsManager, InterstitialHoldsPlayAndSilencesTheSceneUntilItCloses) {
    struct Case {
        int sounds;
        float musicAfter;
    };
    // After the close the music returns to 0.5 with Sounds at 1, and stays silent with Sounds at
    // 0.
    for (const Case c : {Case{1, 0.5f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(c.sounds);
        MonetizedSession s;
        s.game.prefs.SetInt("Sounds", c.sounds);
        s.Start(4);
        AudioSource& music = AddMusic();
        s.LoadAds();
        Ads().ShowInterstitialAds();
        s.Frame();
        EXPECT_FALSE(core::Managers::Game()->isGameActive);
        EXPECT_FLOAT_EQ(GetTime().timeScale(), 0);
        EXPECT_FALSE(Listener().enabled);
        EXPECT_FLOAT_EQ(music.volume, 0);
        // The isads preference reads 2 while the interstitial is open and 1 after it has closed.
        EXPECT_EQ(s.Pref("isads"), 2);
        // The shown ad's object was replaced by the next request at once.
        EXPECT_EQ(s.sim->ads.requests().back().kind, sim::AdKind::Interstitial);
        s.sim->ads.Close();
        s.Frame();
        EXPECT_TRUE(core::Managers::Game()->isGameActive);
        EXPECT_TRUE(Listener().enabled);
        EXPECT_FLOAT_EQ(music.volume, c.musicAfter);
        EXPECT_EQ(s.Pref("isads"), 1);
    }
}

TEST(AdsManager, EventsWriteTheirLogLines) {
    MonetizedSession s;
    s.Start(0);
    s.LoadAds();
    EXPECT_TRUE(s.game.log.Contains("HandleAdLoaded event received"));
    Ads().Request_BannerAd();
    EXPECT_EQ(s.sim->ads.requests().back().testDevices, Devices({5}));
    // The failure text passed here must reach the log line unchanged, next to the fixed banner
    // message.
    s.sim->ads.FailNow("No fill.", sim::AdKind::Banner);
    s.Frame();
    EXPECT_TRUE(s.game.log.Contains("HandleFailedToReceiveAd event received with message: No fill."));
    EXPECT_TRUE(s.game.log.Contains("banner hatası"));
    Ads().ShowInterstitialAds();
    s.Frame();
    // Opening the ad's target is what produces the leaving-application line, so an interstitial
    // has to be showing first.
    s.sim->ads.Open();
    s.Frame();
    EXPECT_TRUE(s.game.log.Contains("HandleAdLeavingApplication event received"));
    s.sim->ads.Close();
    s.Frame();
}

TEST(MainSceneAdManager, ShowsASmallBannerAndLightsItsButtonWhileAVideoIsLoaded) {
    MonetizedSession s;
    s.Start(0);
    GameObject* buttonObject = CreateObject("RewardButton");
    auto& button = *buttonObject->AddComponent<Button>();
    auto& animator = *buttonObject->AddComponent<Animator>();
    GameObject* holder = CreateObject("MenuAds");
    // The holder stays inactive until rewrdBtn is assigned, so the component does not start
    // running without its button.
    holder->SetActive(false);
    auto& menu = *holder->AddComponent<monetization::MainSceneAdManager>();
    menu.rewrdBtn = &button;
    holder->SetActive(true);
    s.Frame();
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(animator.GetBool("isactive"));
    const auto& banner = s.sim->ads.requests().back();
    EXPECT_EQ(banner.kind, sim::AdKind::Banner);
    // The menu's banner uses device 6, whereas the play service's banner above uses device 5.
    EXPECT_EQ(banner.testDevices, Devices({6}));
    s.LoadAds();
    s.Frame();
    // The button and its animation flag follow the loaded state: both were off before LoadAds and
    // are on one frame later.
    EXPECT_TRUE(button.interactable);
    EXPECT_TRUE(animator.GetBool("isactive"));
    EXPECT_TRUE(s.sim->ads.IsBannerDisplayed());
    EXPECT_TRUE(s.game.log.Contains("Banner Yuklendi"));
    // Its interstitial holds the clock itself, and its reward credits once.
    core::Managers::Game()->enabled = false; // the play scene's clock keeper would undo it
    menu.ShowInterstitialAds();
    s.Frame();
    EXPECT_FLOAT_EQ(GetTime().timeScale(), 0);
    s.sim->ads.Close();
    s.Frame();
    menu.ShowRewardedAd();
    s.Frame();
    s.sim->ads.EarnReward();
    s.sim->ads.Close();
    s.Frame();
    EXPECT_EQ(s.Pref("TotalCoin"), 10);
}
