/*
 * Drives the settings screen. Each time it is enabled it looks up the text service, then rebuilds
 * captions, off marks, completion and language buttons from the services and preferences. A toggle
 * button plays the click, passes the opposite value to the settings service and redraws the marks
 * from what the service then holds, so the screen keeps no copy of its own. The navigation buttons
 * switch panels that belong to the UI service.
 */
#include "menu/settings_script.h"

#include "core/state/pref_keys.h"
#include "menu/language_rule.h"
#include "menu/main_scene_audio_manager.h"
#include "menu/main_scene_manager.h"
#include "menu/main_scene_settings_manager.h"
#include "menu/main_scene_text_manager.h"
#include "menu/main_scene_ui_manager.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace menu {
namespace {

void SetLabel(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

} // namespace

void SettingsScript::OnEnable() {
    // The restore button is disabled and hidden on every enable, though its caption is still
    // translated below.
    if (restoreButton) {
        restoreButton->interactable = false;
        restoreButton->gameObject().SetActive(false);
    }
    // Cleared first so that a missing "Managers" object leaves the reference null instead of
    // pointing at an earlier service. RefreshCaptions() depends on this lookup and therefore comes
    // after it.
    textManage = nullptr;
    if (platform::GameObject* managers = platform::FindObject("Managers"))
        textManage = managers->GetComponent<MainSceneTextManager>();
    RefreshCaptions();
    RefreshMarks();

    platform::Prefs& prefs = platform::GetPrefs();
    // Only the existence of the key is tested. Without it the button is both inactive and hidden.
    const bool complete = prefs.HasKey(core::keys::World2Complete);
    if (gameCompleteButton) {
        gameCompleteButton->interactable = complete;
        gameCompleteButton->gameObject().SetActive(complete);
    }
    LevelCount = prefs.GetInt(core::keys::LevelCount);
    // Multiplying before the integer division keeps the fraction: 7 of 40 levels gives 700 / 40 =
    // 17, while 7 / 40 first would give 0. The result is rounded down, and a level total of zero
    // shows 0 instead of dividing by zero.
    SetLabel(percentText, std::to_string(allLevels > 0 ? LevelCount * 100 / allLevels : 0));
    SetLabel(profileIdText, prefs.GetString(core::keys::AnalyticsID));

    // The button of the current language is disabled, leaving only the other one to press.
    const bool tr = IsTurkish();
    SetInteractable(turkishButton, !tr);
    SetInteractable(englishButton, tr);
}

// Copies the strings as they are now, so it has to follow GetStartSettings() whenever the language
// changes. Without a text service the labels keep their old text.
void SettingsScript::RefreshCaptions() {
    MainSceneTextManager* t = textManage.Get();
    if (!t) return;
    SetLabel(settingsText, t->settingsText);
    SetLabel(languageText, t->languageText);
    SetLabel(licenceButtonText, t->licenceButtonText);
    SetLabel(restoreButtonText, t->restoreButtonText);
    SetLabel(turkishButtonText, t->turkishButtonText);
    SetLabel(englishButtonText, t->englishButtonText);
    SetLabel(completionText, t->completionText);
    SetLabel(profileText, t->profileText);
}

void SettingsScript::RefreshMarks() {
    MainSceneSettingsManager* s = MainSceneManager::Settings();
    if (!s) return;
    // Sound and vibration count as on only at exactly 1, whereas any music value other than zero
    // counts as on. The toggles below use the same tests, so mark and action agree.
    SetPanel(soundOffImage, s->soundVolume != 1);
    SetPanel(musicOffImage, s->musicVolume == 0);
    SetPanel(vibrationOffImage, s->vibration != 1);
}

void SettingsScript::SoundsEffectButton() {
    PlayButtonClick();
    // Any value other than 1 becomes 1, and 1 becomes 0. Without the service nothing changes and
    // RefreshMarks() leaves the marks alone.
    if (MainSceneSettingsManager* s = MainSceneManager::Settings()) s->ChangeSoundsVolume(s->soundVolume != 1 ? 1 : 0);
    RefreshMarks();
}

void SettingsScript::MusicButton() {
    PlayButtonClick();
    // Music at 0 goes to 0.25, and any other level goes to 0; a first-install level of 0.5
    // therefore comes back as 0.25 after two presses.
    if (MainSceneSettingsManager* s = MainSceneManager::Settings())
        s->ChangeMusicVolume(s->musicVolume == 0 ? kMusicOn : 0);
    RefreshMarks();
}

void SettingsScript::VibrationButton() {
    PlayButtonClick();
    if (MainSceneSettingsManager* s = MainSceneManager::Settings()) s->ChangeVibrationValue(s->vibration != 1 ? 1 : 0);
    RefreshMarks();
}

// The order matters: the choice is stored, the language rule is asked again for the buttons, the
// text service rebuilds its strings and labels, and only then are the captions copied. Copying
// earlier would show the previous language.
void SettingsScript::SetLanguage(const char* language) {
    PlayButtonClick();
    platform::GetPrefs().SetString(core::keys::Language, language);
    const bool tr = IsTurkish();
    SetInteractable(turkishButton, !tr);
    SetInteractable(englishButton, tr);
    if (textManage) textManage->GetStartSettings();
    RefreshCaptions();
}

void SettingsScript::TurkishButton() { SetLanguage("Turkish"); }
void SettingsScript::EnglishButton() { SetLanguage("English"); }

void SettingsScript::PrivacyButton() {
    PlayButtonClick();
    // An empty link is logged and nothing is opened; the click has already been played by then.
    if (privacyUrl.empty()) {
        platform::LogWarning("menu", "no privacy-policy link configured");
        return;
    }
    platform::GetApp().OpenURL(privacyUrl);
}

void SettingsScript::EndGameButton() {
    PlayButtonClick();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        // Opens the certificate panel directly and leaves the stored certificate stage untouched.
        SetPanel(ui->endGame, true);
        SetPanel(ui->settingsMenu, false);
    }
}

void SettingsScript::BackButton() {
    PlayButtonClick();
    if (MainSceneUIManager* ui = MainSceneManager::UI()) {
        SetPanel(ui->settingsMenu, false);
        SetPanel(ui->mainMenu, true);
    }
}

// Buttons reach their handlers through the operation names at the end of this list, so renaming
// one also means updating whatever refers to it by name.
void SettingsScript::fields(platform::Fields& f) {
    f.Field("soundOffImage", soundOffImage);
    f.Field("musicOffImage", musicOffImage);
    f.Field("vibrationOffImage", vibrationOffImage);
    f.Field("settingsText", settingsText);
    f.Field("languageText", languageText);
    f.Field("licenceButtonText", licenceButtonText);
    f.Field("restoreButtonText", restoreButtonText);
    f.Field("turkishButtonText", turkishButtonText);
    f.Field("englishButtonText", englishButtonText);
    f.Field("completionText", completionText);
    f.Field("percentText", percentText);
    f.Field("profileText", profileText);
    f.Field("profileIdText", profileIdText);
    f.Field("turkishButton", turkishButton);
    f.Field("englishButton", englishButton);
    f.Field("restoreButton", restoreButton);
    f.Field("gameCompleteButton", gameCompleteButton);
    f.Field("textManage", textManage);
    f.Field("LevelCount", LevelCount);
    f.Field("privacyUrl", privacyUrl);
    f.Operation("SoundsEffectButton", this, &SettingsScript::SoundsEffectButton);
    f.Operation("MusicButton", this, &SettingsScript::MusicButton);
    f.Operation("VibrationButton", this, &SettingsScript::VibrationButton);
    f.Operation("TurkishButton", this, &SettingsScript::TurkishButton);
    f.Operation("EnglishButton", this, &SettingsScript::EnglishButton);
    f.Operation("PrivacyButton", this, &SettingsScript::PrivacyButton);
    f.Operation("EndGameButton", this, &SettingsScript::EndGameButton);
    f.Operation("BackButton", this, &SettingsScript::BackButton);
}

} // namespace menu
