#pragma once

#include "platform/component.h"
#include "platform/drawing.h"
#include "platform/geometry.h"

namespace hazards {

/// A beam from the fire point along one of four directions. A gate ray from the laser's own position,
/// as long as `layer` says, decides whether the beam meets anything close enough; only then a second
/// ray from the fire point finds the beam's end, and the character there dies. Timed lasers are
/// switched by their animation (`TimeLaser`, `RsetTimeLaser`).
class laser final : public platform::Component {
    DORVEL_COMPONENT(laser)
public:
    /// Scale of the beam's far end when the gate ray meets nothing.
    float defDistanceRay = 100;
    platform::Ref<platform::GameObject> laserFirePoint;
    platform::Ref<platform::LineRenderer> mLineDrawer;
    platform::Ref<platform::GameObject> mTransform;
    /// Read as a number, the gate ray's length in world units (the kill reach); it selects no layers.
    int layer = 0;
    bool isDown = false;
    bool isRight = false;
    bool isLeft = false;
    bool isContiounus = false;

    void Death();
    bool isOn() const { return isContiounus || istimeLaser; }
    bool hasKilled() const { return isdeath; }

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShootLaser();
    void Draw2DRay(platform::Vector2 startPos, platform::Vector2 endPos);
    void TimeLaser() { istimeLaser = true; }
    void RsetTimeLaser() { istimeLaser = false; }
    platform::Task ParticalTimer();

    bool istimeLaser = false;
    bool isdeath = false;
};

} // namespace hazards
