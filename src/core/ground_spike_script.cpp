/*
 * Adds up frame time while isMovingUp is set and switches on up to three images as the timer
 * passes 1, 2 and 3 seconds. Nothing here sets the flag or takes the timer back, so both are
 * driven from outside. Bullets that hit are logged and burst.
 */
#include "core/ground_spike_script.h"

#include "core/spawn_manager.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"

#include <sstream>

namespace core {

void GroundSpikeScript::Update() {
    // With the flag down the timer keeps its value: stopped at 2.5, it still activates image 1
    // every frame.
    if (isMovingUp) timer += platform::GetTime().deltaTime();
    // Image i shows while the timer is strictly between i + 1 and i + 2 seconds; nothing is hidden here.
    for (int i = 0; i < 3 && i < static_cast<int>(filledImages.size()); ++i)
        if (timer > static_cast<float>(i + 1) && timer < static_cast<float>(i + 2))
            if (auto* img = filledImages[static_cast<size_t>(i)].Get()) img->SetActive(true);
}

void GroundSpikeScript::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    // The contact count is tested because contacts[0] is read below.
    if (!other || !other->CompareTag("Bullet") || collision.contactCount < 1) return;
    std::ostringstream line;
    line << "side value : " << collision.contacts[0].point.x;
    platform::LogInfo("spike", line.str());
    SpawnBulletImpact(collision);
}

void GroundSpikeScript::fields(platform::Fields& f) {
    f.Field("isMovingUp", isMovingUp);
    f.Field("timer", timer);
    f.Field("filledImages", filledImages);
}

} // namespace core
