/*
 * Runs a repeating countdown that picks the turret's picture and fires when it runs out. Update
 * adds the frame time to timer, then GetTurretImages and TurretCountdown both read it, and the
 * latter sets it back to 0 after firing. Each side is handled on its own, so a turret with one
 * spawn point fires one way only. Clearing isTimeTurret freezes timer and picture as they are.
 */
#include "hazards/turret_script.h"

#include "hazards/bullet_script.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace hazards {

namespace {
constexpr float kFireEverySec = 5;
constexpr float kFlashSec = 1;
constexpr int kTurretPictures = 5;

platform::Task ShowFlash(platform::Ref<platform::GameObject> flash) {
    if (auto* f = flash.Get()) f->SetActive(true);
    co_await platform::WaitSeconds{kFlashSec};
    // The reference is resolved again because the flash object may have gone during the wait.
    if (auto* f = flash.Get()) f->SetActive(false);
}
} // namespace

void TurretScript::Update() {
    if (!isTimeTurret) return;
    timer += platform::GetTime().deltaTime();
    // The picture is chosen before the shot resets timer. At 5.02 no range matches, so the old
    // picture stays for that frame, and entry 0 appears on the next one.
    GetTurretImages();
    TurretCountdown();
}

void TurretScript::GetTurretImages() {
    // Strict bounds: a timer of exactly 1, 2, 3 or 4 keeps the picture shown.
    int entry = -1;
    if (timer < 1)
        entry = 0;
    else if (timer > 1 && timer < 2)
        entry = 4;
    else if (timer > 2 && timer < 3)
        entry = 3;
    else if (timer > 3 && timer < 4)
        entry = 2;
    else if (timer > 4 && timer < 5)
        entry = 1;
    // The highest entry used is 4, so a list of fewer than five pictures is not used at all.
    if (entry < 0 || static_cast<int>(turretImages.size()) < kTurretPictures) return;
    if (auto* r = GetComponent<platform::SpriteRenderer>()) r->sprite = turretImages[static_cast<size_t>(entry)];
}

void TurretScript::TurretCountdown() {
    // At exactly 5 the turret still waits; it fires on the first frame beyond that.
    if (timer <= kFireEverySec) return;
    if (platform::GameObject* right = rightSpawnPoint.Get()) {
        spawnedRightBullet = Fire(*right, false);
        StartCoroutine(RightParticalTimer(right->GetChild(0)));
    }
    if (platform::GameObject* left = leftSpawnPoint.Get()) {
        spawnedLeftBullet = Fire(*left, true);
        StartCoroutine(LeftParticalTimer(left->GetChild(0)));
    }
    // Starts from 0 rather than carrying the excess over: a shot at 5.02 drops the 0.02.
    timer = 0;
}

platform::GameObject* TurretScript::Fire(platform::GameObject& spawnPoint, bool isMovingLeft) {
    platform::GameObject* tmpl = bulletObject.Get();
    // Without a template the side's stored bullet becomes null, but its muzzle flash still plays.
    if (!tmpl) {
        platform::LogWarning("turret", "'" + gameObject().name + "' has no bullet template");
        return nullptr;
    }
    platform::GameObject* bullet = platform::Instantiate(*tmpl, spawnPoint.GetPosition(), 0);
    // The direction is set on the new copy, so the template shared by both sides stays unchanged.
    if (auto* script = bullet->GetComponent<BulletScript>()) script->isMovingLeft = isMovingLeft;
    return bullet;
}

platform::Task TurretScript::RightParticalTimer(platform::Ref<platform::GameObject> spawnPoint) {
    return ShowFlash(spawnPoint);
}

platform::Task TurretScript::LeftParticalTimer(platform::Ref<platform::GameObject> spawnPoint) {
    return ShowFlash(spawnPoint);
}

void TurretScript::fields(platform::Fields& f) {
    f.Field("turretImages", turretImages);
    f.Field("rightSpawnPoint", rightSpawnPoint);
    f.Field("leftSpawnPoint", leftSpawnPoint);
    f.Field("bulletObject", bulletObject);
    f.Field("spawnedRightBullet", spawnedRightBullet);
    f.Field("spawnedLeftBullet", spawnedLeftBullet);
    f.Field("isTimeTurret", isTimeTurret);
    f.Field("timer", timer);
}

} // namespace hazards
