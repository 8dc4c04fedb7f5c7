/*
 * Runs audio sources and listeners in a small scene against an output that records sounds instead
 * of playing them. Play and PlayOneShot become voices of that output: played() lists what was
 * started, in order, and voices() what is still sounding. A start shows up at once, but changed
 * properties and the listener's state arrive when a frame runs, so those tests step frames before
 * they look.
 */
#include "engine/audio/recording_audio_output.h"
#include "platform/scene.h"
#include "platform/sound.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using engine::RecordingAudioOutput;
using testing_support::RuntimeFixture;

namespace {

// The generator writes silence of the right length. These tests look at clip names, volumes and
// durations, not at the samples.
AudioClip MakeClip(std::string name, float lengthSec) {
    return {std::move(name), lengthSec, [lengthSec](std::vector<float>& out) {
                out.assign(static_cast<size_t>(lengthSec * AudioClip::kSampleRate), 0.f);
            }};
}

class AudioComponentsTest : public RuntimeFixture {
protected:
    // A camera with a listener and one object with a source, as the scenes have them.
    void LoadAudioScene() {
        // Each call overwrites the four object pointers, so a test that loads again for every case
        // works on new objects and must not keep old copies of the pointers.
        LoadScene("S", [this](Scene& s) {
            camera = s.CreateObject("Main Camera");
            listener = camera->AddComponent<AudioListener>();
            speaker = s.CreateObject("Speaker");
            source = speaker->AddComponent<AudioSource>();
            source->clip = &music;
            source->loop = true;
        });
    }

    AudioClip music = MakeClip("music", 2.0f);
    AudioClip coin = MakeClip("coin", 0.5f);
    RecordingAudioOutput output;
    // Declared after output, so it is destroyed first and output outlives its installation.
    engine::ScopedAudioOutput installed{output};
    GameObject* camera = nullptr;
    AudioListener* listener = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioComponentsTest, PlayOneShotUsesVolumeTimesScaleAndCurrentPitch) {
    struct Case {
        float volume;
        float pitch;
        bool mute;
        float scale;
        float heard;
    };
    // The expected value is the volume, limited to 1, times the scale, or 0 when muted. So 0.8 *
    // 0.5 gives 0.4, while 1.5 * 0.5 gives 0.5 and not 0.75. The silent cases must still start a
    // voice, since each case expects one record.
    const Case cases[] = {{1, 1, false, 1, 1},
                          {0.8f, 1.05f, false, 0.5f, 0.4f},
                          {0.5f, 0.9f, false, 0, 0},
                          {1, 1.1f, true, 0.25f, 0},
                          {1.5f, 1, false, 0.5f, 0.5f}};
    LoadAudioScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.pitch << " " << c.mute << " " << c.scale);
        // Without this, played()[0] would still be the sound of the first case.
        output.Clear();
        source->volume = c.volume;
        source->pitch = c.pitch;
        source->mute = c.mute;
        source->PlayOneShot(&coin, c.scale);
        ASSERT_EQ(output.played().size(), 1u);
        const auto& p = output.played()[0];
        EXPECT_EQ(p.clip, "coin");
        EXPECT_FLOAT_EQ(p.volume, c.heard);
        EXPECT_FLOAT_EQ(p.pitch, c.pitch);
        EXPECT_FALSE(p.loop);
    }
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not what isPlaying reports";
}

TEST_F(AudioComponentsTest, PlayRestartsItsVoiceAndLeavesOneShotsAlone) {
    LoadAudioScene();
    source->PlayOneShot(&coin);
    source->Play();
    source->Play();
    // Entry 0 is the one-shot, entries 1 and 2 are the two Play calls. Records stay in the list
    // after their voice has ended, which is why the replaced one can still be asked about.
    ASSERT_EQ(output.played().size(), 3u);
    EXPECT_EQ(output.played()[1].clip, "music");
    EXPECT_TRUE(output.played()[1].loop);
    EXPECT_FALSE(output.IsVoicePlaying(output.played()[1].voice)) << "the first Play was replaced";
    EXPECT_TRUE(output.IsVoicePlaying(output.played()[2].voice));
    EXPECT_TRUE(output.IsVoicePlaying(output.played()[0].voice)) << "the one-shot plays on";
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(output.voices().empty()) << "Stop ends the one-shots too";
}

TEST_F(AudioComponentsTest, SoundEndsAfterItsLengthOverPitch) {
    LoadAudioScene();
    source->clip = &coin;
    source->loop = false;
    // The 0.5 s coin at pitch 2 lasts 0.25 s, or 15 frames of 1/60 s. The checks sit one frame to
    // either side, after 14 and after 16 frames, so rounding at the exact end does not matter.
    source->pitch = 2;
    source->Play();
    Frames(14); // 0.233 s of a 0.25 s play
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());

    source->clip = &music;
    source->loop = true;
    source->Play();
    // Pitch is still 2, so the 2 s music takes 1 s per round and these frames cover about ten
    // rounds.
    Frames(600);
    EXPECT_TRUE(source->isPlaying()) << "a loop plays until stopped";
}

TEST_F(AudioComponentsTest, InactiveOrDestroyedSourceFallsSilent) {
    enum class How { Deactivate, DisableParentOf, Destroy, DisableComponentThenPlay };
    for (How how : {How::Deactivate, How::DisableParentOf, How::Destroy, How::DisableComponentThenPlay}) {
        SCOPED_TRACE(static_cast<int>(how));
        LoadAudioScene();
        GameObject* parent = scene().CreateObject("Parent");
        // The parent is there for the case that silences the speaker from above, without touching
        // the speaker's own active state.
        speaker->SetParent(parent);
        source->Play();
        source->PlayOneShot(&coin);
        ASSERT_EQ(output.voices().size(), 2u);
        switch (how) {
        case How::Deactivate: speaker->SetActive(false); break;
        case How::DisableParentOf: parent->SetActive(false); break;
        case How::Destroy: Destroy(speaker); break;
        case How::DisableComponentThenPlay:
            // This case stops the sounds itself, so what it tests is the refused Play. The log is
            // cleared after disabling, which ties the message to that one call.
            source->Stop();
            source->enabled = false;
            log.Clear();
            source->Play();
            EXPECT_TRUE(log.ContainsText("is ignored")) << "a disabled source says why it stays silent";
            break;
        }
        // Silence is required once a frame has run, not right after the change.
        Frames(1);
        EXPECT_TRUE(output.voices().empty());
        // After Destroy the source pointer must not be used any more, so only the other three
        // cases go on.
        if (how != How::Destroy) {
            EXPECT_FALSE(source->isPlaying());
            size_t before = output.played().size();
            source->PlayOneShot(&coin);
            EXPECT_EQ(output.played().size(), before) << "nothing plays while inactive";
        }
    }
}

TEST_F(AudioComponentsTest, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
    LoadScene("S", [this](Scene& s) {
        speaker = s.CreateObject("Music");
        source = speaker->AddComponent<AudioSource>();
        source->clip = &music;
        source->loop = true;
        source->playOnAwake = true;
        // Deactivated while the scene is still being built, so that loading does not start the
        // music and the first start comes from SetActive(true) below.
        speaker->SetActive(false);
    });
    EXPECT_TRUE(output.played().empty()) << "inactive at load";
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    speaker->SetActive(false);
    speaker->SetActive(true);
    // Two activations made two starts, but the deactivation between them ended the first voice, so
    // one is left.
    EXPECT_EQ(output.played().size(), 2u);
    EXPECT_EQ(output.voices().size(), 1u);
}

TEST_F(AudioComponentsTest, ChangesReachThePlayingSoundsByTheEndOfTheFrame) {
    LoadAudioScene();
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(&coin, 0.5f);
    // Voices are followed by number, because their state is looked up again after each frame.
    int main = output.played()[0].voice, shot = output.played()[1].voice;

    // The one-shot was started with scale 0.5, so the new volume reaches it as 0.8 * 0.5 = 0.4 and
    // the main voice as 0.8. The pitch goes to both unchanged.
    source->volume = 0.8f;
    source->pitch = 1.2f;
    EXPECT_FLOAT_EQ(output.FindVoice(main)->volume, 0.5f) << "not before the frame ends";
    Frames(1);
    EXPECT_FLOAT_EQ(output.FindVoice(main)->volume, 0.8f);
    EXPECT_FLOAT_EQ(output.FindVoice(main)->pitch, 1.2f);
    EXPECT_FLOAT_EQ(output.FindVoice(shot)->volume, 0.4f) << "a one-shot keeps its scale";
    EXPECT_FLOAT_EQ(output.FindVoice(shot)->pitch, 1.2f);

    // Muting sets the volume to 0 but keeps the voice, so unmuting brings back 0.8 without a new
    // Play.
    source->mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(output.FindVoice(main)->volume, 0);
    source->mute = false;
    Frames(1);
    EXPECT_FLOAT_EQ(output.FindVoice(main)->volume, 0.8f);
}

TEST_F(AudioComponentsTest, NothingIsHeardWithoutAnEnabledListener) {
    enum class How { Keep, DisableComponent, DeactivateCamera, DestroyCamera, NoCamera };
    struct Case {
        How how;
        float heard;
    };
    const Case cases[] = {{How::Keep, 0.7f},
                          {How::DisableComponent, 0},
                          {How::DeactivateCamera, 0},
                          {How::DestroyCamera, 0},
                          {How::NoCamera, 0}};
    // The volume is static and shared with other tests, so it is put back at the end. The loop
    // uses EXPECT, which carries on after a failure, so the restoring line is still reached.
    const float saved = AudioListener::volume;
    AudioListener::volume = 0.7f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // A fresh scene also has to bring the volume back to 0.7 after a case that ended at 0,
        // which the first check confirms.
        LoadAudioScene();
        Frames(1);
        EXPECT_FLOAT_EQ(output.GetListenerVolume(), 0.7f) << "the listener's volume is the program's volume";
        switch (c.how) {
        case How::Keep: break;
        case How::DisableComponent: listener->enabled = false; break;
        case How::DeactivateCamera: camera->SetActive(false); break;
        case How::DestroyCamera: Destroy(camera); break;
        case How::NoCamera: LoadScene("Empty", [](Scene&) {}); break;
        }
        Frames(1);
        EXPECT_FLOAT_EQ(output.GetListenerVolume(), c.heard);
        if (c.how == How::DisableComponent) {
            listener->enabled = true;
            Frames(1);
            EXPECT_FLOAT_EQ(output.GetListenerVolume(), 0.7f) << "switched back on";
        }
    }
    AudioListener::volume = saved;
}

TEST_F(AudioComponentsTest, CopyOfAPlayingSourceStartsSilent) {
    LoadAudioScene();
    source->Play();
    // The copy takes over settings such as clip and loop but not the running voice. If both held
    // the same voice, stopping the copy would silence the original.
    GameObject* copy = Instantiate(*speaker);
    AudioSource* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->clip, &music);
    EXPECT_TRUE(copied->loop);
    copied->Stop();
    EXPECT_TRUE(source->isPlaying()) << "stopping the copy leaves the original playing";
}

TEST_F(AudioComponentsTest, MissingClipIsReportedNotPlayed) {
    LoadAudioScene();
    // Neither call may reach the output. Play fails on the empty clip field and PlayOneShot on its
    // null argument, and each message names the object so that it can be found in the scene.
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(output.played().empty());
    EXPECT_TRUE(log.Contains("Play on the AudioSource of 'Speaker': no clip is set"));
    EXPECT_TRUE(log.Contains("PlayOneShot on the AudioSource of 'Speaker': no clip given"));
}

} // namespace
