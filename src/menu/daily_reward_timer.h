#pragma once

#include "platform/component.h"
#include "platform/sound.h"
#include "platform/ui.h"

namespace menu {

/// The start-up screen: decides whether a daily reward is due, writes the first-run language, shows
/// the maker's logo with the splash sound, then the splash panel with its loading bar, then "Menu".
class DailyRewardTimer final : public platform::Component {
    DORVEL_COMPONENT(DailyRewardTimer)
public:
    platform::Ref<platform::Image> loadingBarImageTr;
    platform::Ref<platform::Image> loadingBarImageEng;
    platform::Ref<platform::GameObject> loadingPanelTr;
    platform::Ref<platform::GameObject> loadingPanelEng;
    platform::Ref<platform::GameObject> companyLogoPanel;
    platform::Ref<platform::GameObject> splashPanel;
    platform::Ref<platform::AudioSource> splashAudioSource;
    const platform::AudioClip* splashAudioClip = nullptr;
    float barTimer = 0;

    // The start-up timeline: sound at 0.35 s, splash panel at 1.85 s, "Menu" at 3.85 s.
    static constexpr float kSoundDelaySec = 0.35f;
    static constexpr float kLogoSec = 1.5f;
    static constexpr float kSplashSec = 2;

    void OpenMenu();

    void fields(platform::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void GetStartSettings();
    platform::Task LogoTimer();
};

} // namespace menu
