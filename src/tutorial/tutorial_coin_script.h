#pragma once

#include "platform/component.h"

namespace tutorial {

/// A practice coin: taken once by the character; the third one ends the practice.
class TutorialCoinScript final : public platform::Component {
    DORVEL_COMPONENT(TutorialCoinScript)
public:
    static constexpr int kCoinsToWin = 3;
    static constexpr float kRemoveAfterSec = 1;
    static constexpr int kVibrationMs = 100;

protected:
    void OnTriggerEnter2D(platform::Collider2D& other) override;

private:
    platform::Task RemoveLater();
};

} // namespace tutorial
