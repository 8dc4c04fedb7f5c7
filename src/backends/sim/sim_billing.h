#pragma once

#include "backends/sim/main_loop_queue.h"
#include "backends/sim/service_config.h"
#include "platform/billing.h"
#include "platform/game_object.h"
#include "platform/object_handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

/// A purchase the stand-in store delivered, as tests read it back.
struct DeliveredPurchase {
    std::string productId;
    platform::PurchaseProcessingResult result;
};

/// The stand-in store. Initialization succeeds `billingInitDelaySec` of real time after it was asked
/// for (or on `InitNow` when the delay is negative); products come from the configured store
/// listing, and a configured product the listing lacks is not available. A purchase shows a
/// confirmation (product, price, Buy / Cancel) and waits for the player, or for `ConfirmPurchase` /
/// `CancelPurchase`. Restoring is an Apple feature: this store has no Apple extension.
class SimBilling final : public platform::Billing,
                         public platform::StoreController,
                         public platform::ExtensionProvider {
public:
    SimBilling(MainLoopQueue& queue, const ServiceConfig& config);
    SimBilling(const SimBilling&) = delete;
    SimBilling& operator=(const SimBilling&) = delete;

    void Initialize(std::shared_ptr<platform::StoreListener> listener,
                    const platform::ConfigurationBuilder& products) override;

    const std::vector<platform::Product>& products() const override { return products_; }
    const platform::Product* FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;

    platform::AppleExtensions* GetAppleExtensions() override { return nullptr; }

    /// Counts the initialization delay down and keeps the confirmation in the current scene.
    void Pump(double realDeltaSec);

    // Driving, for tests and scenarios; each returns false when there was nothing to act on.

    /// Negative: initialization waits for `InitNow` or `FailInit`.
    void SetInitDelaySec(double seconds) { initDelaySec_ = seconds; }
    /// The initialization under way succeeds now.
    bool InitNow();
    bool FailInit(platform::InitializationFailureReason reason = platform::InitializationFailureReason::AppNotKnown);
    /// The player presses Buy on the waiting purchase.
    bool ConfirmPurchase();
    /// The player presses Cancel on the waiting purchase.
    bool CancelPurchase();

    // Looking

    bool IsInitialized() const { return state_ == State::Initialized; }
    bool IsInitializing() const { return state_ == State::Initializing; }
    /// The product whose confirmation is up, if any.
    std::optional<std::string> waitingPurchase() const { return waiting_; }
    const std::vector<DeliveredPurchase>& delivered() const { return delivered_; }

private:
    enum class State { Idle, Initializing, Initialized };

    void Succeed();
    void Refuse(const std::string& productId, platform::PurchaseFailureReason reason, const std::string& why);
    void KeepDialog();
    void CloseDialog();

    MainLoopQueue& queue_;
    std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    std::vector<StoreListing> listings_;
    double initDelaySec_;
    double initLeftSec_ = 0;
    State state_ = State::Idle;
    std::shared_ptr<platform::StoreListener> listener_;
    std::vector<platform::ProductDefinition> configured_;
    std::vector<platform::Product> products_;
    std::optional<std::string> waiting_;
    std::vector<DeliveredPurchase> delivered_;
    platform::Ref<platform::GameObject> dialog_;
};

} // namespace sim
