/*
 * Keeps the pointer to the current output. While it is null, calls go to one shared silent output,
 * built on first use and told not to keep a list of what was started.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/recording_audio_output.h"

namespace engine {
namespace {

AudioOutput* gOutput = nullptr;

AudioOutput& SilentOutput() {
    static RecordingAudioOutput silent(false);
    return silent;
}

} // namespace

AudioOutput& GetAudioOutput() { return gOutput ? *gOutput : SilentOutput(); }

void SetAudioOutput(AudioOutput* output) { gOutput = output; }

ScopedAudioOutput::ScopedAudioOutput(AudioOutput& output) : previous_(gOutput) { gOutput = &output; }

ScopedAudioOutput::~ScopedAudioOutput() { gOutput = previous_; }

} // namespace engine
