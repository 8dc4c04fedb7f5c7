/*
 * Keeps the player's settings in memory and in the preference store side by side. Awake() fills
 * the fields from the store; each setter then updates its field, writes the preference and, except
 * for the language, has the audio service apply the change. Without an audio service the new value
 * is still kept and stored.
 */
#include "menu/main_scene_settings_manager.h"

#include "core/state/pref_defaults.h"
#include "core/state/pref_keys.h"
#include "menu/language_rule.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "platform/prefs.h"

namespace menu {

void MainSceneSettingsManager::Awake() {
    musicVolume = core::GetFloatOrInit(core::keys::Music, kFirstMusicVolume);
    soundVolume = core::GetIntOrInit(core::keys::Sounds, 1);
    vibration = core::GetIntOrInit(core::keys::Vibration, 1);
    languageValue = core::GetStringOrInit(core::keys::Language, LanguageFromSystem());
}

void MainSceneSettingsManager::ChangeSoundsVolume(int value) {
    soundVolume = value;
    platform::GetPrefs().SetInt(core::keys::Sounds, value);
    // SetSoundsVolume() is given no value, so the field and the preference are both updated before
    // it runs.
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->SetSoundsVolume();
}

void MainSceneSettingsManager::ChangeMusicVolume(float value) {
    musicVolume = value;
    // Only the stored value is halved: 0.25 stays 0.25 in the field, but the next Awake() loads
    // 0.125. Zero stays exactly zero, so music switched off is still off after a reload.
    platform::GetPrefs().SetFloat(core::keys::Music, value * 0.5f);
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->SetMusicVolume();
}

void MainSceneSettingsManager::ChangeVibrationValue(int value) {
    vibration = value;
    platform::GetPrefs().SetInt(core::keys::Vibration, value);
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->ChangeVibrationValue(vibration);
}

void MainSceneSettingsManager::ChangeLanguage(const std::string& language) {
    languageValue = language;
    platform::GetPrefs().SetString(core::keys::Language, language);
}

void MainSceneSettingsManager::fields(platform::Fields& f) {
    f.Field("musicVolume", musicVolume);
    f.Field("soundVolume", soundVolume);
    f.Field("vibration", vibration);
    f.Field("languageValue", languageValue);
    f.Operation("ChangeSoundsVolume", this, &MainSceneSettingsManager::ChangeSoundsVolume);
    f.Operation("ChangeVibrationValue", this, &MainSceneSettingsManager::ChangeVibrationValue);
}

} // namespace menu
