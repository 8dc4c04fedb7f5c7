#pragma once

#include "platform/component.h"

namespace core {

/// A coin: taken by the character's body collider; the last coin of the level wins it.
class CoinScript final : public platform::Component {
    DORVEL_COMPONENT(CoinScript)
public:
    /// False while a frame or a falling box covers the coin; the pickup does not read it.
    bool canTakeCoin = true;

    void fields(platform::Fields& f) override;

protected:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    void Win();
    platform::Task RemoveAfterPickup();
};

} // namespace core
