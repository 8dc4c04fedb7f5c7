#pragma once

namespace core {

/// What the coin store asks of the purchase service of its scene. The service lives with the store;
/// the play scene's registry publishes it through `Managers::Iap()` without depending on it.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    virtual void BuyRemoveAds() = 0;
    virtual void BuyCoin50() = 0;
    virtual void BuyCoin100() = 0;
    virtual void BuyCoin250() = 0;
    virtual void BuyCoin500() = 0;
    virtual void BuyCoin750() = 0;
};

} // namespace core
