// The menu's music: a light tune in C major at 120 beats a minute, sixteen bars (32 s) that loop.
// Mallet melody with an echo, round bass, plucked off-beat chords and a soft kit. Notes that ring
// past the last bar, the echo and the reverb all wrap into the first bar, so the loop has no seam.

#include "content/sound/instruments.h"
#include "content/sound/sound_kit_parts.h"

#include <string_view>

namespace content {
namespace {

using namespace synth;

constexpr double kEighthSec = 0.25; // 120 beats a minute
constexpr int kBars = 16;
constexpr double kBarSec = 8 * kEighthSec;

// One bar of melody per line, one token per eighth: a note ("F#5", "Bb4"), "-" holds it, "." rests.
constexpr std::string_view kMelody[kBars] = {
    "E5 - G5 - C6 - B5 A5", "G5 - - - D5 - G5 -",   "A5 - C6 - E6 - D6 C6", "C6 - A5 - F5 - - -",
    "E5 - G5 - C6 - D6 -",  "B5 - - - G5 - A5 B5",  "C6 - A5 - F5 - A5 -",  "G5 - - - - - . .",
    "E5 - A5 - C6 - A5 -",  "F5 - A5 - C6 - A5 -",  "G5 - C6 - E6 - D6 C6", "D6 - - - B5 - G5 -",
    "A5 - C6 - F6 - E6 D6", "D6 - B5 - G5 - A5 B5", "C6 - - - G5 - E5 -",   "D5 - - - G5 - B5 -",
};

// The chord of each bar: the bass root and three notes voiced close around middle C.
struct Chord {
    float root;
    float notes[3];
};
constexpr Chord kC{48, {60, 64, 67}}, kG{43, {59, 62, 67}}, kAm{45, {60, 64, 69}}, kF{41, {60, 65, 69}};
constexpr Chord kChords[kBars] = {kC, kG, kAm, kF, kC, kG, kF, kG, kAm, kF, kC, kG, kF, kG, kC, kG};

// MIDI number of a note name, or -1.
float ParseNote(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    if (i >= name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) octave = octave * 10 + (name[i] - '0');
    return static_cast<float>(12 * (octave + 1) + semitone);
}

// What the tune plays, for the note cache: most of its notes repeat many times.
enum Instrument { kLead, kBassLine, kStab, kHeld, kKickDrum, kSnareDrum, kHatDrum };

NoteCache::Key KeyOf(Instrument i, float midi, double lengthSec, int variant = 0) {
    return {i, midi, static_cast<int>(std::lround(lengthSec * 1000)), variant};
}

void Melody(Track& t, NoteCache& cache) {
    for (int bar = 0; bar < kBars; ++bar) {
        std::string_view line = kMelody[bar];
        int step = 0;
        Note* open = nullptr;
        Note note;
        float midi = 0;
        auto flush = [&] {
            if (open) {
                Note n = *open;
                cache.Play(t, KeyOf(kLead, midi, n.lengthSec), n.startSec, n.gain, n.lengthSec + 0.1, [n](Track& at0) {
                    Mallet(at0, {0, n.hz, n.lengthSec, 1});
                });
            }
            open = nullptr;
        };
        while (!line.empty()) {
            size_t end = line.find(' ');
            std::string_view token = line.substr(0, end);
            line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
            if (token.empty()) continue;
            const double at = bar * kBarSec + step * kEighthSec;
            if (token == "-") {
                if (open) open->lengthSec += kEighthSec;
            } else {
                flush();
                if (token != ".") {
                    midi = ParseNote(token);
                    note = {at, MidiHz(midi), kEighthSec, 0.55f};
                    open = &note;
                }
            }
            ++step;
        }
        flush();
    }
}

void Accompaniment(Track& t, NoteCache& cache) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        const double at = bar * kBarSec;
        // Bass: root, a pickup, the fifth, the octave and back to the fifth.
        const float bass[][3] = {{0, 0, 2}, {3, 0, 1}, {4, 7, 2}, {6, 12, 1}, {7, 7, 1}};
        for (const auto& b : bass) {
            const float midi = c.root + b[1];
            const double len = b[2] * kEighthSec * 0.9;
            cache.Play(t, KeyOf(kBassLine, midi, len), at + b[0] * kEighthSec, 0.5f, len + 0.1, [=](Track& at0) {
                Bass(at0, {0, MidiHz(midi), len, 1});
            });
        }
        const bool bridge = bar >= 8 && bar < 12;
        for (float n : c.notes) {
            if (bridge) {
                // The bridge holds its chords for contrast.
                for (int beat : {0, 4})
                    cache.Play(t, KeyOf(kHeld, n, 0.4), at + beat * kEighthSec, 0.14f, 0.5, [n](Track& at0) {
                        Pluck(at0, {0, MidiHz(n), 0.4, 1}, 0.5f, 1800, 0.35f);
                    });
            } else {
                for (int off : {1, 3, 5, 7})
                    cache.Play(t, KeyOf(kStab, n, 0.1), at + off * kEighthSec, 0.17f, 0.2, [n](Track& at0) {
                        Pluck(at0, {0, MidiHz(n), 0.1, 1}, 0.5f, 2200, 0.09f);
                    });
            }
        }
        // Drums: kick on one and three, snare on two and four, hats on every eighth. A few takes of
        // the noisy ones keep them from sounding stamped.
        for (int beat : {0, 4})
            cache.Play(t, KeyOf(kKickDrum, 0, 0), at + beat * kEighthSec, 0.7f, 0.4,
                       [](Track& at0) { Kick(at0, 0, 1); });
        for (int beat : {2, 6}) {
            int take = (bar * 2 + beat / 4) % 4;
            cache.Play(t, KeyOf(kSnareDrum, 0, 0, take), at + beat * kEighthSec, 0.22f, 0.3,
                       [take](Track& at0) { Snare(at0, 0, 1, 1000 + static_cast<std::uint32_t>(take)); });
        }
        for (int e = 0; e < 8; ++e) {
            int take = (bar * 8 + e) % 4;
            cache.Play(t, KeyOf(kHatDrum, 0, 0, take), at + e * kEighthSec, e % 2 ? 0.11f : 0.06f, 0.1,
                       [take](Track& at0) { Hat(at0, 0, 1, 2000 + static_cast<std::uint32_t>(take)); });
        }
        if (bar % 8 == 7) // a small fill
            cache.Play(t, KeyOf(kSnareDrum, 0, 0, 0), at + 7 * kEighthSec, 0.2f, 0.3,
                       [](Track& at0) { Snare(at0, 0, 1, 1000); });
    }
}

void MenuMusic(Track& t) {
    std::vector<float> lead(t.samples().size());
    Track leadTrack(lead, true);
    NoteCache cache;
    Melody(leadTrack, cache);
    Echo(leadTrack, {3 * kEighthSec, 0.3f, 0.25f});
    Accompaniment(t, cache);
    std::vector<float>& s = t.samples();
    for (size_t i = 0; i < s.size(); ++i) s[i] += lead[i];
    Reverb(t, {0.8f, 0.35f, 0.18f});
    // A touch of saturation rounds the drum peaks, so the tune can sit louder at the same peak.
    float top = 0;
    for (float x : s) top = std::max(top, std::abs(x));
    const float drive = top > 0 ? 1.4f / top : 1;
    for (float& x : s) x = SoftClip(x * drive);
}

} // namespace

void AddMusicClips(std::vector<SoundKitClip>& kit) {
    kit.push_back(MakeLoop("music_menu", static_cast<float>(kBars * kBarSec), 0.8f, MenuMusic));
}

} // namespace content
