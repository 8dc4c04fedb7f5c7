/*
 * Runs short scenario texts against the simulated ads, billing, review and sign-in services. Run()
 * builds a scenario host around the fixture, registers the simulator's commands in it and checks
 * the result. Tests mix direct service calls with scenario lines: the calls start something, and
 * the lines complete it or check its state. The services keep their state between Run() calls of
 * one test, so a later text carries on from an earlier one.
 */
#include "backends/sim/sim_scenario_commands.h"

#include "sim_fixture.h"

#include "app/scenario_runner.h"
#include "backends/headless/scripted_input.h"
#include "platform/ads.h"
#include "platform/billing.h"

#include <memory>
#include <sstream>
#include <string>

using sim_testing::SimFixture;

namespace {

// A listener that credits coins into the preference store, as the game's purchase service does.
class CoinListener final : public platform::StoreListener {
public:
    // Keeps a plain pointer without owning the controller, so it may be used only while the
    // billing service that passed it in lives.
    void OnInitialized(platform::StoreController& c, platform::ExtensionProvider&) override { controller = &c; }
    void OnInitializeFailed(platform::InitializationFailureReason) override {}
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& p) override {
        // Adds to the stored total, so delivering the same purchase twice would give 500 and fail
        // the check for 250.
        if (p.purchasedProduct.definition.id == "gold_250")
            platform::GetPrefs().SetInt("TotalCoin", platform::GetPrefs().GetInt("TotalCoin") + 250);
        // Complete tells the store that the purchase is settled, which is why the scenario then
        // finds nothing waiting.
        return platform::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const platform::Product&, platform::PurchaseFailureReason) override {}
    // Stays null until billing initialization succeeds; the test asserts this before it starts a
    // purchase.
    platform::StoreController* controller = nullptr;
};

class SimScenarioTest : public SimFixture {
protected:
    // The settings are changed before Reopen(), so the services opened there start with them. Ad
    // loads and billing initialization then wait for the scenario's "ads load" and "billing init"
    // lines instead of finishing by themselves.
    SimScenarioTest() {
        config.adFill = sim::AdFill::Manual;
        config.billingInitDelaySec = -1;
        Reopen();
    }
    // Runs `text` as a scenario whose frames pump the stand-ins; returns what it wrote on failure.
    std::string Run(const std::string& text, app::ScenarioResult expected = app::kScenarioPassed) {
        app::ScenarioHost host{*runtime,
                               input,
                               log,
                               [this] {
                                   // Scripted input goes in before the frame is run, so a "press"
                                   // line is seen by the frame that follows it.
                                   input.Apply(runtime->input(), runtime->screen());
                                   Frame();
                               },
                               [] {},
                               [this] {
                                   // The one key these scenarios look at.
                                   std::vector<std::string> lines;
                                   // Each line is key, type and value, parted by tabs. An absent
                                   // key gives no line at all, not a zero.
                                   if (prefs.HasKey("TotalCoin"))
                                       lines.push_back("TotalCoin\tint\t" + std::to_string(prefs.GetInt("TotalCoin")));
                                   return lines;
                               },
                               {},
                               nullptr};
        // The commands can be registered only once the host exists, as they are stored in it. They
        // act on the simulator that is open at this moment.
        sim::RegisterSimScenarioCommands(host.commands, *sim);
        std::ostringstream err;
        EXPECT_EQ(app::RunScenarioText(text, "test.scn", ".", host, err), expected) << err.str();
        return err.str();
    }

    // One object serves all Run() calls of a test, since the host refers to it and does not make
    // its own.
    headless::ScriptedInput input;
};

TEST_F(SimScenarioTest, DrivesARewardedVideoAndAPurchase) {
    int rewards = 0;
    platform::RewardedVideoAd& rewarded = sim->ads.GetRewardedVideoAd();
    rewarded.OnAdRewarded += [&](const platform::AdReward&) { ++rewards; };
    rewarded.LoadAd(platform::AdRequestBuilder().Build(), config.rewardedAdUnit);
    auto listener = std::make_shared<CoinListener>();
    // Initialization stays pending here until the scenario's "billing init" line; the controller
    // arrives with the frame after it.
    sim->billing.Initialize(listener,
                            platform::ConfigurationBuilder().AddProduct("gold_250", platform::ProductType::Consumable));
    Run("ads load rewarded\n"
        "frames 1\n"
        "billing init\n"
        "frames 1\n");
    ASSERT_TRUE(rewarded.IsLoaded());
    ASSERT_NE(listener->controller, nullptr);

    // The ad and the purchase are both opened before the second scenario, which then settles them
    // in turn: reward, close the ad, buy. The purchase has to keep waiting while the ad is dealt
    // with.
    rewarded.Show();
    listener->controller->InitiatePurchase("gold_250");
    Run("frames 1\n"
        "ads expect showing rewarded\n"
        "ads earn\n"
        "press SimAdCloseButton\n"
        "frames 1\n"
        "ads expect showing none\n"
        "billing expect waiting gold_250\n"
        "press SimPurchaseBuyButton\n"
        "frames 1\n"
        "expect pref TotalCoin 250\n"
        "billing expect waiting none\n");
    // The reward must come from "ads earn" exactly once; closing the ad must not add a second one.
    EXPECT_EQ(rewards, 1);
}

TEST_F(SimScenarioTest, CommandsWithNothingToActOnFailTheRun) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Each line fails for want of something to act on, a wrong argument or an unmet expectation.
    // The second column is only part of the message, so the wording around it may change.
    const Case cases[] = {
        {"ads load", "no ad is loading"},
        {"ads close", "no ad is open"},
        {"ads fill sometimes", "expected: ads fill always|never|manual"},
        {"billing confirm", "no purchase is waiting"},
        {"billing init", "no initialization is under way"},
        {"review rate", "no review prompt is shown"},
        {"signin fail Maybe", "expected: signin fail"},
        {"ads expect showing interstitial", "the ad showing is none"},
    };
    for (const Case& c : cases) {
        // Names the scenario line in any failure, including one raised inside Run().
        SCOPED_TRACE(c.line);
        std::string err = Run(std::string(c.line) + "\n", app::kScenarioFailed);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

TEST_F(SimScenarioTest, SignInFailureAndFillSwitchTakeEffect) {
    // These lines set switches for later calls, so they have to run before the sign-in and the
    // load below. With a delay of 0, a single frame is enough to bring both answers.
    Run("signin fail\nads fill never\nads delay 0\n");
    std::optional<platform::SignInStatus> status;
    sim->games.Authenticate(true, [&](platform::SignInStatus s) { status = s; });
    std::string failed;
    auto ad = sim->ads.CreateInterstitialAd(config.interstitialAdUnit);
    ad->OnAdFailedToLoad += [&](const std::string& m) { failed = m; };
    ad->LoadAd(platform::AdRequestBuilder().Build());
    Run("frames 1\n");
    EXPECT_EQ(status, platform::SignInStatus::Failed);
    EXPECT_EQ(failed, "No fill.");
}

} // namespace
