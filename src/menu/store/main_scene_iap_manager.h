#pragma once

#include "core/purchase_service.h"
#include "platform/billing.h"
#include "platform/component.h"

#include <string>

namespace store {

/// The purchase service of both scenes. Its state is process-wide: the first one that starts
/// initializes the billing client once per process, and the client's listener (a process-wide
/// object, not this component) credits purchases in whatever scene is current when they arrive.
class MainSceneIAPManager final : public platform::Component, public core::PurchaseService {
    DORVEL_COMPONENT(MainSceneIAPManager)
public:
    static platform::StoreController* m_StoreController;
    static platform::ExtensionProvider* m_StoreExtensionProvider;

    static const std::string PRODUCT_REMOVE_ADS;
    static const std::string PRODUCT_COIN_50;
    static const std::string PRODUCT_COIN_100;
    static const std::string PRODUCT_COIN_250;
    static const std::string PRODUCT_COIN_500;
    static const std::string PRODUCT_COIN_750;

    /// Configures the six products and starts initialization, unless already initialized.
    void InitializePurchasing();
    static bool IsInitialized();

    void BuyRemoveAds() override;
    void BuyCoin50() override;
    void BuyCoin100() override;
    void BuyCoin250() override;
    void BuyCoin500() override;
    void BuyCoin750() override;
    void BuyProductID(const std::string& productId);
    /// No screen calls it; off the Apple platforms it only logs that it is not supported.
    void RestorePurchases();

    // The billing client's callbacks; they touch only process-wide state and the preference store.
    static void OnInitialized(platform::StoreController& controller, platform::ExtensionProvider& extensions);
    static void OnInitializeFailed(platform::InitializationFailureReason reason);
    static platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args);
    static void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);

    /// Forgets the controller, for tests that start a fresh process state.
    static void ResetForTests();

    void fields(platform::Fields& f) override;

protected:
    void Start() override;
};

} // namespace store
