/*
 * Follows a purchase from the store panel or the purchase service through simulated billing to the
 * coin balance, and checks the panel's selection markers. Billing moves when a test tells it to:
 * InitNow or FailInit ends the start, and ConfirmPurchase or CancelPurchase ends a waiting
 * purchase. A frame is run after such a step before its effect is checked. The panel and the tests
 * share the selection through the StoreMarker preference.
 */
#include "menu/store/main_menu_store_canvas_script.h"

#include "backends/headless/headless_app.h"
#include "core/game_manager.h"
#include "core/purchase_service.h"
#include "menu/store/main_scene_iap_manager.h"
#include "support/monetized_session.h"

#include <gtest/gtest.h>

using namespace platform;
using store::MainSceneIAPManager;
using testing_support::MonetizedSession;

namespace {

// A session whose store has finished starting.
void StartInitialized(MonetizedSession& s, int level = 0) {
    // InitNow needs a session that has started. ASSERT macros return from the function they stand
    // in, which is why this helper returns void. Coins and other preferences a test depends on
    // must be stored before this call.
    s.Start(level);
    ASSERT_TRUE(s.sim->billing.InitNow());
    s.Frame();
    ASSERT_TRUE(MainSceneIAPManager::IsInitialized());
}

} // namespace

TEST(MainSceneIAPManager, BuyingGold250InTheGameStoreAddsTwoHundredFifty) {
    MonetizedSession s;
    s.game.prefs.SetInt("TotalCoin", 40);
    StartInitialized(s);
    EXPECT_TRUE(s.game.log.Contains("OnInitialized: PASS"));
    s.Open(&core::PopupManager::coinStorePanel);
    // Opening the panel selects entry 1, which is the no-ads marker in the marker table further
    // down.
    EXPECT_EQ(s.Pref("StoreMarker"), 1);
    s.Press("coinStorePanel/RightButton");
    s.Press("coinStorePanel/Gold250Button");
    // The markers are compared after a frame, once the panel has had a chance to react to the new
    // selection.
    s.Frame();
    EXPECT_TRUE(s.Shown("gold250MarkerImage"));
    EXPECT_FALSE(s.Shown("noAdMarkerImage"));
    s.Press("coinStorePanel/BuyButton");
    EXPECT_TRUE(s.game.log.Contains("Purchasing product asychronously: 'gold_250'"));
    // The purchase is still waiting here and no coins are due yet. Confirming it and running a
    // frame brings the balance from 40 to 290.
    ASSERT_EQ(s.sim->billing.waitingPurchase(), "gold_250");
    ASSERT_TRUE(s.sim->billing.ConfirmPurchase());
    s.Frame();
    EXPECT_EQ(s.Pref("TotalCoin"), 290);
    // The store's label keeps the balance it showed when it started.
    EXPECT_EQ(s.TextOf("coinStorePanel/CoinValue"), "40");
}

// Start alone leaves billing unanswered, because InitNow is not called. The purchase must then
// stop at the log line, with no product waiting in the simulation.
TEST(MainSceneIAPManager, BuyingBeforeInitializationLogsTheExactLineAndStartsNothing) {
    MonetizedSession s;
    s.Start(0);
    ASSERT_NE(core::Managers::Iap(), nullptr);
    core::Managers::Iap()->BuyCoin50();
    EXPECT_TRUE(s.game.log.Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(s.sim->billing.waitingPurchase(), std::nullopt);
}

TEST(MainSceneIAPManager, EveryProductCreditsItsAmount) {
    struct Case {
        // A pointer to a member of the service interface, so each row buys through Managers::Iap()
        // as other callers of the interface would.
        void (core::PurchaseService::*buy)();
        const char* id;
        int coins;
    };
    const Case cases[] = {
        {&core::PurchaseService::BuyCoin50, "gold_50", 50},    {&core::PurchaseService::BuyCoin100, "gold_100", 100},
        {&core::PurchaseService::BuyCoin250, "gold_250", 250}, {&core::PurchaseService::BuyCoin500, "gold_500", 500},
        {&core::PurchaseService::BuyCoin750, "gold_750", 750}, {&core::PurchaseService::BuyRemoveAds, "removead", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MonetizedSession s;
        s.game.prefs.SetInt("TotalCoin", 5);
        StartInitialized(s);
        (core::Managers::Iap()->*c.buy)();
        EXPECT_EQ(s.sim->billing.waitingPurchase(), c.id);
        s.sim->billing.ConfirmPurchase();
        s.Frame();
        EXPECT_EQ(s.Pref("TotalCoin"), 5 + c.coins);
        // Zero coins marks the remove-ads row. That row must leave the balance at 5 and create the
        // RemoveAds key, while a gold row such as gold_50 gives 55 and must not create it.
        EXPECT_EQ(s.game.prefs.HasKey("RemoveAds"), c.coins == 0);
    }
}

// The steps build on one another: a call before initialization, a failed initialization, a second
// attempt that succeeds, then an unknown product, a cancelled purchase and an unsupported restore.
// The balance is checked once at the end, so a coin credited by any of these steps would show.
TEST(MainSceneIAPManager, FailuresOnlyWriteTheirLines) {
    MonetizedSession s;
    headless::HeadlessApp app("English");
    // Copies the installed services and replaces just the app, so the session's preferences, log
    // and billing stay in use. This happens before Start, so the scene starts with the
    // replacement.
    Services services = GetServices();
    services.app = &app;
    InstallServices(services);
    s.Start(0);
    // The concrete component is fetched because the test calls members such as
    // InitializePurchasing and BuyProductID directly on it.
    auto& iap = *FindObject("Managers")->GetComponent<MainSceneIAPManager>();
    iap.RestorePurchases();
    EXPECT_TRUE(s.game.log.Contains("RestorePurchases FAIL. Not initialized."));
    s.sim->billing.FailInit(InitializationFailureReason::AppNotKnown);
    s.Frame();
    EXPECT_TRUE(s.game.log.Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
    // Asks again after the failure. The unknown product below can reach the "not found" line only
    // if this attempt succeeds; otherwise the "Not initialized" line would come first.
    iap.InitializePurchasing();
    s.sim->billing.InitNow();
    s.Frame();
    iap.BuyProductID("gold_999");
    EXPECT_TRUE(s.game.log.Contains("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                    "available for purchase"));
    iap.BuyCoin100();
    s.sim->billing.CancelPurchase();
    s.Frame();
    EXPECT_TRUE(
        s.game.log.Contains("OnPurchaseFailed: FAIL. Product: 'gold_100', PurchaseFailureReason: UserCancelled"));
    iap.RestorePurchases();
    EXPECT_TRUE(s.game.log.Contains("RestorePurchases FAIL. Not supported on this platform. Current = Linux"));
    // Hands an unknown product straight to the handler, without a purchase in the simulation. The
    // answer is still Complete and the log line is the only trace, as the balance check below
    // confirms.
    Product unknown{{"gold_1", "gold_1", ProductType::Consumable}, {}, true};
    EXPECT_EQ(MainSceneIAPManager::ProcessPurchase({unknown}), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(s.game.log.Contains("ProcessPurchase: FAIL. Unrecognized product: 'gold_1'"));
    EXPECT_EQ(s.Pref("TotalCoin"), 0);
}

TEST(MainSceneIAPManager, InitializesOncePerProcess) {
    MonetizedSession s;
    StartInitialized(s);
    // Lines from the first initialization are dropped here, so a sim-billing line found later must
    // come from the second scene.
    s.game.log.Clear();
    s.game.Start(1); // a new play scene reuses the controller
    s.Frames(2);
    for (const auto& line : s.game.log.lines())
        if (line.tag == "sim-billing") ADD_FAILURE() << line.message; // a second initialization was asked for
    EXPECT_TRUE(MainSceneIAPManager::IsInitialized());
    core::Managers::Iap()->BuyCoin50();
    EXPECT_EQ(s.sim->billing.waitingPurchase(), "gold_50");
}

TEST(MainMenuStoreCanvasScript, MarkersFollowTheStoredSelection) {
    MonetizedSession s;
    s.Start(0);
    s.Open(&core::PopupManager::coinStorePanel);
    const char* markers[] = {"noAdMarkerImage",    "gold50MarkerImage",  "gold100MarkerImage",
                             "gold250MarkerImage", "gold500MarkerImage", "gold750MarkerImage"};
    // Marker i belongs to the stored value i + 1. With 4, for example, only gold250MarkerImage is
    // active; with 0 no marker is, and the buy button cannot be pressed.
    for (int value = 0; value <= 6; ++value) {
        SCOPED_TRACE(value);
        s.game.prefs.SetInt("StoreMarker", value);
        s.Frame();
        for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Find(markers[i])->activeSelf(), value == i + 1) << markers[i];
        EXPECT_EQ(s.Find("coinStorePanel/BuyButton")->GetComponent<Button>()->interactable, value != 0);
    }
    // The loop ended on 6, so the gold750 marker is still lit. A value outside the table must
    // leave that state as it was.
    s.game.prefs.SetInt("StoreMarker", 9); // changes nothing
    s.Frame();
    EXPECT_TRUE(s.Find("gold750MarkerImage")->activeSelf());
}

TEST(MainMenuStoreCanvasScript, CloseInTheGameResumesPlay) {
    MonetizedSession s;
    s.Start(0);
    s.Open(&core::PopupManager::coinStorePanel);
    s.Press("coinStorePanel/Gold50Button");
    s.Press("coinStorePanel/CloseButton");
    s.Frame();
    // The Gold50 entry has the value 2 in the marker table, yet 1 is expected here: after closing,
    // the selection is back on the first entry.
    EXPECT_EQ(s.Pref("StoreMarker"), 1);
    EXPECT_FALSE(s.Shown("coinStorePanel"));
    EXPECT_TRUE(s.Shown("inGameUI"));
    EXPECT_TRUE(core::Managers::Game()->isGameActive);
}
