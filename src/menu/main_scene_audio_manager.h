#pragma once

#include "platform/component.h"
#include "platform/sound.h"

namespace menu {

/// The menu's sound service: applies the stored settings to the music loop and plays the buttons'
/// clicks. It is the only way menu buttons make a sound.
class MainSceneAudioManager final : public platform::Component {
    DORVEL_COMPONENT(MainSceneAudioManager)
public:
    platform::Ref<platform::AudioSource> backgroundMusic;
    const platform::AudioClip* button = nullptr;
    platform::Ref<platform::AudioSource> source;
    int vibration = 0;
    float musicVolume = 0;
    int soundVolume = 0;

    static constexpr float kFirstMusicVolume = 0.25f;

    /// Plays `clip` once at a volume scale of the stored "Sounds" (0 silent, 1 full).
    void PlayCoinSource(const platform::AudioClip* clip);
    void SetMusicVolume();
    void SetSoundsVolume();
    /// Stores `value` unscaled, unlike the settings service.
    void ChangeMusicVolume(float value);
    void ChangeSoundsVolume(int value);
    void ChangeVibrationValue(int value);

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override;
};

/// The click of a menu button, through the registry's sound service; nothing when there is none.
void PlayButtonClick();

} // namespace menu
