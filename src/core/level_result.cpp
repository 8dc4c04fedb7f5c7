/*
 * Works out what a run has earned: its length in seconds, a possible best time and its coins, with
 * small helpers for level count and sound. These free functions keep no state and look the
 * managers up on each call, so a missing manager gives a neutral result. Best times are kept both
 * on the level's template and in the store.
 */
#include "core/level_result.h"

#include "core/audio_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/score_manager.h"
#include "core/state/level_time.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/time.h"

#include <cstddef>

namespace core {

int RunSeconds() {
    LevelManager* level = Managers::Level();
    platform::GameObject* placed = level ? level->spawnedLevel.Get() : nullptr;
    auto* script = placed ? placed->GetComponent<LevelCompleteScript>() : nullptr;
    float tick = script ? script->tick : 0;
    // The cast drops the fraction: from tick 12.5 to time 75.3 is 62.8, counted as 62.
    return static_cast<int>(platform::GetTime().time() - tick);
}

void RecordBestTime(int levelIndex, int second) {
    if (LevelManager* level = Managers::Level())
        if (platform::GameObject* t = level->LevelTemplate(levelIndex, "its best time is kept only in the store"))
            if (auto* script = t->GetComponent<LevelCompleteScript>();
                script && IsNewBestTime(script->levelTimer, second))
                script->levelTimer = second;
    platform::Prefs& prefs = platform::GetPrefs();
    std::string key = keys::LevelTime(levelIndex);
    // Compared with the stored time, not the template's, so each place keeps its own best.
    if (IsNewBestTime(prefs.GetInt(key), second)) prefs.SetInt(key, second);
}

void CreditRunCoins() {
    ScoreManager* score = Managers::Score();
    platform::Prefs& prefs = platform::GetPrefs();
    // Adds the whole counter on every call and does not reset it, so call this once per run.
    prefs.SetInt(keys::TotalCoin, prefs.GetInt(keys::TotalCoin) + (score ? score->coinCounter : 0));
}

int LevelTemplateCount() {
    LevelManager* level = Managers::Level();
    return level ? static_cast<int>(level->worldallLevels.size()) : 0;
}

void PlayButton(float volume) {
    if (AudioManager* audio = Managers::Audio()) audio->PlayCoinSource(audio->button, volume);
}

float SoundsVolume() { return static_cast<float>(platform::GetPrefs().GetInt(keys::Sounds)); }

} // namespace core
