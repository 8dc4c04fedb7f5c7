#pragma once

#include "engine/audio/audio_output.h"

#include <string>
#include <vector>

namespace engine {

/// A silent output that plays voices in virtual time (advanced by the frame loop) and can keep a
/// list of everything started, for tests and headless runs to see what was heard.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        int voice;
    };
    struct Voice {
        int id;
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        double lengthSec;
        double positionSec; ///< clip time played so far (pitch 2 plays two seconds a second)
    };

    /// With `keepList` false nothing is remembered beyond the voices that play.
    explicit RecordingAudioOutput(bool keepList = true) : keepList_(keepList) {}

    int StartVoice(const platform::AudioClip& clip, float volume, float pitch, bool loop) override;
    void SetVoice(int voice, float volume, float pitch) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    float GetListenerVolume() const override { return listenerVolume_; }
    void Advance(double realDeltaSec) override;

    /// Every StartVoice, in order.
    const std::vector<Played>& played() const { return played_; }
    /// The voices playing now with their current volume and pitch.
    const std::vector<Voice>& voices() const { return voices_; }
    /// The playing voice `voice`, or null.
    const Voice* FindVoice(int voice) const;
    void Clear() { played_.clear(); }

private:
    bool keepList_;
    int nextId_ = 1;
    float listenerVolume_ = 1;
    std::vector<Played> played_;
    std::vector<Voice> voices_;
};

} // namespace engine
