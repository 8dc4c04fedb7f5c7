#pragma once

#include "core/timed_hazard.h"
#include "platform/component.h"
#include "platform/drawing.h"

#include <vector>

namespace hazards {

/// Counts down five seconds on its own picture, then fires one bullet to each side from its spawn
/// points, each with a short muzzle flash (the spawn point's first child).
class TurretScript final : public platform::Component, public core::TimedHazard {
    DORVEL_COMPONENT(TurretScript)
public:
    /// Entry 0 right after a shot; entries 4, 3, 2, 1 count down.
    std::vector<const platform::Sprite*> turretImages;
    platform::Ref<platform::GameObject> rightSpawnPoint;
    platform::Ref<platform::GameObject> leftSpawnPoint;
    /// The bullet template (outside the level, so copies keep pointing at it).
    platform::Ref<platform::GameObject> bulletObject;
    /// False from the turret-off boost: counts and fires no more.
    bool isTimeTurret = true;

    bool IsTimerRunning() const override { return isTimeTurret; }
    void StopTimer() override { isTimeTurret = false; }

    float timerSec() const { return timer; }
    platform::GameObject* lastRightBullet() const { return spawnedRightBullet.Get(); }
    platform::GameObject* lastLeftBullet() const { return spawnedLeftBullet.Get(); }

    void fields(platform::Fields& f) override;

protected:
    void Start() override { isTimeTurret = true; }
    void Update() override;

private:
    void GetTurretImages();
    void TurretCountdown();
    platform::GameObject* Fire(platform::GameObject& spawnPoint, bool isMovingLeft);
    platform::Task RightParticalTimer(platform::Ref<platform::GameObject> spawnPoint);
    platform::Task LeftParticalTimer(platform::Ref<platform::GameObject> spawnPoint);

    platform::Ref<platform::GameObject> spawnedRightBullet;
    platform::Ref<platform::GameObject> spawnedLeftBullet;
    float timer = 0;
};

} // namespace hazards
