/*
 * Polls the touches every frame and uses isActive to tell a new touch from a continuing one, so
 * the effect is started once per touch and then only moved. A frame without touches stops it and
 * arms the next start.
 */
#include "core/finger_particle.h"

#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/particles.h"

namespace core {

void FingerParticle::Update() {
    platform::GameObject* effect = fingerParticle.Get();
    platform::ParticleSystem* ps = effect ? effect->GetComponent<platform::ParticleSystem>() : nullptr;
    const platform::Input& input = platform::GetInput();
    if (input.touchCount() == 0) {
        if (ps) ps->Stop();
        isActive = false;
        return;
    }
    if (!isActive) {
        if (ps) ps->Play();
        isActive = true;
    }
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return;
    platform::Vector2 p = input.GetTouch(0).position;
    platform::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
    // The converted z is dropped, which keeps the effect on the plane z = 0 wherever the camera
    // stands.
    fingerPos = {world.x, world.y, 0};
    if (effect) effect->SetPosition(fingerPos);
}

void FingerParticle::fields(platform::Fields& f) {
    f.Field("fingerParticle", fingerParticle);
    f.Field("fingerPos", fingerPos);
    f.Field("isActive", isActive);
}

} // namespace core
