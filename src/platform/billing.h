#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable };

/// A product the game sells, as the game names it.
struct ProductDefinition {
    std::string id;
    /// The store's own identifier for it; the same as `id` unless the store says otherwise.
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

/// The product configuration handed to `Billing::Initialize`.
class ConfigurationBuilder {
public:
    /// Adds a product; a second add of the same id replaces the first.
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        for (ProductDefinition& p : products_)
            if (p.id == id) {
                p.type = type;
                return *this;
            }
        products_.push_back({id, id, type});
        return *this;
    }
    const std::vector<ProductDefinition>& products() const { return products_; }

private:
    std::vector<ProductDefinition> products_;
};

/// What the store tells about a product, in the player's country.
struct ProductMetadata {
    std::string localizedPriceString; ///< "$2.99", "24,99 TL", …
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode; ///< "USD", "TRY", …
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    /// False when the store does not offer the product (unknown to the store, withdrawn).
    bool availableToPurchase = false;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// The reason's name as the log shows it: "PurchasingUnavailable", "AppNotKnown", …
inline const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

/// The reason's name as the log shows it: "UserCancelled", "ProductUnavailable", …
inline const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

/// What the listener says of a delivered purchase: Complete lets the store consume a consumable at
/// once; Pending keeps it pending until the game confirms it (we never do).
enum class PurchaseProcessingResult { Complete, Pending };

/// A purchase delivered by the store, for `ProcessPurchase`.
struct PurchaseEventArgs {
    const Product& purchasedProduct;
};

/// The store's side of buying, given to the listener once initialization succeeded. It lives until
/// the program ends.
class StoreController {
public:
    virtual ~StoreController() = default;
    /// Every configured product, in the order configured.
    virtual const std::vector<Product>& products() const = 0;
    /// The configured product `productId`, or null when it was not configured.
    virtual const Product* FindProduct(std::string_view productId) const = 0;
    /// Starts buying `productId`; returns at once. The outcome arrives later through the listener's
    /// `ProcessPurchase` or `OnPurchaseFailed`, on the main loop.
    virtual void InitiatePurchase(std::string_view productId) = 0;
};

/// Restoring purchases, on the Apple platforms only.
class AppleExtensions {
public:
    virtual ~AppleExtensions() = default;
    /// Asks the store to deliver earlier purchases again (through `ProcessPurchase`); `done` gets a
    /// success flag, on the main loop.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

/// The platform-specific parts of the store, given with the controller.
class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;
    /// The Apple extension, or null on every other platform.
    virtual AppleExtensions* GetAppleExtensions() = 0;
};

/// The game's side of buying. Every call arrives on the main loop.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    /// Initialization succeeded; both references stay valid until the program ends.
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase (or a restored one) was paid for; the game credits it here.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    /// A purchase did not happen. For an id that was never configured, `product` carries that id and
    /// is not available.
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The store's billing client. It is initialized once per process.
class Billing {
public:
    virtual ~Billing() = default;
    /// Starts initialization with `products`; returns at once. The outcome arrives later as
    /// `OnInitialized` or `OnInitializeFailed`. The billing client keeps `listener` until the program
    /// ends and sends it every later purchase callback. A call while one is under way or after one
    /// succeeded is ignored, with one log line; after a failure it starts again.
    virtual void Initialize(std::shared_ptr<StoreListener> listener, const ConfigurationBuilder& products) = 0;
};

Billing& GetBilling();

} // namespace platform
