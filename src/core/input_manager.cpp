/*
 * Ends a level in two steps: EndGame checks the coins and hides the in-game display, then the
 * coroutine waits, picks one of the two panels and holds the game.
 */
#include "core/input_manager.h"

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/score_manager.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace core {

namespace {
constexpr float kEndDelaySec = 3;
}

void InputManager::EndGame() {
    ScoreManager* score = Managers::Score();
    if (!score || score->coinCounter != score->coinsInGame) return;
    if (PopupManager* popup = Managers::Popup())
        if (auto* ui = popup->inGameUI.Get()) ui->SetActive(false);
    StartCoroutine(Waitend());
}

platform::Task InputManager::Waitend() {
    co_await platform::WaitSeconds{kEndDelaySec};
    int current = platform::GetPrefs().GetInt(keys::CurrentLevel);
    LevelManager* level = Managers::Level();
    // Level indexes start at 0: with an arena size of 28, index 27 gets the world panel. Other
    // indexes, or a missing LevelManager, get the level panel.
    bool worldEnd = level && level->SizeOfFirstArena == current + 1;
    if (auto* panel = (worldEnd ? WorldEndPopup : LevelEndPopup).Get()) panel->SetActive(true);
    // Must follow the wait, which counts scaled time and would stand still once play is held.
    if (GameManager* game = Managers::Game()) game->isGameActive = false;
}

void InputManager::fields(platform::Fields& f) {
    f.Field("LevelEndPopup", LevelEndPopup);
    f.Field("WorldEndPopup", WorldEndPopup);
    f.Operation("EndGame", this, &InputManager::EndGame);
}

} // namespace core
