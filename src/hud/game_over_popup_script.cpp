/*
 * Offers RepeatButton as a named operation that reloads the "Game" scene and writes no
 * preferences.
 */
#include "hud/game_over_popup_script.h"

#include "platform/scene.h"

namespace hud {

void GameOverPopupScript::RepeatButton() { platform::SceneManager::LoadScene("Game"); }

void GameOverPopupScript::fields(platform::Fields& f) {
    f.Operation("RepeatButton", this, &GameOverPopupScript::RepeatButton);
}

} // namespace hud
