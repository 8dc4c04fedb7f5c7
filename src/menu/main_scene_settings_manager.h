#pragma once

#include "platform/component.h"

#include <string>

namespace menu {

/// The menu's settings service: music, sound effects, vibration and language, kept in the preference
/// store. It loads them when created, before the sound service applies them (its place on
/// "Managers" comes first, so on a fresh install its music default 0.5 is the one stored).
class MainSceneSettingsManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneSettingsManager)
public:
    float musicVolume = 0; ///< last music value; 0 = music off
    int soundVolume = 0;   ///< 1 = sound effects on
    int vibration = 0;     ///< 1 = vibration on
    std::string languageValue;

    static constexpr float kFirstMusicVolume = 0.5f;

    void ChangeSoundsVolume(int value);
    /// Stores half of `value` under "Music" (the settings screen passes 0.25 or 0).
    void ChangeMusicVolume(float value);
    void ChangeVibrationValue(int value);
    void ChangeLanguage(const std::string& language);

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
};

} // namespace menu
