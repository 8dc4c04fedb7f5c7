/*
 * Sells a permanent ad removal and five coin packs through the platform's billing client. Start
 * leads to InitializePurchasing, which hands the client a product list and a Listener; the client
 * answers through that Listener, and OnInitialized keeps the controller and extensions that later
 * calls need. The Buy methods only request a purchase: coins or the ad flag are written in
 * ProcessPurchase, once the client reports it. The state is static, so a component in a later
 * scene works with the controller an earlier one obtained.
 */
#include "menu/store/main_scene_iap_manager.h"

#include "core/state/pref_keys.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"

#include <memory>

namespace store {

// Both pointers are borrowed from the billing client and are not deleted here. They stay null
// until OnInitialized runs, so go through IsInitialized before using them.
platform::StoreController* MainSceneIAPManager::m_StoreController = nullptr;
platform::ExtensionProvider* MainSceneIAPManager::m_StoreExtensionProvider = nullptr;

// Each id has to agree in three places: the product list in InitializePurchasing, a Buy method,
// and the branch of ProcessPurchase that credits it.
const std::string MainSceneIAPManager::PRODUCT_REMOVE_ADS = "removead";
const std::string MainSceneIAPManager::PRODUCT_COIN_50 = "gold_50";
const std::string MainSceneIAPManager::PRODUCT_COIN_100 = "gold_100";
const std::string MainSceneIAPManager::PRODUCT_COIN_250 = "gold_250";
const std::string MainSceneIAPManager::PRODUCT_COIN_500 = "gold_500";
const std::string MainSceneIAPManager::PRODUCT_COIN_750 = "gold_750";

namespace {

// The billing client the controller came from: a controller of a client that has since been
// replaced (tests install a new one per case) counts as no controller.
platform::Billing* controllerSource = nullptr;

void StoreLog(const std::string& line) { platform::LogInfo("store", line); }

// The billing client keeps its listener until the program ends; this one forwards to the
// process-wide callbacks.
class Listener final : public platform::StoreListener {
public:
    void OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions) override {
        MainSceneIAPManager::OnInitialized(controller, extensions);
    }
    void OnInitializeFailed(platform::InitializationFailureReason reason) override {
        MainSceneIAPManager::OnInitializeFailed(reason);
    }
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override {
        return MainSceneIAPManager::ProcessPurchase(args);
    }
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override {
        MainSceneIAPManager::OnPurchaseFailed(product, reason);
    }
};

void AddCoins(int amount) {
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::TotalCoin, prefs.GetInt(core::keys::TotalCoin) + amount);
}

} // namespace

void MainSceneIAPManager::Start() {
    if (!IsInitialized()) InitializePurchasing();
}

// The two pointer checks matter even when the clients match: with no client installed and nothing
// initialized, controllerSource and billing are both null and compare equal. The last comparison
// rejects pointers left over from a replaced client before anyone dereferences them.
bool MainSceneIAPManager::IsInitialized() {
    return m_StoreController && m_StoreExtensionProvider && controllerSource == platform::GetServices().billing;
}

// Returning from here does not mean the store is ready. IsInitialized turns true only when the
// client calls OnInitialized, and until then the Buy methods log and return.
void MainSceneIAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    platform::Billing* billing = platform::GetServices().billing;
    if (!billing) {
        platform::LogWarning("store", "no billing client installed; purchases stay off");
        return;
    }
    platform::ConfigurationBuilder builder;
    // Ad removal is bought once and stays owned; the coin packs below are consumable, so the same
    // pack can be bought again.
    builder.AddProduct(PRODUCT_REMOVE_ADS, platform::ProductType::NonConsumable);
    for (const std::string* id :
         {&PRODUCT_COIN_50, &PRODUCT_COIN_100, &PRODUCT_COIN_250, &PRODUCT_COIN_500, &PRODUCT_COIN_750})
        builder.AddProduct(*id, platform::ProductType::Consumable);
    // The Listener holds no data and calls static methods, so a callback may arrive after the
    // component that started the initialization is gone.
    billing->Initialize(std::make_shared<Listener>(), builder);
}

void MainSceneIAPManager::BuyRemoveAds() { BuyProductID(PRODUCT_REMOVE_ADS); }
void MainSceneIAPManager::BuyCoin50() { BuyProductID(PRODUCT_COIN_50); }
void MainSceneIAPManager::BuyCoin100() { BuyProductID(PRODUCT_COIN_100); }
void MainSceneIAPManager::BuyCoin250() { BuyProductID(PRODUCT_COIN_250); }
void MainSceneIAPManager::BuyCoin500() { BuyProductID(PRODUCT_COIN_500); }
void MainSceneIAPManager::BuyCoin750() { BuyProductID(PRODUCT_COIN_750); }

// Gives the caller no result: each refusal is only logged, and the outcome of an accepted request
// comes through ProcessPurchase or OnPurchaseFailed.
void MainSceneIAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        StoreLog("BuyProductID FAIL. Not initialized.");
        return;
    }
    const platform::Product* product = m_StoreController->FindProduct(productId);
    // The null test must come first, because the second operand reads through the pointer.
    if (!product || !product->availableToPurchase) {
        StoreLog("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    StoreLog("Purchasing product asychronously: '" + product->definition.id + "'");
    m_StoreController->InitiatePurchase(product->definition.id);
}

void MainSceneIAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        StoreLog("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Without an app service the name becomes "Unknown", which matches none of the Apple names, so
    // the call ends at the last log line.
    std::string platformName = platform::GetServices().app ? platform::GetApp().PlatformName() : "Unknown";
    // A matching platform name is not enough: a null extension also falls through to the "Not
    // supported" message.
    platform::AppleExtensions* apple = m_StoreExtensionProvider->GetAppleExtensions();
    if ((platformName == "IPhonePlayer" || platformName == "OSXPlayer" || platformName == "iOS" ||
         platformName == "macOS") &&
        apple) {
        StoreLog("RestorePurchases started ...");
        // The callback captures nothing, so it does not depend on this component still existing
        // when the answer comes.
        apple->RestoreTransactions([](bool success) {
            StoreLog(std::string("RestorePurchases continuing: ") + (success ? "True" : "False") +
                     ". If no further messages, no purchases available to restore.");
        });
        return;
    }
    StoreLog("RestorePurchases FAIL. Not supported on this platform. Current = " + platformName);
}

// Keeps the addresses of both objects, so they must live as long as their client is installed.
// Recording the client completes the state; without it IsInitialized would stay false.
void MainSceneIAPManager::OnInitialized(platform::StoreController& controller,
                                        platform::ExtensionProvider& extensions) {
    StoreLog("OnInitialized: PASS");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    controllerSource = platform::GetServices().billing;
}

// Does not retry. As IsInitialized stays false after a first failure, the Start of a later
// component tries again.
void MainSceneIAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
    StoreLog(std::string("OnInitializeFailed InitializationFailureReason:") + platform::ToString(reason));
}

// Picks the credit by comparing ids; the amount is written in the branch, not read out of the id.
// With 40 coins saved, "gold_250" leaves 290. It writes only to the preferences, so no scene
// object has to exist.
platform::PurchaseProcessingResult MainSceneIAPManager::ProcessPurchase(const platform::PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.definition.id;
    if (id == PRODUCT_REMOVE_ADS)
        platform::GetPrefs().SetInt(core::keys::RemoveAds, 1);
    else if (id == PRODUCT_COIN_50)
        AddCoins(50);
    else if (id == PRODUCT_COIN_100)
        AddCoins(100);
    else if (id == PRODUCT_COIN_250)
        AddCoins(250);
    else if (id == PRODUCT_COIN_500)
        AddCoins(500);
    else if (id == PRODUCT_COIN_750)
        AddCoins(750);
    else
        StoreLog("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    // Always complete: coin packs are consumed at once and nothing stays pending.
    return platform::PurchaseProcessingResult::Complete;
}

// Only logs: requesting a purchase changed no balance, so there is nothing to undo. The message
// carries the store's own id, unlike the others, which print definition.id.
void MainSceneIAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
    StoreLog("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
             "', PurchaseFailureReason: " + platform::ToString(reason));
}

// Clears this side only; the installed billing client and the listener it holds are left as they
// are.
void MainSceneIAPManager::ResetForTests() {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    controllerSource = nullptr;
}

void MainSceneIAPManager::fields(platform::Fields& f) {
    f.Operation("InitializePurchasing", this, &MainSceneIAPManager::InitializePurchasing);
    f.Operation("BuyRemoveAds", this, &MainSceneIAPManager::BuyRemoveAds);
    f.Operation("BuyCoin50", this, &MainSceneIAPManager::BuyCoin50);
    f.Operation("BuyCoin100", this, &MainSceneIAPManager::BuyCoin100);
    f.Operation("BuyCoin250", this, &MainSceneIAPManager::BuyCoin250);
    f.Operation("BuyCoin500", this, &MainSceneIAPManager::BuyCoin500);
    f.Operation("BuyCoin750", this, &MainSceneIAPManager::BuyCoin750);
    f.Operation("RestorePurchases", this, &MainSceneIAPManager::RestorePurchases);
}

} // namespace store
