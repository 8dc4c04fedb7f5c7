#pragma once

#include "platform/component.h"
#include "platform/sound.h"

#include <vector>

namespace core {

/// The play scene's sound effects. Every effect goes through `PlayCoinSource`, which respects
/// "Sounds". A clip the scene could not find is null and plays nothing.
class AudioManager final : public platform::Component {
    DORVEL_COMPONENT(AudioManager)
public:
    std::vector<const platform::AudioClip*> coinCollects;
    const platform::AudioClip* breakableBox = nullptr;
    const platform::AudioClip* boost = nullptr;
    std::vector<const platform::AudioClip*> jumpUp;
    const platform::AudioClip* jumpDown = nullptr;
    std::vector<const platform::AudioClip*> gameOver;
    const platform::AudioClip* button = nullptr;
    const platform::AudioClip* key = nullptr;
    const platform::AudioClip* levelUpPopup = nullptr;
    const platform::AudioClip* impact = nullptr;
    platform::Ref<platform::AudioSource> source;
    platform::Ref<platform::AudioSource> sourceWorld1;
    platform::Ref<platform::AudioSource> sourceWorld2;

    /// Plays `clip` once on `source` over whatever plays; the bounce clip gets a random pitch.
    void PlayCoinSource(const platform::AudioClip* clip, float volume);
    /// Both world sources at volume 1 with "Sounds" on, 0 with it off.
    void GetSoundBackground();

    void fields(platform::Fields& f) override;

protected:
    void OnEnable() override { GetSoundBackground(); }
};

} // namespace core
