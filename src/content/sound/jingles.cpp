// Short tunes: a level won, the daily reward and the start-up logo. All in C major, as the menu music.

#include "content/sound/instruments.h"
#include "content/sound/sound_kit_parts.h"

namespace content {
namespace {

using namespace synth;

void LevelWon(Track& t) {
    // Ta-da-da-DAA: a rising run, a step back, and a held chord with sparkles on top.
    const float run[][3] = {{0, 79, 0.09f}, {0.1f, 84, 0.09f}, {0.2f, 88, 0.09f}, {0.3f, 91, 0.12f}, {0.45f, 88, 0.1f}};
    for (const auto& n : run) {
        Mallet(t, {n[0], MidiHz(n[1]), n[2], 0.9f});
        Pluck(t, {n[0], MidiHz(n[1]), n[2], 0.25f}, 0.5f, 4000, 0.08f);
    }
    const double chordAt = 0.6;
    Mallet(t, {chordAt, MidiHz(91), 0.7, 1});                                                        // G6 on top
    for (float m : {72.f, 76.f, 79.f}) Pluck(t, {chordAt, MidiHz(m), 0.6, 0.35f}, 0.5f, 2500, 0.4f); // C5 E5 G5
    Bass(t, {chordAt, MidiHz(48), 0.6, 0.6f});                                                       // C3
    const float sparkle[][2] = {{0.6f, 96}, {0.7f, 100}, {0.8f, 103}};
    for (const auto& s : sparkle) Bell(t, {s[0], MidiHz(s[1]), 0.05, 0.18f}, 0.3f);
    Reverb(t, {0.8f, 0.3f, 0.25f});
}

void DailyReward(Track& t) {
    // Bells climbing two octaves, a chord, and a coin on top.
    const float climb[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) Bell(t, {0.06 * i, MidiHz(climb[i]), 0.05, 0.8f - 0.08f * i}, 0.35f);
    for (float m : {72.f, 76.f, 79.f}) Mallet(t, {0.35, MidiHz(m), 0.5, 0.45f});
    Bass(t, {0.35, MidiHz(48), 0.45, 0.4f});
    Pluck(t, {0.45, MidiHz(95), 0.05, 0.6f}, 0.5f, 5000, 0.15f);  // B6
    Pluck(t, {0.515, MidiHz(100), 0.1, 0.7f}, 0.5f, 5000, 0.25f); // E7
    Reverb(t, {0.8f, 0.3f, 0.3f});
}

void SplashLogo(Track& t) {
    // A rolled C major chord that blooms, crowned by one bell.
    const float roll[] = {60, 67, 72, 76, 79};
    for (int i = 0; i < 5; ++i) Mallet(t, {0.06 * i, MidiHz(roll[i]), 0.8 - 0.06 * i, 0.7f});
    Bass(t, {0, MidiHz(48), 0.9, 0.45f});
    Bell(t, {0.36, MidiHz(84), 0.4, 0.5f}, 0.8f);
    Bell(t, {0.36, MidiHz(91), 0.3, 0.15f}, 0.6f);
    Reverb(t, {0.85f, 0.35f, 0.35f});
}

} // namespace

void AddJingleClips(std::vector<SoundKitClip>& kit) {
    kit.push_back(MakeOneShot("level_won", 1.6f, 0.85f, LevelWon));
    kit.push_back(MakeOneShot("daily_reward", 1.3f, 0.85f, DailyReward));
    kit.push_back(MakeOneShot("splash_logo", 1.6f, 0.85f, SplashLogo));
}

} // namespace content
