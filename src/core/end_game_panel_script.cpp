/*
 * Fills the certificate once, when the component starts: the picture follows the language and the
 * text shows the stored identifier. The button swaps the certificate for the main menu by
 * switching two objects, without loading a scene.
 */
#include "core/end_game_panel_script.h"

#include "core/state/language.h"
#include "core/state/pref_keys.h"
#include "platform/prefs.h"

namespace core {

void EndGamePanelScript::Start() {
    // The Image is looked up on this component's own object, so it is not one of the fields below.
    if (auto* image = GetComponent<platform::Image>()) image->sprite = IsTurkish() ? trSprite : enSprite;
    if (playerIdText) playerIdText->text = platform::GetPrefs().GetString(keys::AnalyticsID);
}

void EndGamePanelScript::ContinueButton() {
    if (EndgameCertificatePanel) EndgameCertificatePanel->SetActive(false);
    if (Mainmenucnvs) Mainmenucnvs->SetActive(true);
}

void EndGamePanelScript::fields(platform::Fields& f) {
    f.Field("playerIdText", playerIdText);
    f.Field("trSprite", trSprite);
    f.Field("enSprite", enSprite);
    f.Field("EndgameCertificatePanel", EndgameCertificatePanel);
    f.Field("Mainmenucnvs", Mainmenucnvs);
    f.Operation("ContinueButton", this, &EndGamePanelScript::ContinueButton);
}

} // namespace core
