#pragma once

#include "core/timed_hazard.h"
#include "platform/component.h"
#include "platform/physics.h"

namespace hazards {

/// The moving part of a spike trap (the fifth child of its base): travels up and down between
/// stoppers, halts three seconds at each, and kills the character on contact, moving or halted.
class TrapSpikeScript final : public platform::Component, public core::TimedHazard {
    DORVEL_COMPONENT(TrapSpikeScript)
public:
    /// Moving; false while halted. A part the level sets false never moves.
    bool isThornATrap = true;
    bool isMovingUp = true;
    /// False from the trap-off boost: the part removes itself.
    bool isTimeSpikeUp = true;

    bool IsTimerRunning() const override { return isTimeSpikeUp; }
    void StopTimer() override { isTimeSpikeUp = false; }

    void fields(platform::Fields& f) override;

protected:
    void Start() override { isTimeSpikeUp = true; }
    void Update() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

private:
    platform::Task ThornTimer();
    platform::Task ParticalTimer(platform::Ref<platform::GameObject> player);
};

} // namespace hazards
