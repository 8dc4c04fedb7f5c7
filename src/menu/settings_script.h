#pragma once

#include "platform/component.h"
#include "platform/ui.h"

#include <string>

namespace menu {

class MainSceneTextManager;

/// The settings screen: music, sound and vibration toggles, the language, the completion and the
/// profile id, the privacy document and the certificate.
class SettingsScript final : public platform::Component {
    DORVEL_COMPONENT(SettingsScript)
public:
    platform::Ref<platform::GameObject> soundOffImage;
    platform::Ref<platform::GameObject> musicOffImage;
    platform::Ref<platform::GameObject> vibrationOffImage;
    platform::Ref<platform::Text> settingsText;
    platform::Ref<platform::Text> languageText;
    platform::Ref<platform::Text> licenceButtonText;
    platform::Ref<platform::Text> restoreButtonText;
    platform::Ref<platform::Text> turkishButtonText;
    platform::Ref<platform::Text> englishButtonText;
    platform::Ref<platform::Text> completionText;
    platform::Ref<platform::Text> percentText;
    platform::Ref<platform::Text> profileText;
    platform::Ref<platform::Text> profileIdText;
    platform::Ref<platform::Button> turkishButton;
    platform::Ref<platform::Button> englishButton;
    platform::Ref<platform::Button> restoreButton;
    platform::Ref<platform::Button> gameCompleteButton;
    platform::Ref<MainSceneTextManager> textManage;
    int LevelCount = 0;
    /// The privacy-policy document; a deployment setting given by the scene.
    std::string privacyUrl;

    /// The values the music toggle hands to the settings service (stored halved).
    static constexpr float kMusicOn = 0.25f;
    /// The number of levels of the game, for the completion percentage (set by the scene).
    int allLevels = 0;

    void SoundsEffectButton();
    void MusicButton();
    void VibrationButton();
    void TurkishButton();
    void EnglishButton();
    void PrivacyButton();
    void EndGameButton();
    void BackButton();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;

private:
    void RefreshCaptions();
    void RefreshMarks();
    void SetLanguage(const char* language);
};

} // namespace menu
