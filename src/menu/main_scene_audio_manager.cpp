/*
 * Keeps the menu's sound settings and its two audio sources in step with the preferences. Each
 * Change method updates the member and the stored value and, for music and sounds, then calls the
 * matching Set method, which reads the store and not the member. PlayButtonClick is the entry for
 * menu buttons and reaches the component through the scene's registry.
 */
#include "menu/main_scene_audio_manager.h"

#include "core/state/pref_defaults.h"
#include "core/state/pref_keys.h"
#include "menu/main_scene_manager.h"
#include "platform/prefs.h"

namespace menu {

void MainSceneAudioManager::OnEnable() {
    musicVolume = core::GetFloatOrInit(core::keys::Music, kFirstMusicVolume);
    soundVolume = core::GetIntOrInit(core::keys::Sounds, 1);
    vibration = core::GetIntOrInit(core::keys::Vibration, 1);
    // The volume is applied before the loop starts, so that the music does not begin at another
    // level.
    SetMusicVolume();
    // The loop runs for the whole menu visit; its volume (0 when off) decides whether it is heard.
    if (backgroundMusic && backgroundMusic->clip && !backgroundMusic->isPlaying()) backgroundMusic->Play();
}

void MainSceneAudioManager::PlayCoinSource(const platform::AudioClip* clip) {
    if (!source || !clip) return;
    // The setting is read at each play, so a change takes effect from the next click on.
    source->PlayOneShot(clip, static_cast<float>(platform::GetPrefs().GetInt(core::keys::Sounds)));
}

void MainSceneAudioManager::SetMusicVolume() {
    if (backgroundMusic) backgroundMusic->volume = platform::GetPrefs().GetFloat(core::keys::Music);
}

void MainSceneAudioManager::SetSoundsVolume() {
    if (source) source->volume = static_cast<float>(platform::GetPrefs().GetInt(core::keys::Sounds));
}

void MainSceneAudioManager::ChangeMusicVolume(float value) {
    musicVolume = value;
    // Storing comes first, because SetMusicVolume would otherwise apply the previous value.
    platform::GetPrefs().SetFloat(core::keys::Music, value);
    SetMusicVolume();
}

void MainSceneAudioManager::ChangeSoundsVolume(int value) {
    soundVolume = value;
    platform::GetPrefs().SetInt(core::keys::Sounds, value);
    SetSoundsVolume();
}

void MainSceneAudioManager::ChangeVibrationValue(int value) {
    vibration = value;
    // Neither audio source depends on vibration, so there is nothing to apply after storing it.
    platform::GetPrefs().SetInt(core::keys::Vibration, value);
}

void MainSceneAudioManager::fields(platform::Fields& f) {
    f.Field("backgroundMusic", backgroundMusic);
    f.Field("button", button);
    f.Field("source", source);
    f.Field("vibration", vibration);
    f.Field("musicVolume", musicVolume);
    f.Field("soundVolume", soundVolume);
    f.Operation("SetMusicVolume", this, &MainSceneAudioManager::SetMusicVolume);
    f.Operation("SetSoundsVolume", this, &MainSceneAudioManager::SetSoundsVolume);
    f.Operation("ChangeSoundsVolume", this, &MainSceneAudioManager::ChangeSoundsVolume);
    f.Operation("ChangeVibrationValue", this, &MainSceneAudioManager::ChangeVibrationValue);
}

void PlayButtonClick() {
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->PlayCoinSource(audio->button);
}

} // namespace menu
