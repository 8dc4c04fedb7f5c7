#include "hud/in_game_ui_script.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/managers.h"
#include "core/popup_manager.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"
#include "platform/scene.h"

#include <string>

namespace hud {

namespace {
// The third death or retry in a row holds play and offers boosts; later ones do not.
constexpr int kOfferAtDeaths = 3;

void Show(const platform::Ref<platform::GameObject>& panel, bool shown) {
    if (auto* p = panel.Get()) p->SetActive(shown);
}

void HoldPlay() {
    if (core::GameManager* game = core::Managers::Game()) game->isGameActive = false;
}
} // namespace

void InGameUIScript::Start() {
    platform::Prefs& prefs = platform::GetPrefs();
    if (auto* w = worldText.Get()) w->text = std::to_string(prefs.GetInt(core::keys::World));
    // Widened: a damaged store may hold any integer, and the largest has no successor in an int.
    if (auto* l = levelText.Get())
        l->text = " - " + std::to_string(static_cast<long long>(prefs.GetInt(core::keys::CurrentLevel)) + 1);
}

void InGameUIScript::IsDeadInARow() {
    if (platform::GetPrefs().GetInt(core::keys::PlayerDeadCounter) != kOfferAtDeaths) return;
    HoldPlay();
    core::PopupManager* popup = core::Managers::Popup();
    if (!popup) return;
    Show(popup->boostOfferPanel, true);
    Show(popup->inGameUI, false);
}

void InGameUIScript::Click() {
    if (core::AudioManager* audio = core::Managers::Audio())
        audio->PlayCoinSource(audio->button, static_cast<float>(platform::GetPrefs().GetInt(core::keys::Sounds)));
}

void InGameUIScript::PauseButton() {
    Click();
    OpenPause();
}

void InGameUIScript::OpenPause() {
    HoldPlay();
    if (core::PopupManager* popup = core::Managers::Popup()) {
        Show(popup->inGameUI, false);
        Show(popup->pausePopup, true);
    }
}

void InGameUIScript::OnApplicationPause(bool paused) {
    // Behind another window, minimised or sent home on the phone: the player comes back to a held
    // level instead of one (and its timer) that ran on. Silent: nobody pressed anything.
    if (!paused) return;
    core::GameManager* game = core::Managers::Game();
    if (game && game->isGameActive) OpenPause();
}

void InGameUIScript::BoostButton() {
    Click();
    HoldPlay();
    if (core::PopupManager* popup = core::Managers::Popup()) {
        Show(popup->boostsPopup, true);
        Show(popup->inGameUI, false);
    }
}

void InGameUIScript::RepeatButton() {
    Click();
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetInt(core::keys::PlayerDeadCounter, prefs.GetInt(core::keys::PlayerDeadCounter) + 1);
    platform::SceneManager::LoadScene("Game");
}

void InGameUIScript::FinalImagePanelFunc() {
    if (core::PopupManager* popup = core::Managers::Popup()) {
        Show(popup->finaleImagePanel, true);
        Show(popup->inGameUI, false);
    }
}

void InGameUIScript::fields(platform::Fields& f) {
    f.Field("levelText", levelText);
    f.Field("worldText", worldText);
    f.Operation("PauseButton", this, &InGameUIScript::PauseButton);
    f.Operation("BoostButton", this, &InGameUIScript::BoostButton);
    f.Operation("RepeatButton", this, &InGameUIScript::RepeatButton);
    f.Operation("FinalImagePanelFunc", this, &InGameUIScript::FinalImagePanelFunc);
}

} // namespace hud
