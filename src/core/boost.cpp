/*
 * BoostPlayer raises a flag in the animator, and Update counts boostEndTime down while that flag
 * is up, then clears it and refills the countdown. Without an animator the sound still plays, but
 * nothing is counted.
 */
#include "core/boost.h"

#include "core/audio_manager.h"
#include "core/managers.h"
#include "core/state/pref_keys.h"
#include "platform/animator.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace core {

namespace {
constexpr const char* kTouchedFlag = "IsPlayerTouched";
constexpr float kBoostVolume = 0.5f;
} // namespace

void Boost::Awake() {
    if (!animator) animator = GetComponent<platform::Animator>();
    boostEndTime = boostStartTime;
}

void Boost::BoostPlayer() {
    // A second bounce within the pressed time sets the flag again but keeps the running countdown.
    if (auto* a = animator.Get()) a->SetBool(kTouchedFlag, true);
    // With sounds off the call is skipped altogether, so the pitch of the shared source is not
    // reset either.
    if (platform::GetPrefs().GetInt(keys::Sounds) != 0)
        if (AudioManager* audio = Managers::Audio()) audio->PlayCoinSource(audio->boost, kBoostVolume);
}

void Boost::Update() {
    platform::Animator* a = animator.Get();
    if (!a || !a->GetBool(kTouchedFlag)) return;
    boostEndTime -= platform::GetTime().deltaTime();
    // With 0.1 s and frames of 0.04 s the flag clears on the third frame, at -0.02; the overshoot
    // is dropped.
    if (boostEndTime <= 0) {
        a->SetBool(kTouchedFlag, false);
        boostEndTime = boostStartTime;
    }
}

void Boost::fields(platform::Fields& f) {
    f.Field("animator", animator);
    f.Field("boostStartTime", boostStartTime);
    f.Field("boostEndTime", boostEndTime);
    f.Operation("BoostPlayer", this, &Boost::BoostPlayer);
}

} // namespace core
