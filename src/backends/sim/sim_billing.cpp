/*
 * Plays the store for purchases, one at a time, with outcomes posted to the main loop queue rather
 * than reported inside the call that caused them. Initialize starts a countdown that Pump
 * finishes, or that InitNow and FailInit end by hand; success builds the product list from the
 * store listings. InitiatePurchase then records the waiting product and KeepDialog shows its
 * confirmation, until ConfirmPurchase or CancelPurchase clears both. Pump has to run regularly,
 * because it also rebuilds the dialog after a scene change.
 */
#include "backends/sim/sim_billing.h"

#include "backends/sim/sim_overlay.h"
#include "engine/runtime.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace sim {

using platform::Color;
using platform::GameObject;
using platform::PurchaseFailureReason;

namespace {
constexpr const char* kTag = "sim-billing";
// Taking frame times off a delay leaves rounding error: 1.0 less ten steps of 0.1 ends near
// 1.4e-16, not 0, which would cost one more frame without this slack.
constexpr double kTimeSlack = 1e-9;
} // namespace

SimBilling::SimBilling(MainLoopQueue& queue, const ServiceConfig& config)
    : queue_(queue), listings_(config.storeListings), initDelaySec_(config.billingInitDelaySec) {}

void SimBilling::Initialize(std::shared_ptr<platform::StoreListener> listener,
                            const platform::ConfigurationBuilder& products) {
    if (state_ != State::Idle) {
        platform::LogInfo(kTag, state_ == State::Initialized ? "already initialized; Initialize ignored"
                                                             : "initialization under way; Initialize ignored");
        return;
    }
    if (!listener) {
        platform::LogWarning(kTag, "Initialize without a listener; ignored");
        return;
    }
    listener_ = std::move(listener);
    configured_ = products.products();
    state_ = State::Initializing;
    // Pump counts this copy down but tests the sign of initDelaySec_ itself, so SetInitDelaySec
    // during initialization can hold or release the countdown, not change its length.
    initLeftSec_ = initDelaySec_;
    platform::LogDebug(kTag, "initializing with " + std::to_string(configured_.size()) + " products");
}

bool SimBilling::InitNow() {
    if (state_ != State::Initializing) return false;
    Succeed();
    return true;
}

bool SimBilling::FailInit(platform::InitializationFailureReason reason) {
    if (state_ != State::Initializing) return false;
    state_ = State::Idle; // a later Initialize may try again
    // The closure holds its own listener, so this failure still reaches the right one if
    // Initialize is called again first.
    queue_.Post([listener = listener_, reason] { listener->OnInitializeFailed(reason); });
    return true;
}

void SimBilling::Succeed() {
    products_.clear();
    bool isAnyAvailable = false;
    for (const platform::ProductDefinition& d : configured_) {
        platform::Product p;
        p.definition = d;
        // There is no break, so of two listings with the same id the later one wins.
        for (const StoreListing& l : listings_)
            if (l.id == d.id) {
                // rfind from position 0 matches only a leading sign: "$4.99" gives "USD", while
                // "4.99 $" gives an empty currency.
                p.metadata = {l.price, l.title, "", l.price.rfind("$", 0) == 0 ? "USD" : ""};
                p.availableToPurchase = true;
            }
        isAnyAvailable = isAnyAvailable || p.availableToPurchase;
        products_.push_back(p);
    }
    if (!isAnyAvailable) {
        state_ = State::Idle;
        platform::LogInfo(kTag, "no configured product is in the store listing");
        queue_.Post([listener = listener_] {
            listener->OnInitializeFailed(platform::InitializationFailureReason::NoProductsAvailable);
        });
        return;
    }
    // The state changes before the listener hears of it, so a purchase begun between the two is
    // accepted.
    state_ = State::Initialized;
    queue_.Post([this] { listener_->OnInitialized(*this, *this); });
}

// The pointer leads into products_, which Succeed clears and refills; it is null for an unknown
// id.
const platform::Product* SimBilling::FindProduct(std::string_view productId) const {
    for (const platform::Product& p : products_)
        if (p.definition.id == productId) return &p;
    return nullptr;
}

void SimBilling::Refuse(const std::string& productId, PurchaseFailureReason reason, const std::string& why) {
    platform::LogInfo(kTag, "purchase of '" + productId + "' failed (" + platform::ToString(reason) + "): " + why);
    if (!listener_) return;
    const platform::Product* known = FindProduct(productId);
    // An unknown id still gets a product to report, built from the id and marked unavailable. The
    // closure takes a copy, not the pointer into products_.
    platform::Product product = known ? *known : platform::Product{{productId, productId}, {}, false};
    queue_.Post([listener = listener_, product, reason] { listener->OnPurchaseFailed(product, reason); });
}

void SimBilling::InitiatePurchase(std::string_view id) {
    std::string productId(id);
    if (state_ != State::Initialized) {
        Refuse(productId, PurchaseFailureReason::PurchasingUnavailable, "billing is not initialized");
        return;
    }
    if (waiting_) {
        Refuse(productId, PurchaseFailureReason::ExistingPurchasePending, "'" + *waiting_ + "' is still waiting");
        return;
    }
    const platform::Product* product = FindProduct(productId);
    if (!product) {
        Refuse(productId, PurchaseFailureReason::ProductUnavailable, "no such product was configured");
        return;
    }
    if (!product->availableToPurchase) {
        Refuse(productId, PurchaseFailureReason::ProductUnavailable, "the store does not offer it");
        return;
    }
    // Must be set before KeepDialog, which does nothing while no purchase waits. If no scene is
    // active yet, a later Pump shows the dialog.
    waiting_ = productId;
    platform::LogDebug(kTag, "purchase of '" + productId + "' waits for the player");
    KeepDialog();
}

bool SimBilling::ConfirmPurchase() {
    if (!waiting_) return false;
    std::string id = *waiting_;
    // Cleared now, not at delivery, so a second call returns false and a new purchase can begin at
    // once.
    waiting_.reset();
    CloseDialog();
    queue_.Post([this, id] {
        const platform::Product* product = FindProduct(id);
        if (!product) return;
        platform::PurchaseProcessingResult result = listener_->ProcessPurchase({*product});
        delivered_.push_back({id, result});
        platform::LogDebug(kTag, "purchase of '" + id + "' delivered; the game says " +
                                     (result == platform::PurchaseProcessingResult::Complete ? "complete" : "pending"));
    });
    return true;
}

bool SimBilling::CancelPurchase() {
    if (!waiting_) return false;
    std::string id = *waiting_;
    waiting_.reset();
    CloseDialog();
    Refuse(id, PurchaseFailureReason::UserCancelled, "the player cancelled");
    return true;
}

void SimBilling::Pump(double realDeltaSec) {
    if (state_ == State::Initializing && initDelaySec_ >= 0) {
        initLeftSec_ -= realDeltaSec;
        if (initLeftSec_ <= kTimeSlack) Succeed();
    }
    KeepDialog();
}

void SimBilling::KeepDialog() {
    // A null dialog or one in another scene counts as not shown, so calling this on each Pump
    // builds one only when needed.
    if (!waiting_ || IsInCurrentScene(dialog_.Get())) return;
    GameObject* root = CreateOverlayCanvas("SimPurchaseDialog", kDialogSortingOrder);
    if (!root) return;
    auto* overlay = root->GetComponent<SimOverlay>();
    // The overlay holds alive_ weakly, so a dialog that outlives this store has buttons that do
    // nothing.
    overlay->AddAction("Buy", alive_, [this] { ConfirmPurchase(); });
    overlay->AddAction("Cancel", alive_, [this] { CancelPurchase(); });
    overlay->backAction = "Cancel";
    const platform::Product* product = FindProduct(*waiting_);
    std::string title =
        product && !product->metadata.localizedTitle.empty() ? product->metadata.localizedTitle : *waiting_;
    std::string price = product ? product->metadata.localizedPriceString : "";
    AddPanel(root, "SimPurchaseShade", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::Rgb(0, 0, 0, 150), true);
    GameObject* box = AddPanel(root, "SimPurchaseBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 380},
                               Color::Rgb(250, 250, 252), true);
    Color ink = Color::Rgb(32, 33, 36);
    AddLabel(box, "SimPurchaseHeading", "Confirm your purchase", 34, {0, 130}, {600, 60}, ink);
    AddLabel(box, "SimPurchaseProduct", title, 40, {0, 50}, {600, 60}, ink);
    AddLabel(box, "SimPurchasePrice", price, 40, {0, -20}, {600, 60}, Color::Rgb(1, 135, 95));
    AddOverlayButton(box, "SimPurchaseCancelButton", "Cancel", "Cancel", {-150, -125}, {240, 80},
                     Color::Rgb(120, 124, 134));
    AddOverlayButton(box, "SimPurchaseBuyButton", "Buy", "Buy", {150, -125}, {240, 80}, Color::Rgb(1, 135, 95));
    dialog_ = root;
}

void SimBilling::CloseDialog() {
    // Destroy is called only while a runtime exists; the reference is dropped either way, so
    // KeepDialog can build the next dialog.
    if (GameObject* o = dialog_.Get(); o && engine::Runtime::TryCurrent()) platform::Destroy(o);
    dialog_ = nullptr;
}

} // namespace sim
