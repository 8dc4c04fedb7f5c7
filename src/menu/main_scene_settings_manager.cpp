#include "menu/main_scene_settings_manager.h"

#include "menu/language_rule.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "platform/prefs.h"

namespace menu {

void MainSceneSettingsManager::Awake() {
    platform::Prefs& prefs = platform::GetPrefs();
    if (prefs.HasKey("Music")) {
        musicVolume = prefs.GetFloat("Music");
    } else {
        musicVolume = kFirstMusicVolume;
        prefs.SetFloat("Music", kFirstMusicVolume);
    }
    if (prefs.HasKey("Sounds")) {
        soundVolume = prefs.GetInt("Sounds");
    } else {
        soundVolume = 1;
        prefs.SetInt("Sounds", 1);
    }
    if (prefs.HasKey("Vibration")) {
        vibration = prefs.GetInt("Vibration");
    } else {
        vibration = 1;
        prefs.SetInt("Vibration", 1);
    }
    if (prefs.HasKey("Language")) {
        languageValue = prefs.GetString("Language");
    } else {
        languageValue = LanguageFromSystem();
        prefs.SetString("Language", languageValue);
    }
}

void MainSceneSettingsManager::ChangeSoundsVolume(int value) {
    soundVolume = value;
    platform::GetPrefs().SetInt("Sounds", value);
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->SetSoundsVolume();
}

void MainSceneSettingsManager::ChangeMusicVolume(float value) {
    musicVolume = value;
    platform::GetPrefs().SetFloat("Music", value * 0.5f);
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->SetMusicVolume();
}

void MainSceneSettingsManager::ChangeVibrationValue(int value) {
    vibration = value;
    platform::GetPrefs().SetInt("Vibration", value);
    if (MainSceneAudioManager* audio = MainSceneManager::Audio()) audio->ChangeVibrationValue(vibration);
}

void MainSceneSettingsManager::ChangeLanguage(const std::string& language) {
    languageValue = language;
    platform::GetPrefs().SetString("Language", language);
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
