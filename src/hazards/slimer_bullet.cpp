/*
 * Takes a shot from its first contact to its removal, choosing the reaction by the tag of what it
 * meets. A burst has two stages: DeathSlimer at once, SetSlime a second later. A SlimerBoxPre area
 * instead starts two waits side by side, one setting isslimer so that Update begins to fade the
 * shot, the other destroying it.
 */
#include "hazards/slimer_bullet.h"

#include "core/death_sequence.h"
#include "platform/drawing.h"
#include "platform/scene.h"

namespace hazards {

namespace {
constexpr float kSinkAfterSec = 1;
constexpr float kRemoveAfterPreSec = 4;
constexpr float kFadeAfterPreSec = 2;
constexpr float kRemoveAfterFrameSec = 2.3f;
constexpr float kSinkGravity = 0.1f;
constexpr float kBurstRadius = 0.03f;
// Per frame, not per second: the fade is as long as 34 frames.
constexpr float kFadeStep = 0.03f;

bool BurstsOn(const platform::GameObject& o) {
    return o.CompareTag("SlimerBox") || o.CompareTag("Frame") || o.CompareTag("FallingBox");
}
} // namespace

void SlimerBullet::Start() {
    isslimer = false;
    decreaseSlimer = 1;
}

void SlimerBullet::Update() {
    if (!isslimer) return;
    decreaseSlimer -= kFadeStep;
    SetOpacity(&gameObject(), decreaseSlimer);
    SetOpacity(Slime.Get(), decreaseSlimer);
}

void SlimerBullet::SetOpacity(platform::GameObject* o, float alpha) {
    if (!o) return;
    // Replaces the whole colour, so a tint set on the sprite turns white as well.
    if (auto* r = o->GetComponent<platform::SpriteRenderer>()) r->color = {1, 1, 1, alpha};
}

void SlimerBullet::OnTriggerEnter2D(platform::Collider2D& other) {
    platform::GameObject& o = other.gameObject();
    if (BurstsOn(o)) {
        DeathSlimer();
        Invoke("SetSlime", kSinkAfterSec);
    }
    if (o.CompareTag("SlimerBoxPre")) {
        // Both waits start together: fading begins at 2 s and removal comes at 4 s. That leaves 2
        // s for the 34 fading frames, enough from 17 frames per second upwards.
        StartCoroutine(StartLoading());
        StartCoroutine(StartBlur());
    }
}

void SlimerBullet::OnCollisionEnter2D(const platform::Collision2D& collision) {
    platform::GameObject* other = collision.gameObject.Get();
    if (!other) return;
    if (other->CompareTag("Player")) {
        Death();
        if (auto* body = GetComponent<platform::Rigidbody2D>()) body->gravityScale = kSinkGravity;
        // The shot is made invisible rather than destroyed; the death coroutine just started
        // belongs to this component.
        SetOpacity(&gameObject(), 0);
    }
    if (other->CompareTag("Frame")) {
        // A solid frame also schedules removal, which the trigger path does not. SetSlime runs at
        // 1 s and the object goes at 2.3 s, so it sinks for about 1.3 s.
        StartCoroutine(StartLoadingFrameAndBreakbox());
        DeathSlimer();
        Invoke("SetSlime", kSinkAfterSec);
    }
}

void SlimerBullet::DeathSlimer() {
    // Squeezes the shot to 0.3 of its width and shrinks its collider to match the flattened look.
    ChangeScale = {0.3f, 1, 1};
    gameObject().SetLocalScale(ChangeScale);
    if (auto* circle = GetComponent<platform::CircleCollider2D>()) circle->radius = kBurstRadius;
    if (auto* splash = Slime.Get()) splash->SetActive(true);
    if (auto* body = GetComponent<platform::Rigidbody2D>()) body->SetConstraints(platform::FreezeRotation);
}

void SlimerBullet::SetSlime() {
    if (auto* body = GetComponent<platform::Rigidbody2D>()) body->gravityScale = kSinkGravity;
    // With the circle off the shot no longer rests on what it burst against, and the low gravity
    // lets it sink slowly.
    if (auto* circle = GetComponent<platform::CircleCollider2D>()) circle->enabled = false;
}

platform::Task SlimerBullet::StartLoading() {
    co_await platform::WaitRealtime{kRemoveAfterPreSec};
    platform::Destroy(&gameObject());
}

platform::Task SlimerBullet::StartBlur() {
    co_await platform::WaitRealtime{kFadeAfterPreSec};
    isslimer = true;
}

platform::Task SlimerBullet::StartLoadingFrameAndBreakbox() {
    co_await platform::WaitRealtime{kRemoveAfterFrameSec};
    platform::Destroy(&gameObject());
}

void SlimerBullet::Death() {
    core::VibrateOnDeath();
    StartCoroutine(ParticalTimer());
}

// Looks the character up instead of taking it from the collision, so Death needs no argument.
platform::Task SlimerBullet::ParticalTimer() { return core::ParticalTimer(core::FindPlayerObject(), {}); }

void SlimerBullet::fields(platform::Fields& f) {
    f.Field("Slime", Slime);
    f.Field("ChangeScale", ChangeScale);
    f.Field("decreaseSlimer", decreaseSlimer);
    f.Field("isslimer", isslimer);
    // Invoke refers to this operation by its string, so the spelling here and in both Invoke calls
    // must stay the same.
    f.Operation("SetSlime", this, &SlimerBullet::SetSlime);
}

} // namespace hazards
