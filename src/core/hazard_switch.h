#pragma once

namespace core {

/// A hazard the boosts panel can stop in place: a turret (`TurretScript.isTimeTurret`) or the
/// moving part of a trap (`TrapSpikeScript.isTimeSpikeUp`). The hazard components implement it so
/// that the panel finds them through core without depending on the hazards subsystem.
class HazardSwitch {
public:
    virtual ~HazardSwitch() = default;

    /// The hazard still runs: its timing flag is true.
    virtual bool IsHazardOn() const = 0;
    /// Sets the timing flag false; the hazard stops (a trap's moving part then removes itself).
    virtual void SwitchHazardOff() = 0;
};

} // namespace core
