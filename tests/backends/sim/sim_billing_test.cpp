/*
 * Takes the simulated store from initialization to the end of a purchase and checks what its
 * listener hears. Initialize hands over the listener and the products; a delay, InitNow or
 * FailInit then decides the outcome. On success the listener receives the controller that starts
 * purchases, and each purchase ends in ProcessPurchase or OnPurchaseFailed. Callbacks arrive when
 * a frame is run, so the tests run one before looking. Only one purchase can wait for the player
 * at a time.
 */
#include "backends/sim/sim_billing.h"

#include "sim_fixture.h"

#include "platform/billing.h"

#include <memory>
#include <string>
#include <vector>

using platform::PurchaseFailureReason;
using sim_testing::SimFixture;

namespace {

// Writes down every callback, as "initialized", "initfailed:<reason>", "process:<id>",
// "failed:<id>:<reason>".
class RecordingListener final : public platform::StoreListener {
public:
    void OnInitialized(platform::StoreController& c, platform::ExtensionProvider& e) override {
        controller = &c;
        extensions = &e;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(platform::InitializationFailureReason r) override {
        heard.push_back(std::string("initfailed:") + platform::ToString(r));
    }
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& p) override {
        heard.push_back("process:" + p.purchasedProduct.definition.id);
        return platform::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const platform::Product& p, PurchaseFailureReason r) override {
        // A product is passed even when the requested id was never configured; its storeSpecificId
        // then carries that id, as in "failed:gold_999:ProductUnavailable".
        heard.push_back("failed:" + p.definition.storeSpecificId + ":" + platform::ToString(r));
    }

    platform::StoreController* controller = nullptr;
    platform::ExtensionProvider* extensions = nullptr;
    std::vector<std::string> heard;
};

// Six products in all, one bought for good and five that can be bought again. The initialization
// test counts on that number.
platform::ConfigurationBuilder GameProducts() {
    platform::ConfigurationBuilder b;
    b.AddProduct("removead", platform::ProductType::NonConsumable);
    for (const char* id : {"gold_50", "gold_100", "gold_250", "gold_500", "gold_750"})
        b.AddProduct(id, platform::ProductType::Consumable);
    return b;
}

class SimBillingTest : public SimFixture {
protected:
    SimBillingTest() {
        config.billingInitDelaySec = -1; // on command
        Reopen();
    }
    // Brings billing to the ready state for the current `listener`. The record is cleared at the
    // end, so tests see only what follows and not "initialized".
    void Initialize(platform::ConfigurationBuilder products = GameProducts()) {
        sim->billing.Initialize(listener, products);
        ASSERT_TRUE(sim->billing.InitNow());
        Frame();
        ASSERT_NE(listener->controller, nullptr);
        listener->heard.clear();
    }

    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(SimBillingTest, ConfirmedPurchaseIsDeliveredToProcessPurchase) {
    Initialize();
    const platform::Product* product = listener->controller->FindProduct("gold_250");
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(product->availableToPurchase);
    EXPECT_EQ(product->metadata.localizedPriceString, "$9.99");

    // Starting a purchase only opens the dialog. The product is delivered in the frame after the
    // buy button is pressed, and the dialog is checked one frame later still.
    listener->controller->InitiatePurchase("gold_250");
    Frame();
    EXPECT_TRUE(listener->heard.empty()) << "the purchase waits for the player";
    ASSERT_NE(scene().Find("SimPurchaseDialog"), nullptr) << "a confirmation is shown";
    EXPECT_NE(scene().Find("SimPurchasePrice"), nullptr);
    ASSERT_NE(FindButton("SimPurchaseBuyButton"), nullptr);
    EXPECT_TRUE(FindButton("SimPurchaseBuyButton")->Press());
    Frame();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"process:gold_250"});
    ASSERT_EQ(sim->billing.delivered().size(), 1u);
    EXPECT_EQ(sim->billing.delivered()[0].result, platform::PurchaseProcessingResult::Complete);
    Frame();
    EXPECT_EQ(scene().Find("SimPurchaseDialog"), nullptr);
}

TEST_F(SimBillingTest, CancelledPurchaseFailsWithUserCancelled) {
    Initialize();
    listener->controller->InitiatePurchase("removead");
    Frame();
    ASSERT_NE(FindButton("SimPurchaseCancelButton"), nullptr);
    FindButton("SimPurchaseCancelButton")->Press();
    Frames(2);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"failed:removead:UserCancelled"});
    EXPECT_TRUE(sim->billing.delivered().empty());
    EXPECT_EQ(scene().Find("SimPurchaseDialog"), nullptr);
}

// The three refusals differ in how far the id gets: billing not ready, id not configured, or id
// configured but absent from the store's listing. Each is answered by a failure callback in the
// next frame and a logged reason, and leaves no purchase waiting and no dialog.
TEST_F(SimBillingTest, RefusedPurchasesSayWhy) {
    struct Case {
        const char* name;
        bool isInitialized;
        const char* productId;
        const char* heard;
        const char* logged;
    };
    const Case cases[] = {
        {"before init", false, "gold_250", "failed:gold_250:PurchasingUnavailable", "billing is not initialized"},
        {"unknown id", true, "gold_999", "failed:gold_999:ProductUnavailable", "no such product was configured"},
        {"not listed", true, "gold_1000", "failed:gold_1000:ProductUnavailable", "the store does not offer it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        listener = std::make_shared<RecordingListener>();
        log.Clear();
        platform::ConfigurationBuilder products = GameProducts();
        products.AddProduct("gold_1000", platform::ProductType::Consumable); // not in the store listing
        if (c.isInitialized)
            Initialize(products);
        else
            sim->billing.Initialize(listener, products);      // under way, not finished
        // Taken from billing directly because the listener has no controller yet in the case
        // before initialization.
        platform::StoreController& controller = sim->billing; // the object the listener gets
        controller.InitiatePurchase(c.productId);
        Frame();
        EXPECT_EQ(listener->heard, std::vector<std::string>{c.heard});
        EXPECT_TRUE(LogMentions(c.logged));
        EXPECT_FALSE(sim->billing.waitingPurchase());
        EXPECT_EQ(scene().Find("SimPurchaseDialog"), nullptr);
    }
}

TEST_F(SimBillingTest, SecondPurchaseWhileOneWaitsIsRefused) {
    Initialize();
    listener->controller->InitiatePurchase("gold_50");
    // Asked for while gold_50 is still waiting. The newcomer is refused and the first purchase
    // stays as it was.
    listener->controller->InitiatePurchase("gold_100");
    Frame();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"failed:gold_100:ExistingPurchasePending"});
    EXPECT_EQ(sim->billing.waitingPurchase(), "gold_50");
}

TEST_F(SimBillingTest, InitializationSucceedsAfterItsDelayOnce) {
    config.billingInitDelaySec = 0.5;
    Reopen();
    sim->billing.Initialize(listener, GameProducts());
    // The 0.5 s delay is 30 frames, so 29 stay silent and the next one brings the callback.
    Frames(29);
    EXPECT_TRUE(listener->heard.empty());
    Frame();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"initialized"});
    ASSERT_NE(listener->extensions, nullptr);
    EXPECT_EQ(listener->extensions->GetAppleExtensions(), nullptr) << "restoring is for Apple platforms";

    auto late = std::make_shared<RecordingListener>();
    sim->billing.Initialize(late, GameProducts());
    // Twice the delay, long enough for a second initialization to have answered had one been
    // started.
    Frames(60);
    EXPECT_TRUE(late->heard.empty()) << "initialization happens once per process";
    EXPECT_EQ(listener->controller->products().size(), 6u);
}

TEST_F(SimBillingTest, FailedInitializationMayBeTriedAgain) {
    sim->billing.Initialize(listener, GameProducts());
    EXPECT_TRUE(sim->billing.FailInit(platform::InitializationFailureReason::PurchasingUnavailable));
    Frame();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"initfailed:PurchasingUnavailable"});
    // A failure does not use up the single initialization; only a success makes later calls have
    // no effect.
    sim->billing.Initialize(listener, GameProducts());
    EXPECT_TRUE(sim->billing.InitNow());
    Frame();
    EXPECT_EQ(listener->heard.back(), "initialized");
}

TEST_F(SimBillingTest, ProductsNoneOfWhichTheStoreListsFailInitialization) {
    platform::ConfigurationBuilder products;
    products.AddProduct("coins_pack", platform::ProductType::Consumable);
    sim->billing.Initialize(listener, products);
    // Asks for success, yet the outcome is a failure because no product is on offer. One listed
    // product is enough to avoid this: the refusal test initializes with the unlisted gold_1000
    // among its products.
    sim->billing.InitNow();
    Frame();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"initfailed:NoProductsAvailable"});
    EXPECT_FALSE(sim->billing.IsInitialized());
}

} // namespace
