/*
 * Settles a finished run when the popup starts, then serves its three buttons. The start step
 * copies the stored skip flag and level indices into fields, and the time, coin and completion
 * steps that follow work from those copies. That is why the completion step can clear the stored
 * skip flag and raise the unlocked level at the end. The buttons choose the scene to load next,
 * and the next button first advances the stored level.
 */
#include "core/level_up_script.h"

#include "core/ad_service.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/level_result.h"
#include "core/managers.h"
#include "core/state/level_time.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/sound.h"

namespace core {

namespace {
constexpr float kNextButtonVolume = 0.5f;
constexpr float kLevelUpVolume = 0.25f;
// The first level whose next button shows an interstitial is index 4.
constexpr int kLastLevelWithoutAd = 3;
} // namespace

void LevelUpScript::Start() {
    ResetAllTime();
    platform::Prefs& prefs = platform::GetPrefs();
    isskiplevel = prefs.GetInt(keys::Skip);
    prefs.SetInt(keys::PlayerDeadCounter, 0);
    levelCount = prefs.GetInt(keys::LevelCount);
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    currLevel = prefs.GetInt(keys::LevelNow);
    SetLevelTime();
    TotalCoin();
    CompleteGame();
}

// A missing "LevelCount" means that no unlock has been stored yet, and the timers on the templates
// are zeroed only in that case. CompleteGame can create the key and RecordBestTime writes to a
// template, so this has to run before both.
void LevelUpScript::ResetAllTime() {
    if (platform::GetPrefs().HasKey(keys::LevelCount)) return;
    if (LevelManager* level = Managers::Level())
        for (const auto& t : level->worldallLevels)
            if (t)
                if (auto* script = t->GetComponent<LevelCompleteScript>()) script->levelTimer = 0;
}

void LevelUpScript::SetLevelTime() {
    platform::Prefs& prefs = platform::GetPrefs();
    second = RunSeconds();
    std::string runText = FormatLevelTime(second);
    // Comes before the texts are filled, so that a new record is already what the best time shows.
    // With a kept time of 40 and a run of 35, the stored value becomes 35 and both texts are built
    // from 35.
    RecordBestTime(currLevel, second);
    std::string bestKey = keys::LevelTime(currLevel);
    if (isskiplevel == 1) {
        second = 0;
        if (currentTimeText) currentTimeText->text = kSkippedTimeText;
        if (bestTimeText) bestTimeText->text = kSkippedTimeText;
    } else {
        if (currentTimeText) currentTimeText->text = runText;
        if (bestTimeText) bestTimeText->text = FormatLevelTime(prefs.GetInt(bestKey));
    }
    // After a skip this stores 0: a skipped level keeps no best time.
    if (IsNewBestTime(prefs.GetInt(bestKey), second)) prefs.SetInt(bestKey, second);
}

void LevelUpScript::TotalCoin() { CreditRunCoins(); }

void LevelUpScript::CompleteGame() {
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(keys::PlayerDeadCounter, 0);
    if (prefs.GetInt(keys::Sounds) != 0)
        if (AudioManager* audio = Managers::Audio()) audio->PlayCoinSource(audio->levelUpPopup, kLevelUpVolume);
    // The flag is 1 for a skipped level and 0 for one that was not skipped, so replaying a skipped
    // level to its end clears it.
    prefs.SetInt(keys::LevelCompletion(currentLevel), isskiplevel == 1 ? 1 : 0);
    // The test looks at "LevelCount" as read at start: with the last level already unlocked, the end
    // of the game is marked once, for the menu's certificate.
    bool isLastUnlocked = levelCount >= LevelTemplateCount() - 1;
    // Only a run on the newest unlocked level moves the limit. At a count of 4, ending index 4
    // stores 5, while ending index 2 leaves 4.
    if (currentLevel >= levelCount) prefs.SetInt(keys::LevelCount, ++levelCount);
    // With 10 templates, ending index 8 at a count of 8 stores 9 but sets no marker, since 8 >= 9
    // fails. The next popup reads 9 and sets it.
    if (isLastUnlocked && !prefs.HasKey(keys::Certificate)) prefs.SetInt(keys::Certificate, 1);
    prefs.SetInt(keys::Skip, 0);
}

void LevelUpScript::NextLevelButton() {
    platform::Prefs& prefs = platform::GetPrefs();
    if (AdService* ads = Managers::Ads()) {
        // The stored index is still that of the level just ended, because it is raised further
        // down: leaving index 3 drops the ad, leaving index 4 shows it.
        if (prefs.GetInt(keys::CurrentLevel) > kLastLevelWithoutAd)
            ads->ShowInterstitialAds();
        else
            ads->DestroyInterstitialAd();
    }
    if (prefs.GetInt(keys::Sounds) != 0) PlayButton(kNextButtonVolume);
    if (platform::GameObject* camera = platform::FindObject("Main Camera"))
        if (auto* listener = camera->GetComponent<platform::AudioListener>()) listener->enabled = false;
    // With 10 templates, index 8 moves on to 9, and index 9 goes to the menu with the stored
    // indices unchanged. Both indices rise together because completion is filed under one and best
    // times under the other. Without a LevelManager the count is 0 and the menu is loaded.
    if (currentLevel < LevelTemplateCount() - 1) {
        prefs.SetInt(keys::CurrentLevel, ++currentLevel);
        prefs.SetInt(keys::LevelNow, ++currLevel);
        platform::SceneManager::LoadScene("Game");
    } else {
        prefs.SetInt(keys::BackFromGame, 0);
        platform::SceneManager::LoadScene("Menu");
    }
}

void LevelUpScript::RepeatLevelButton() {
    PlayButton(SoundsVolume());
    platform::SceneManager::LoadScene("Game");
}

void LevelUpScript::ExitLevelButton() {
    PlayButton(SoundsVolume());
    if (GameManager* game = Managers::Game()) game->isGameActive = true;
    platform::GetPrefs().SetInt(keys::BackFromGame, 0);
    platform::SceneManager::LoadScene("Menu");
}

void LevelUpScript::fields(platform::Fields& f) {
    f.Field("currentTimeText", currentTimeText);
    f.Field("bestTimeText", bestTimeText);
    f.Field("isskiplevel", isskiplevel);
    f.Field("currentLevel", currentLevel);
    f.Field("levelCount", levelCount);
    f.Field("currLevel", currLevel);
    f.Field("second", second);
    f.Field("isTime", isTime);
    f.Operation("NextLevelButton", this, &LevelUpScript::NextLevelButton);
    f.Operation("RepeatLevelButton", this, &LevelUpScript::RepeatLevelButton);
    f.Operation("ExitLevelButton", this, &LevelUpScript::ExitLevelButton);
}

} // namespace core
