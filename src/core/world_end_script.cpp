/*
 * Runs the panel that closes a world. Each enabling refreshes the picture and the title, and the
 * first one also records the time, credits the coins and marks the end of the game. Repeating or
 * leaving therefore keeps the time and coins, while completion and unlocking are stored only by
 * NextLevelButton. That button uses the `levelCount` read by StartFunc, so the panel must have
 * been enabled before it is pressed.
 */
#include "core/world_end_script.h"

#include "core/ad_service.h"
#include "core/game_manager.h"
#include "core/level_complete_script.h"
#include "core/level_manager.h"
#include "core/level_result.h"
#include "core/managers.h"
#include "core/state/language.h"
#include "core/state/level_time.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/scene.h"

#include <cstddef>

namespace core {

namespace {
constexpr float kNextButtonVolume = 0.5f;
constexpr int kLastLevelWithoutAd = 3;
} // namespace

void WorldEndScript::OnEnable() {
    StartFunc();
    // The texts above may be set again at no cost, but the steps below change stored values and
    // must not be repeated for the same run.
    if (isRecorded) return;
    isRecorded = true;
    // A skip carries no time: the panel shows "--.--" and keeps the stored best time.
    if (platform::GetPrefs().GetInt(keys::Skip) == 1) {
        if (levelTimeText) levelTimeText->text = kSkippedTimeText;
        if (levelBestTimeText) levelBestTimeText->text = kSkippedTimeText;
    } else {
        SetLevelTime();
    }
    TotalCoin();
    MarkEndOfGame();
}

// The first win of the last level opens this panel, not the level-end popup, so the panel marks the
// end of the game for the menu's certificate, under the popup's own rule: the last level unlocked,
// and only once.
void WorldEndScript::MarkEndOfGame() {
    platform::Prefs& prefs = platform::GetPrefs();
    const int last = LevelTemplateCount() - 1;
    // `levelCount` comes from StartFunc, which has to run first. With 30 templates the last index
    // is 29, so both CurrentLevel and a LevelCount of at least 29 are needed.
    if (last < 0 || prefs.GetInt(keys::CurrentLevel) != last || levelCount < last) return;
    // The test is for the key, not its value, so an existing entry is kept even if it holds 0.
    if (!prefs.HasKey(keys::Certificate)) prefs.SetInt(keys::Certificate, 1);
}

void WorldEndScript::StartFunc() {
    platform::Prefs& prefs = platform::GetPrefs();
    levelCount = prefs.GetInt(keys::LevelCount);
    int world = prefs.GetInt(keys::World);
    // For a world other than 1 or 2 the image keeps the sprite it already has.
    if (platform::Image* image = worldEndSubPanel.Get()) {
        if (world == 1)
            image->sprite = world1Sprite;
        else if (world == 2)
            image->sprite = world2Sprite;
    }
    if (worldCompletedText) worldCompletedText->text = PickText("World Completed!", "Dünya Tamamlandı!");
}

void WorldEndScript::SetLevelTime() {
    int level = platform::GetPrefs().GetInt(keys::LevelNow);
    int second = RunSeconds();
    RecordBestTime(level, second);
    // The best time shown comes from the level's template, not from the preferences. Without a
    // manager, template or script it stays 0 and shows as 00:00.
    int best = 0;
    if (LevelManager* lm = Managers::Level())
        if (platform::GameObject* t = lm->LevelTemplate(level, "its best time is not shown"))
            if (auto* script = t->GetComponent<LevelCompleteScript>()) best = script->levelTimer;
    if (levelTimeText) levelTimeText->text = FormatLevelTime(second);
    if (levelBestTimeText) levelBestTimeText->text = FormatLevelTime(best);
}

void WorldEndScript::TotalCoin() { CreditRunCoins(); }

void WorldEndScript::NextLevelButton() {
    platform::Prefs& prefs = platform::GetPrefs();
    isskiplevel = prefs.GetInt(keys::Skip);
    // The volume is fixed here, so the Sounds setting has to be tested separately; the other two
    // buttons pass SoundsVolume() instead.
    if (prefs.GetInt(keys::Sounds) != 0) PlayButton(kNextButtonVolume);
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    currLevel = prefs.GetInt(keys::LevelNow);
    // Stored under the level just finished, so this must come before `currentLevel` is raised
    // below.
    prefs.SetInt(keys::LevelCompletion(currentLevel), isskiplevel == 1 ? 1 : 0);
    // Only finishing the furthest unlocked level raises the count: with LevelCount 5, level 5
    // makes it 6, while replaying level 3 leaves it at 5.
    if (currentLevel >= levelCount) prefs.SetInt(keys::LevelCount, ++levelCount);
    // The last level has no successor, so the level numbers stay as they are and the menu opens
    // instead.
    if (currentLevel == LevelTemplateCount() - 1) {
        prefs.SetInt(keys::BackFromGame, 0);
        prefs.SetInt(keys::Skip, 0);
        platform::SceneManager::LoadScene("Menu");
        return;
    }
    prefs.SetInt(keys::CurrentLevel, ++currentLevel);
    prefs.SetInt(keys::LevelNow, ++currLevel);
    if (AdService* ads = Managers::Ads()) {
        // `currentLevel` is already the next level here. In world 1 the ad is requested once that
        // index is 4 or more; with any other World value it is requested every time.
        if (prefs.GetInt(keys::World) != 1 || currentLevel > kLastLevelWithoutAd)
            ads->ShowInterstitialAds();
        else
            ads->DestroyInterstitialAd();
    }
    // Cleared before the scene changes, so that the next run does not count as a skip.
    prefs.SetInt(keys::Skip, 0);
    platform::SceneManager::LoadScene("Game");
}

void WorldEndScript::RepeatLevelButton() {
    PlayButton(SoundsVolume());
    platform::SceneManager::LoadScene("Game");
}

void WorldEndScript::ExitLevelButton() {
    PlayButton(SoundsVolume());
    if (GameManager* game = Managers::Game()) game->isGameActive = true;
    platform::SceneManager::LoadScene("Menu");
}

void WorldEndScript::fields(platform::Fields& f) {
    f.Field("worldEndSubPanel", worldEndSubPanel);
    f.Field("world1Sprite", world1Sprite);
    f.Field("world2Sprite", world2Sprite);
    f.Field("worldCompletedText", worldCompletedText);
    f.Field("levelTimeText", levelTimeText);
    f.Field("levelBestTimeText", levelBestTimeText);
    f.Field("isskiplevel", isskiplevel);
    f.Field("currentLevel", currentLevel);
    f.Field("levelCount", levelCount);
    f.Field("currLevel", currLevel);
    f.Operation("NextLevelButton", this, &WorldEndScript::NextLevelButton);
    f.Operation("RepeatLevelButton", this, &WorldEndScript::RepeatLevelButton);
    f.Operation("ExitLevelButton", this, &WorldEndScript::ExitLevelButton);
}

} // namespace core
