// Writes every clip of the sound kit as a 16-bit mono WAV into a folder (default: sound_wavs/).
//     build/tests/content/sound/sound_wavs out/ && sox out/coin1.wav -n stats spectrogram -o coin1.png

#include "content/sound/sound_kit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes the lowest byte first, as WAV requires: 0x1234 in two bytes goes out as 34, 12.
void Put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data header,
    // then the samples. For 1000 samples that is 2036.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, platform::AudioClip::kSampleRate, 4);
    // Bytes per second, followed by bytes per sample and bits per sample.
    Put(out, platform::AudioClip::kSampleRate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    // Samples must lie within -1 to 1 to fit. -0.5 becomes -16384, and the unsigned cast keeps its
    // bit pattern, 0xC000.
    for (float s : samples) Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : "sound_wavs";
    std::filesystem::create_directories(dir);
    for (const content::SoundKitClip& c : content::MakeSoundKit()) {
        std::vector<float> samples;
        c.clip.generate(samples);
        auto path = dir / (c.clip.name + ".wav");
        if (!WriteWav(path, samples)) {
            std::fprintf(stderr, "[sound] cannot write %s\n", path.c_str());
            // Stops at the first failure; files already written stay.
            return 1;
        }
        std::printf("%s (%zu samples)\n", path.c_str(), samples.size());
    }
    return 0;
}
