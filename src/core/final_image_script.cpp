/*
 * Each time the object is enabled, shows the ending picture for the language and the player's
 * identifier, then reports the identifier unless the store says that was done. The button returns
 * to the menu.
 */
#include "core/final_image_script.h"

#include "core/game_manager.h"
#include "core/managers.h"
#include "core/state/language.h"
#include "core/state/pref_keys.h"
#include "platform/analytics.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace core {

void FinalImageScript::OnEnable() {
    platform::Prefs& prefs = platform::GetPrefs();
    if (spritePanel) spritePanel->sprite = IsTurkish() ? turkishEndGameSprite : englishEndGameSprite;
    std::string id = prefs.GetString(keys::AnalyticsID);
    if (playerIdText) playerIdText->text = id;
    // Only the key's presence counts, so even a stored 0 would hold the event back.
    if (prefs.HasKey(keys::IDsent)) return;
    if (platform::Analytics* analytics = platform::GetServices().analytics) {
        analytics->LogEvent("UserID", {{"UserID", id}});
        // Written only once a service has been given the event; otherwise the key stays absent and
        // the next enable tries again.
        prefs.SetInt(keys::IDsent, 1);
    } else {
        platform::LogWarning("analytics", "no analytics service installed; the identifier is sent later");
    }
}

void FinalImageScript::ContinueButton() {
    // GameManager::Update derives the time scale from this flag, so the hold is lifted before the
    // menu is asked for.
    if (GameManager* game = Managers::Game()) game->isGameActive = true;
    platform::SceneManager::LoadScene("Menu");
}

void FinalImageScript::fields(platform::Fields& f) {
    f.Field("turkishEndGameSprite", turkishEndGameSprite);
    f.Field("englishEndGameSprite", englishEndGameSprite);
    f.Field("playerIdText", playerIdText);
    f.Field("spritePanel", spritePanel);
    f.Operation("ContinueButton", this, &FinalImageScript::ContinueButton);
}

} // namespace core
