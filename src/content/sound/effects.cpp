// The game's short effects: pickups, bounces, breaks, hits and deaths.

#include "content/sound/instruments.h"
#include "content/sound/sound_kit_parts.h"

namespace content {
namespace {

using namespace synth;

// Effects sit a little below full scale so that two at once rarely reach the mixer's clamp.
constexpr float kEffectPeak = 0.85f;
// The game plays deaths at full volume and pickups at a half or a quarter: the long, dense death
// tones are mastered lower so that they land about as loud as the rest.
constexpr float kDeathPeak = 0.4f;

// Covers what every sweep here sets. Vibrato, cutoff and duty keep the defaults of `Sweep`; a
// sound that needs them stores the result and changes the fields before adding it to the track.
Sweep Blip(Wave wave, float hzFrom, float hzTo, float glideSec, Envelope env, double lengthSec, float gain) {
    Sweep s;
    s.wave = wave;
    s.hzFrom = hzFrom;
    s.hzTo = hzTo;
    s.glideSec = glideSec;
    s.env = env;
    s.lengthSec = lengthSec;
    s.gain = gain;
    return s;
}

// The seed has no default, so each burst must name one. Those in use all differ, 100 to 107 being
// taken by the splinters of `Break`; choose an unused one for a new burst.
NoiseBurst Burst(float cutoffFrom, float cutoffTo, float glideSec, Envelope env, double lengthSec, float gain,
                 std::uint32_t seed, bool isBandPass = false, float q = 0.7f) {
    NoiseBurst b;
    b.cutoffFrom = cutoffFrom;
    b.cutoffTo = cutoffTo;
    b.glideSec = glideSec;
    b.env = env;
    b.lengthSec = lengthSec;
    b.gain = gain;
    b.seed = seed;
    b.isBandPass = isBandPass;
    b.q = q;
    return b;
}

// Coins: a quick rising pair (or triple) of bright notes, each variant in its own colour.

void Coin1(Track& t) {
    // The step from 83 to 88 is a fourth. The bell starts together with the second pluck and an
    // octave above it (100 against 88), faint enough to brighten that note instead of sounding as
    // a third one.
    Pluck(t, {0, MidiHz(83), 0.06, 0.8f}, 0.5f, 5000, 0.2f); // B5
    Pluck(t, {0.065, MidiHz(88), 0.2, 1}, 0.5f, 5000, 0.1f); // E6
    Bell(t, {0.065, MidiHz(100), 0.05, 0.18f}, 0.15f);
}

void Coin2(Track& t) {
    // A fifth, 84 to 91. The mallet joins the second bell, an octave above the first one.
    Bell(t, {0, MidiHz(84), 0.05, 0.7f}, 0.12f);  // C6
    Bell(t, {0.055, MidiHz(91), 0.08, 1}, 0.22f); // G6
    Mallet(t, {0.055, MidiHz(96), 0.05, 0.25f});  // C7
}

void Coin3(Track& t) {
    // An A major chord climbed in steps of 45 ms; the bell doubles the last note an octave up.
    Pluck(t, {0, MidiHz(81), 0.04, 0.7f}, 0.25f, 4500, 0.08f);     // A5
    Pluck(t, {0.045, MidiHz(85), 0.04, 0.8f}, 0.25f, 4500, 0.08f); // C#6
    Pluck(t, {0.09, MidiHz(88), 0.08, 1}, 0.25f, 4500, 0.16f);     // E6
    Bell(t, {0.09, MidiHz(100), 0.05, 0.12f}, 0.18f);
}

void Coin4(Track& t) {
    // The chirp lasts 0.03 s and the first bell enters at exactly 0.03, so the two join into one
    // sound. Move one and the other has to follow.
    AddSweep(t, 0, Blip(Wave::Sine, 1200, 1900, 0.03f, {0.001f, 0.03f, 0, 0.01f}, 0.03, 0.5f));
    Bell(t, {0.03, MidiHz(88), 0.05, 0.8f}, 0.14f); // E6
    Bell(t, {0.08, MidiHz(95), 0.08, 1}, 0.2f);     // B6
}

// The bounce plays on every landing, a few times a second: soft, short and round.
void Bounce(Track& t) {
    Sweep s = Blip(Wave::Sine, 210, 480, 0.09f, {0.002f, 0.07f, 0, 0.04f}, 0.12, 1);
    s.vibratoHz = 18;
    s.vibratoSemitones = 0.6f;
    s.vibratoDecaySec = 0.05f;
    AddSweep(t, 0, s);
    // Exactly twice the pitch of the sine at both ends (420 and 960 against 210 and 480) with the
    // same glide time, so it stays an octave above while both rise.
    AddSweep(t, 0, Blip(Wave::Triangle, 420, 960, 0.09f, {0.002f, 0.04f, 0, 0.03f}, 0.08, 0.12f));
}

void Break(Track& t) {
    AddSweep(t, 0, Blip(Wave::Sine, 110, 55, 0.08f, {0.001f, 0.08f, 0, 0.05f}, 0.15, 0.8f));
    // Splinters: short bands of noise at scattered pitches and times.
    Noise pick(41);
    // Time, pitch and decay are drawn in statements of their own because C++ leaves the order of
    // argument evaluation open; with several draws inside one call, the numbers could be dealt out
    // differently. The latest splinter starts at 0.12 s and lasts 0.05 s, well inside the 0.3 s
    // clip.
    for (int i = 0; i < 8; ++i) {
        float at = pick.Range(0, 0.12f);
        float hz = pick.Range(700, 2600);
        float decay = pick.Range(0.015f, 0.04f);
        AddNoise(t, at,
                 Burst(hz, hz * 0.7f, 0.05f, {0.001f, decay, 0, 0.03f}, 0.05, pick.Range(0.5f, 0.9f),
                       100 + static_cast<std::uint32_t>(i), true, 1.5f));
    }
    AddNoise(t, 0.02, Burst(3200, 2000, 0.2f, {0.002f, 0.08f, 0, 0.1f}, 0.12, 0.3f, 9, true, 2));
    AddSweep(t, 0.005, Blip(Wave::Triangle, 430, 380, 0.03f, {0.001f, 0.03f, 0, 0.02f}, 0.04, 0.25f));
}

void PadBoost(Track& t) {
    Sweep s = Blip(Wave::Sine, 160, 620, 0.22f, {0.003f, 0.25f, 0, 0.08f}, 0.4, 1);
    s.vibratoHz = 11;
    s.vibratoSemitones = 1.5f;
    s.vibratoDecaySec = 0.25f;
    AddSweep(t, 0, s);
    // Copied after the vibrato is set, so both voices wobble and glide together. Doubling both
    // ends gives 320 to 1240 Hz, an octave above throughout.
    Sweep octave = s;
    octave.wave = Wave::Triangle;
    octave.hzFrom *= 2;
    octave.hzTo *= 2;
    octave.gain = 0.18f;
    AddSweep(t, 0, octave);
    Kick(t, 0, 0.45f);
}

void Key(Track& t) {
    Bell(t, {0, MidiHz(91), 0.1, 0.9f}, 0.35f); // G6
    Bell(t, {0.08, MidiHz(98), 0.2, 1}, 0.45f); // D7
    // Comes after both bells, since it works on what the track already holds. The clip's full
    // second leaves room for the ringing.
    Reverb(t, {0.8f, 0.3f, 0.3f});
}

void GameOver1(Track& t) {
    Sweep s = Blip(Wave::Square, 560, 140, 0.55f, {0.005f, 0.5f, 0.6f, 0.15f}, 0.55, 0.55f);
    s.cutoffHz = 2200;
    s.vibratoHz = 7;
    s.vibratoSemitones = 0.5f;
    AddSweep(t, 0, s);
    // Half the square's pitch at both ends, with the same glide and envelope: both fall two
    // octaves, an octave apart. Only the square has the vibrato.
    AddSweep(t, 0, Blip(Wave::Sine, 280, 70, 0.55f, {0.005f, 0.5f, 0.6f, 0.15f}, 0.55, 0.45f));
}

void GameOver2(Track& t) {
    const float notes[] = {MidiHz(67), MidiHz(64), MidiHz(60)}; // G4 E4 C4
    for (int i = 0; i < 3; ++i) {
        bool last = i == 2;
        // The first two notes have equal start and end pitches, so their glide changes nothing.
        // The last one sinks from 60 to 56, four semitones. It starts at 0.4 s and is held for 0.3
        // s, which leaves 0.2 s of the 0.9 s clip for the fade and the reverb.
        Sweep s = Blip(Wave::Square, notes[i], last ? MidiHz(56) : notes[i], last ? 0.35f : 0.01f,
                       {0.004f, 0.3f, 0.5f, last ? 0.15f : 0.05f}, last ? 0.3 : 0.15, 0.5f);
        s.cutoffHz = 1800;
        AddSweep(t, 0.2 * i, s);
        Sweep body = s;
        body.wave = Wave::Triangle;
        // The copy brings along the square's cutoff of 1800, which must be reset for the triangle.
        body.cutoffHz = 0;
        body.gain = 0.4f;
        AddSweep(t, 0.2 * i, body);
    }
    Reverb(t, {0.7f, 0.4f, 0.15f});
}

void GameOver3(Track& t) {
    AddSweep(t, 0, Blip(Wave::Sine, 140, 38, 0.25f, {0.001f, 0.18f, 0, 0.1f}, 0.35, 1));
    AddNoise(t, 0, Burst(900, 200, 0.1f, {0.001f, 0.06f, 0, 0.05f}, 0.08, 0.6f, 23));
    AddSweep(t, 0.01, Blip(Wave::Triangle, 300, 150, 0.08f, {0.001f, 0.05f, 0, 0.03f}, 0.06, 0.3f));
}

void Button(Track& t) {
    AddSweep(t, 0, Blip(Wave::Sine, 1600, 1100, 0.02f, {0.0005f, 0.012f, 0, 0.01f}, 0.02, 0.8f));
    AddSweep(t, 0, Blip(Wave::Triangle, 800, 760, 0.02f, {0.0005f, 0.02f, 0, 0.01f}, 0.02, 0.3f));
    AddNoise(t, 0, Burst(4000, 4000, 0.01f, {0.0003f, 0.002f, 0, 0.002f}, 0.003, 0.25f, 5, true, 1));
}

void Impact(Track& t) {
    AddNoise(t, 0, Burst(4000, 800, 0.08f, {0.0005f, 0.035f, 0, 0.04f}, 0.06, 0.9f, 31));
    AddSweep(t, 0, Blip(Wave::Sine, 320, 110, 0.06f, {0.001f, 0.05f, 0, 0.04f}, 0.07, 0.6f));
}

void Splash(Track& t) {
    AddNoise(t, 0, Burst(2200, 250, 0.2f, {0.002f, 0.09f, 0, 0.08f}, 0.2, 0.7f, 57, false, 1.2f));
    Sweep blob = Blip(Wave::Sine, 520, 160, 0.12f, {0.002f, 0.08f, 0, 0.05f}, 0.14, 0.55f);
    blob.vibratoHz = 28;
    blob.vibratoSemitones = 2;
    blob.vibratoDecaySec = 0.1f;
    AddSweep(t, 0, blob);
    // The same sweep is changed and added again as a second, lower and quieter plop 0.13 s later;
    // glide, envelope and wobble carry over from the first.
    blob.hzFrom = 380;
    blob.hzTo = 140;
    blob.gain = 0.3f;
    AddSweep(t, 0.13, blob);
    // Start time and pitch of each drop. Each rises by a factor of 1.4, the first from 1300 to
    // 1820 Hz; the uneven gaps and pitches keep them from sounding like a tune.
    const float drops[][2] = {{0.18f, 1300}, {0.24f, 950}, {0.31f, 1150}};
    for (const auto& d : drops)
        AddSweep(t, d[0], Blip(Wave::Sine, d[1], d[1] * 1.4f, 0.02f, {0.001f, 0.015f, 0, 0.01f}, 0.02, 0.15f));
}

// A steady hum: whole periods of every part fit the second, so it loops without a seam.
void Laser(Track& t) {
    std::vector<float>& s = t.samples();
    const int n = t.size();
    for (int i = 0; i < n; ++i) {
        double sec = static_cast<double>(i) / kRate;
        // Position within the current period, from 0 up to 1: at 0.25 s the 6 Hz tremolo has made
        // 1.5 turns, giving 0.5. The product is taken in double and only the fraction narrowed to
        // float, which keeps the phase exact late in the clip.
        auto turns = [sec](double hz) { return static_cast<float>(sec * hz - std::floor(sec * hz)); };
        float tremolo = 1 + 0.15f * Sine(turns(6));
        float v = 0.5f * Saw(turns(110), 110.f / kRate) + 0.35f * Sine(turns(220)) + 0.1f * Sine(turns(330));
        s[static_cast<size_t>(i)] = v * tremolo;
    }
    LowPass(t, 1400);
}

void TurretShot(Track& t) {
    Sweep pew = Blip(Wave::Square, 1100, 260, 0.14f, {0.001f, 0.07f, 0, 0.05f}, 0.12, 0.6f);
    // Set on the stored sweep because `Blip` has no parameter for cutoff or duty.
    pew.cutoffHz = 3500;
    pew.duty = 0.3f;
    AddSweep(t, 0, pew);
    AddNoise(t, 0, Burst(3000, 600, 0.05f, {0.0005f, 0.03f, 0, 0.03f}, 0.04, 0.5f, 77));
    AddSweep(t, 0, Blip(Wave::Sine, 180, 80, 0.06f, {0.001f, 0.05f, 0, 0.03f}, 0.06, 0.5f));
}

} // namespace

// The clip names are lookup keys: the menu asks for "button", the tutorial for "coin1" and
// "bounce", so a rename must reach those calls too. A clip's length has to cover the start of its
// last part plus that part's fade.
void AddEffectClips(std::vector<SoundKitClip>& kit) {
    kit.push_back(MakeOneShot("coin1", 0.35f, kEffectPeak, Coin1));
    kit.push_back(MakeOneShot("coin2", 0.35f, kEffectPeak, Coin2));
    kit.push_back(MakeOneShot("coin3", 0.4f, kEffectPeak, Coin3));
    kit.push_back(MakeOneShot("coin4", 0.35f, kEffectPeak, Coin4));
    kit.push_back(MakeOneShot("bounce", 0.22f, kEffectPeak, Bounce));
    kit.push_back(MakeOneShot("break", 0.3f, kEffectPeak, Break));
    kit.push_back(MakeOneShot("pad_boost", 0.55f, kEffectPeak, PadBoost));
    kit.push_back(MakeOneShot("key", 1.0f, kEffectPeak, Key));
    kit.push_back(MakeOneShot("gameover1", 0.75f, kDeathPeak, GameOver1));
    kit.push_back(MakeOneShot("gameover2", 0.9f, kDeathPeak, GameOver2));
    // Works out at 0.6, between the other deaths at 0.4 and the usual 0.85: this one is a short
    // thump, not a long tone.
    kit.push_back(MakeOneShot("gameover3", 0.6f, 1.5f * kDeathPeak, GameOver3));
    kit.push_back(MakeOneShot("button", 0.08f, 0.7f, Button));
    kit.push_back(MakeOneShot("impact", 0.25f, kEffectPeak, Impact));
    kit.push_back(MakeOneShot("splash", 0.5f, kEffectPeak, Splash));
    // The length is tied to the pitches in `Laser`: 6, 110, 220 and 330 Hz all make whole turns in
    // 1 s. At 1.25 s the tremolo would end on turn 7.5 and the loop would jump.
    kit.push_back(MakeLoop("laser", 1.0f, 0.5f, Laser));
    kit.push_back(MakeOneShot("turret_shot", 0.3f, kEffectPeak, TurretShot));
}

} // namespace content
