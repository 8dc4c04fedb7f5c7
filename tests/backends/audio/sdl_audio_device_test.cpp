/*
 * Checks the SDL audio output without needing sound hardware. SDL's disk driver, chosen through
 * environment variables, writes the mixed sound to a file that the first test measures for length
 * and loudness. The other tests check which engine::AudioOutput is current: the mixer while a
 * device is open, a silent one that still keeps time when none can be opened, and the earlier one
 * again afterwards. The fixture captures log lines and undoes its global changes after each test.
 */
#include "backends/sdl/audio/sdl_audio_device.h"

#include "engine/log_sink.h"
#include "platform/services.h"
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRate = engine::Mixer::kSampleRate;

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    SdlAudioDeviceTest() {
        platform::Services s;
        s.log = &log;
        platform::InstallServices(s);
        // Process id and test name keep tests that run at the same time from sharing a file.
        file = std::filesystem::temp_directory_path() /
               ("dorvel_audio_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
    }
    ~SdlAudioDeviceTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(file);
        // Runs before the members are destroyed, so the installed services never point at a dead
        // log.
        platform::InstallServices({});
    }

    // Call it before creating a device: SDL reads these variables when it opens its audio driver.
    void UseDiskDriver() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }

    // The left channel of what the disk driver wrote: float stereo at 44.1 kHz.
    std::vector<float> ReadLeft() {
        std::ifstream in(file, std::ios::binary);
        std::vector<float> stereo;
        // One stereo frame, 8 bytes. An incomplete frame at the end fails the read and is dropped.
        float frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) stereo.push_back(frame[0]);
        return stereo;
    }

    int CountLines(const std::string& text) {
        int n = 0;
        for (const auto& l : log.lines()) n += l.message.find(text) != std::string::npos;
        return n;
    }

    engine::CaptureLog log;
    std::filesystem::path file;
};

TEST_F(SdlAudioDeviceTest, DiskDriverGetsTheMixedOneShot) {
    UseDiskDriver();
    // A 441 Hz sine of 0.2 s, 8820 samples, with a peak of 0.6.
    platform::AudioClip tone{"tone", 0.2f, [](std::vector<float>& out) {
                                 out.resize(static_cast<size_t>(0.2 * kRate));
                                 for (size_t i = 0; i < out.size(); ++i)
                                     out[i] = 0.6f * static_cast<float>(std::sin(2 * std::numbers::pi * 441 *
                                                                                 static_cast<double>(i) / kRate));
                             }};
    engine::Mixer mixer;
    // Volume 0.5, pitch 1.1, not looped; the length and loudness checks below follow from these.
    mixer.StartVoice(tone, 0.5f, 1.1f, false);
    {
        // The inner scope destroys the device before the file is read.
        sdl::SdlAudioDevice device(mixer);
        ASSERT_TRUE(device.isOpen()) << log.lines().back().message;
        EXPECT_EQ(device.driverName(), "disk");
        // The disk driver writes in real time; wait for 0.4 s of sound or give up after 5 s.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // 0.4 s is 17640 frames of 8 bytes, 141120 bytes: more than twice the tone's length, so
        // its end is in the file too.
        while (std::chrono::steady_clock::now() < deadline &&
               (!std::filesystem::exists(file) ||
                std::filesystem::file_size(file) < static_cast<std::uintmax_t>(0.4 * kRate * 8)))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::vector<float> left = ReadLeft();
    ASSERT_GE(left.size(), static_cast<size_t>(0.4 * kRate));

    // Finds the sounding part as a half-open range, first included and last excluded. If nothing
    // sounds, first stays at the size and last at 0, which the assertion below catches.
    size_t first = left.size(), last = 0;
    for (size_t i = 0; i < left.size(); ++i)
        if (std::abs(left[i]) > 1e-4f) {
            first = std::min(first, i);
            last = i + 1;
        }
    ASSERT_LT(first, last) << "the device played nothing";
    // Pitch 1.1 plays the clip faster: 0.2 / 1.1 is about 0.182 s.
    EXPECT_NEAR(static_cast<double>(last - first) / kRate, 0.2 / 1.1, 0.003);

    // Leaves out the fades at both ends, which would lower the measured level.
    const size_t margin = 2 * engine::Mixer::kFadeFrames;
    double sum = 0;
    for (size_t i = first + margin; i < last - margin; ++i) sum += static_cast<double>(left[i]) * left[i];
    double rms = std::sqrt(sum / static_cast<double>(last - first - 2 * margin));
    // A sine's RMS is its peak over the square root of 2: 0.5 * 0.6 = 0.3 gives about 0.212.
    EXPECT_NEAR(rms, 0.5 * 0.6 / std::sqrt(2.0), 0.005);
}

TEST_F(SdlAudioDeviceTest, NoDeviceLogsOneLineAndRunsSilently) {
    // A driver name that SDL does not know makes opening fail on any machine.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        sdl::SdlAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_NE(&engine::GetAudioOutput(), &audio.mixer()) << "without a device the silent output is current";
        platform::AudioClip clip{"c", 0.1f, [](std::vector<float>& out) { out.assign(4410, 0.1f); }};
        int voice = engine::GetAudioOutput().StartVoice(clip, 1, 1, false);
        EXPECT_TRUE(engine::GetAudioOutput().IsVoicePlaying(voice));
        // The clip lasts 4410 samples, 0.1 s, so 0.2 s takes the voice past its end.
        engine::GetAudioOutput().Advance(0.2);
        EXPECT_FALSE(engine::GetAudioOutput().IsVoicePlaying(voice)) << "the silent output keeps time";
        audio.SetPaused(true);
    }
    EXPECT_EQ(CountLines("no audio device"), 1);
    EXPECT_TRUE(log.ContainsText("); the game runs silently"));
    // The total is checked as well, so neither playing a voice nor SetPaused without a device may
    // log anything.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SdlAudioDeviceTest, WithADeviceTheMixerIsTheOutputWhileItLives) {
    UseDiskDriver();
    // Compared by address after the scope ends, to show that destroying SdlAudio restores the
    // output it replaced.
    engine::AudioOutput* before = &engine::GetAudioOutput();
    {
        sdl::SdlAudio audio;
        ASSERT_TRUE(audio.hasDevice());
        EXPECT_EQ(&engine::GetAudioOutput(), &audio.mixer());
        audio.SetPaused(true);
        audio.SetPaused(false);
    }
    EXPECT_EQ(&engine::GetAudioOutput(), before);
}

} // namespace
