/*
 * Starts a sign-in with the games service and hands the outcome to a static callback, which stores
 * the player's identifier in the preferences. The request and its result are tied together only by
 * that callback, so no component state is shared between them. Without an installed service the
 * whole sequence is skipped.
 */
#include "services/gpss_script.h"

#include "core/state/pref_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services.h"

namespace services {

void GPSSCript::GPSSignIn() {
    if (!platform::GetServices().gamesServices) {
        platform::LogInfo("games", "no games service; sign-in skipped");
        return;
    }
    platform::GamesPlatform& games = platform::GetGamesPlatform();
    // The callback may come after this scene is gone: it reaches only the services.
    games.Authenticate(true, &GPSSCript::OnSignIn);
    platform::GamesClientConfiguration config;
    config.enableSavedGames = true;
    config.requestEmail = true;
    config.requestServerAuthCode = true;
    config.forceRefreshServerAuthCode = true;
    config.requestIdToken = true;
    games.InitializeInstance(config);
    games.SetDebugLogEnabled(true);
    games.Activate();
}

void GPSSCript::OnSignIn(platform::SignInStatus status) {
    // Leaving here keeps whatever identifier an earlier successful sign-in stored.
    if (status != platform::SignInStatus::Success) return;
    platform::GamesPlatform& games = platform::GetGamesPlatform();
    games.SetGravityForPopups(platform::PopupGravity::Top);
    platform::Prefs& prefs = platform::GetPrefs();
    prefs.SetString(core::keys::PlayerId, games.GetUserId());
    platform::LogInfo("games", "player id : " + prefs.GetString(core::keys::PlayerId));
}

// Makes the sign-in callable by name, as button bindings do; the string must match theirs.
void GPSSCript::fields(platform::Fields& f) { f.Operation("GPSSignIn", this, &GPSSCript::GPSSignIn); }

} // namespace services
