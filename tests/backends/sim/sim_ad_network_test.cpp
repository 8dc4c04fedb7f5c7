/*
 * Drives the simulated ad network through the platform's ad objects and checks what subscribers
 * hear and what the scene shows. A load is requested with LoadAd and answered by a delay or by the
 * LoadNow and FailNow commands; a loaded ad can then be shown, earn its reward and be closed.
 * Subscribers hear of these steps while the network is pumped, not inside the command, so the
 * tests run frames between a command and its check. The heard events are kept as text, which lets
 * a whole sequence be compared at once.
 */
#include "backends/sim/sim_ad_network.h"

#include "backends/headless/frame_time.h"
#include "sim_fixture.h"

#include "platform/ads.h"
#include "platform/scene.h"

#include <string>
#include <vector>

using platform::AdRequest;
using platform::AdRequestBuilder;
using sim::AdFill;
using sim::AdKind;
using sim_testing::SimFixture;

namespace {

// What one subscriber heard, in order: "loaded", "failed:<message>", "opening", "started",
// "reward:<amount>", "closed", "leaving".
struct Heard {
    std::vector<std::string> events;
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }
};

// The handlers keep a reference to `heard`, so it must live as long as frames can still raise
// events on this ad. Handlers add up: listening twice with the same record writes each event
// twice.
void Listen(platform::AdEvents& ad, Heard& heard) {
    ad.OnAdLoaded += [&heard] { heard.events.push_back("loaded"); };
    ad.OnAdFailedToLoad += [&heard](const std::string& m) { heard.events.push_back("failed:" + m); };
    ad.OnAdOpening += [&heard] { heard.events.push_back("opening"); };
    ad.OnAdClosed += [&heard] { heard.events.push_back("closed"); };
    ad.OnAdLeavingApplication += [&heard] { heard.events.push_back("leaving"); };
}

void ListenRewarded(platform::RewardedVideoAd& ad, Heard& heard) {
    Listen(ad, heard);
    ad.OnAdStarted += [&heard] { heard.events.push_back("started"); };
    ad.OnAdRewarded += [&heard](const platform::AdReward& r) {
        // The cast keeps decimals out of the text, since std::to_string of a floating-point 10
        // would give "10.000000" and not match "reward:10".
        heard.events.push_back("reward:" + std::to_string(static_cast<int>(r.amount)));
    };
}

AdRequest TestRequest() { return AdRequestBuilder().AddTestDevice("3FEFE05B752FA9A532201D6B920E9357").Build(); }

class SimAdNetworkTest : public SimFixture {
protected:
    SimAdNetworkTest() {
        config.adFill = AdFill::Manual;
        config.adLengthSec = 5;
        Reopen();
    }
    // Asked for anew on each call because Reopen replaces `sim`, which would leave a stored
    // reference dangling.
    platform::RewardedVideoAd& Rewarded() { return sim->ads.GetRewardedVideoAd(); }
    // Loads the shared rewarded video and waits for it to be there.
    void LoadRewarded() {
        Rewarded().LoadAd(TestRequest(), config.rewardedAdUnit);
        // Only rewarded loads are answered here, and exactly one must be waiting. A failed ASSERT
        // leaves this helper but not the test that called it.
        ASSERT_EQ(sim->ads.LoadNow(AdKind::Rewarded), 1);
        Frame();
        ASSERT_TRUE(Rewarded().IsLoaded());
    }
};

TEST_F(SimAdNetworkTest, LoadNowReportsLoadedOnTheNextPump) {
    Heard heard;
    ListenRewarded(Rewarded(), heard);
    Rewarded().LoadAd(TestRequest(), config.rewardedAdUnit);
    Frames(30);
    EXPECT_TRUE(heard.events.empty()) << "a manual fill waits for its answer";
    EXPECT_EQ(sim->ads.LoadNow(), 1);
    EXPECT_TRUE(heard.events.empty()) << "events wait for the main loop";
    sim->Pump(headless::kFrameSec);
    EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(Rewarded().IsLoaded());
}

TEST_F(SimAdNetworkTest, AutomaticFillAnswersAfterItsDelay) {
    struct Case {
        AdFill fill;
        const char* heard;
        bool isLoaded;
    };
    for (const Case& c : {Case{AdFill::Always, "loaded", true}, Case{AdFill::Never, "failed:No fill.", false}}) {
        SCOPED_TRACE(c.heard);
        config.adFill = c.fill;
        config.adLoadDelaySec = 1;
        Reopen();
        auto ad = sim->ads.CreateInterstitialAd(config.interstitialAdUnit);
        Heard heard;
        Listen(*ad, heard);
        ad->LoadAd(TestRequest());
        // At 1/60 s a frame, 59 frames stay just short of the one-second delay and the 60th
        // reaches it.
        Frames(59);
        EXPECT_TRUE(heard.events.empty()) << "answered before one second had passed";
        Frame();
        EXPECT_EQ(heard.events, std::vector<std::string>{c.heard});
        EXPECT_EQ(ad->IsLoaded(), c.isLoaded);
    }
}

TEST_F(SimAdNetworkTest, FailNowCarriesItsMessage) {
    auto banner =
        sim->ads.CreateBannerView(config.bannerAdUnit, platform::AdSize{320, 32}, platform::AdPosition::Bottom);
    Heard heard;
    Listen(*banner, heard);
    banner->LoadAd(TestRequest());
    // FailNow returns how many waiting loads it answered: 0 for a kind with none waiting, 1 for
    // the banner, and 0 again below once that load has had its answer.
    EXPECT_EQ(sim->ads.FailNow("Network error", AdKind::Rewarded), 0) << "only the kind asked for";
    EXPECT_EQ(sim->ads.FailNow("Network error", AdKind::Banner), 1);
    Frame();
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed:Network error"});
    EXPECT_FALSE(sim->ads.IsBannerDisplayed());
    EXPECT_EQ(sim->ads.FailNow("again"), 0) << "a failed load is not retried by itself";
}

TEST_F(SimAdNetworkTest, EmptyAdUnitFailsWhateverTheFill) {
    Heard heard;
    Listen(Rewarded(), heard);
    Rewarded().LoadAd(TestRequest(), "");
    // The fill is manual, so this command offers a success. The empty identifier must still win
    // and give a single failure.
    sim->ads.LoadNow();
    Frame();
    ASSERT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(heard.events[0], "failed:Invalid ad unit id: the identifier is empty.");
}

TEST_F(SimAdNetworkTest, RewardedVideoRunToItsEndPaysOnce) {
    Heard heard;
    ListenRewarded(Rewarded(), heard);
    LoadRewarded();
    Rewarded().Show();
    EXPECT_FALSE(Rewarded().IsLoaded());
    Frame();
    ASSERT_NE(scene().Find("SimAdOverlay"), nullptr) << "the ad covers the screen";
    // The pointer is used over the next 330 frames, so the overlay has to change this text in
    // place and not rebuild the object while the ad runs.
    platform::Text* countdown = scene().Find("SimAdCountdown")->GetComponent<platform::Text>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    // The countdown rounds up. After the first frame almost 5 s are left and it shows 5; after 61
    // frames about 3.98 s are left and it shows 4. The 270 frames that follow bring the total to
    // 331, about 5.5 s, which is past the five-second length.
    Frames(60);
    EXPECT_EQ(countdown->text, "Reward in 4 s");
    EXPECT_EQ(heard.Count("reward:10"), 0);
    Frames(4 * 60 + 30); // past the end of the video
    EXPECT_EQ(countdown->text, "Reward earned. Close the ad to go on.");
    EXPECT_EQ(heard.Count("reward:10"), 1);
    EXPECT_FALSE(sim->ads.EarnReward()) << "a video pays once";
    EXPECT_EQ(sim->ads.showing(), AdKind::Rewarded) << "the ad stays until closed";

    platform::Button* close = FindButton("SimAdCloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->Press());
    Frames(2);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "started", "reward:10", "closed"}));
    EXPECT_EQ(scene().Find("SimAdOverlay"), nullptr);
    EXPECT_FALSE(sim->ads.showing());
}

TEST_F(SimAdNetworkTest, RewardedVideoClosedEarlyPaysNothing) {
    Heard heard;
    ListenRewarded(Rewarded(), heard);
    LoadRewarded();
    Rewarded().Show();
    // 240 frames are 4 s of a 5 s video, so the reward is not yet due. The 120 frames after
    // closing run past the moment it would have been, which shows that closing stops the count.
    Frames(4 * 60);
    ASSERT_NE(FindButton("SimAdCloseButton"), nullptr);
    FindButton("SimAdCloseButton")->Press();
    Frames(2 * 60);
    EXPECT_EQ(heard.Count("reward:10"), 0);
    EXPECT_EQ(heard.Count("closed"), 1);
    // The next video can load and pay normally.
    LoadRewarded();
    Rewarded().Show();
    EXPECT_TRUE(sim->ads.EarnReward());
    Frame();
    EXPECT_EQ(heard.Count("reward:10"), 1);
}

TEST_F(SimAdNetworkTest, SharedRewardedVideoReachesEverySubscriber) {
    // Two scenes' services, the first subscribed twice: subscriptions accumulate and all run.
    Heard menu, game;
    ListenRewarded(sim->ads.GetRewardedVideoAd(), menu);
    ListenRewarded(sim->ads.GetRewardedVideoAd(), game);
    ListenRewarded(sim->ads.GetRewardedVideoAd(), menu);
    EXPECT_EQ(&sim->ads.GetRewardedVideoAd(), &Rewarded()) << "one object for the whole process";
    LoadRewarded();
    Rewarded().Show();
    // Showing, earning and closing all happen before a frame runs. The events must therefore be
    // held and delivered in the order they came about, with the reward ahead of the closing.
    sim->ads.EarnReward();
    sim->ads.Close();
    Frames(3);
    EXPECT_EQ(game.events, (std::vector<std::string>{"loaded", "opening", "started", "reward:10", "closed"}));
    // One reward gives two entries because this record was subscribed twice, while `game` hears it
    // once.
    EXPECT_EQ(menu.Count("reward:10"), 2);
    EXPECT_EQ(menu.Count("closed"), 2);
}

TEST_F(SimAdNetworkTest, ShownInterstitialReportsItsClosingAfterDestroy) {
    auto ad = sim->ads.CreateInterstitialAd(config.interstitialAdUnit);
    Heard heard;
    Listen(*ad, heard);
    ad->LoadAd(TestRequest());
    sim->ads.LoadNow();
    Frame();
    ad->Show();
    // Destroying the handle must not take down an ad that is already on screen or cut off its
    // subscribers: the closing is still reported.
    ad->Destroy(); // as the game does right after a show, to request the next one
    Frame();
    EXPECT_EQ(sim->ads.showing(), AdKind::Interstitial);
    sim->ads.Close();
    Frame();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(SimAdNetworkTest, DestroyedInterstitialReportsNoLoad) {
    auto ad = sim->ads.CreateInterstitialAd(config.interstitialAdUnit);
    Heard heard;
    Listen(*ad, heard);
    ad->LoadAd(TestRequest());
    // Destroyed while its load is still waiting, unlike an ad already shown. The load is dropped,
    // so LoadNow brings no event and a later Show puts nothing on screen.
    ad->Destroy();
    sim->ads.LoadNow();
    Frame();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    EXPECT_FALSE(sim->ads.showing());
}

TEST_F(SimAdNetworkTest, OverlayFollowsTheCurrentScene) {
    LoadRewarded();
    Rewarded().Show();
    Frame();
    ASSERT_NE(scene().Find("SimAdOverlay"), nullptr);
    runtime->RegisterScene("Game", [](platform::Scene& s) { s.CreateObject("Main Camera"); });
    platform::SceneManager::LoadScene("Game");
    // The overlay is made of scene objects, so the new scene needs its own. Two frames leave time
    // for the scene change and for the overlay to appear there.
    Frames(2);
    EXPECT_EQ(scene().name(), "Game");
    EXPECT_NE(scene().Find("SimAdOverlay"), nullptr) << "the ad is still on screen after the scene change";
    EXPECT_NE(FindButton("SimAdCloseButton"), nullptr);
}

TEST_F(SimAdNetworkTest, BannerStripShowsWhileLoadedAndNotHidden) {
    auto banner =
        sim->ads.CreateBannerView(config.bannerAdUnit, platform::AdSize::FullWidth(), platform::AdPosition::Bottom);
    banner->LoadAd(TestRequest());
    Frame();
    EXPECT_EQ(scene().Find("SimBannerAd"), nullptr) << "nothing before the banner loaded";
    sim->ads.LoadNow();
    Frames(2);
    EXPECT_TRUE(sim->ads.IsBannerDisplayed());
    platform::GameObject* strip = scene().FindPath("SimBannerAd/SimBannerStrip");
    ASSERT_NE(strip, nullptr);
    auto* rt = strip->GetComponent<platform::RectTransform>();
    // Screen coordinates grow upwards from the bottom edge, so a bottom banner starts at y 0.
    EXPECT_EQ(rt->screenRect().y, 0) << "the strip sits on the bottom edge";
    EXPECT_FLOAT_EQ(rt->screenRect().width, static_cast<float>(runtime->screen().width)) << "full width";

    // Hiding keeps the loaded ad: Show brings the strip back without another LoadAd. Destroy is
    // what ends the banner.
    banner->Hide();
    Frames(2);
    EXPECT_EQ(scene().Find("SimBannerAd"), nullptr);
    banner->Show();
    Frames(2);
    EXPECT_NE(scene().Find("SimBannerAd"), nullptr);
    banner->Destroy();
    Frames(2);
    EXPECT_EQ(scene().Find("SimBannerAd"), nullptr);
    EXPECT_FALSE(sim->ads.IsBannerDisplayed());
}

TEST_F(SimAdNetworkTest, TappingABannerOpensAndClosesItsTarget) {
    auto banner =
        sim->ads.CreateBannerView(config.bannerAdUnit, platform::AdSize{320, 32}, platform::AdPosition::Bottom);
    Heard heard;
    Listen(*banner, heard);
    EXPECT_FALSE(sim->ads.Open()) << "nothing on screen to tap";
    banner->LoadAd(TestRequest());
    sim->ads.LoadNow();
    Frame();
    // A banner is opened by a tap and not by being displayed, so "opening" appears only after this
    // call. Open and Close come within one frame, and both events must still arrive in order.
    EXPECT_TRUE(sim->ads.Open());
    EXPECT_TRUE(sim->ads.Close());
    Frame();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(SimAdNetworkTest, RequestsKeepTheirTestDevices) {
    Rewarded().LoadAd(AdRequestBuilder().AddTestDevice("A").AddTestDevice("B").Build(), config.rewardedAdUnit);
    Rewarded().LoadAd(AdRequestBuilder().Build(), config.rewardedAdUnit); // ignored: one is loading
    // Requests are recorded by LoadAd itself, with no frame or answer needed. The second call adds
    // no entry because the first load is still waiting.
    ASSERT_EQ(sim->ads.requests().size(), 1u);
    EXPECT_EQ(sim->ads.requests()[0].kind, AdKind::Rewarded);
    EXPECT_EQ(sim->ads.requests()[0].adUnitId, config.rewardedAdUnit);
    EXPECT_EQ(sim->ads.requests()[0].testDevices, (std::vector<std::string>{"A", "B"}));
}

} // namespace
