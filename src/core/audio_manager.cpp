/*
 * Plays one-shot effects through one shared source and sets the volume of the two world sources,
 * both steered by the "Sounds" preference. Effects read the preference on every call, but the
 * world volumes follow it when GetSoundBackground runs, so code that changes the preference has to
 * call that again.
 */
#include "core/audio_manager.h"

#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace core {

void AudioManager::PlayCoinSource(const platform::AudioClip* clip, float volume) {
    platform::AudioSource* s = source.Get();
    // The pitch changes even with sound off: the bounce sound varies, every other effect plays at 1.
    const platform::AudioClip* bounce = jumpUp.empty() ? nullptr : jumpUp.front();
    if (s) {
        // Clips are matched by name, not by pointer, and only against the first jumpUp entry; a
        // later entry with another name plays at pitch 1.
        if (clip && bounce && clip->name == bounce->name)
            s->pitch = platform::GetRandom().Range(0.9f, 1.1f);
        else
            s->pitch = 1;
    }
    if (platform::GetPrefs().GetInt(keys::Sounds) == 0) return;
    if (s && clip) s->PlayOneShot(clip, volume);
}

void AudioManager::GetSoundBackground() {
    float volume = platform::GetPrefs().GetInt(keys::Sounds) != 0 ? 1.f : 0.f;
    if (auto* w1 = sourceWorld1.Get()) w1->volume = volume;
    if (auto* w2 = sourceWorld2.Get()) w2->volume = volume;
}

void AudioManager::fields(platform::Fields& f) {
    f.Field("coinCollects", coinCollects);
    f.Field("breakableBox", breakableBox);
    f.Field("boost", boost);
    f.Field("jumpUp", jumpUp);
    f.Field("jumpDown", jumpDown);
    f.Field("gameOver", gameOver);
    f.Field("button", button);
    f.Field("key", key);
    f.Field("levelUpPopup", levelUpPopup);
    f.Field("impact", impact);
    f.Field("source", source);
    f.Field("sourceWorld1", sourceWorld1);
    f.Field("sourceWorld2", sourceWorld2);
    f.Operation("GetSoundBackground", this, &AudioManager::GetSoundBackground);
}

} // namespace core
