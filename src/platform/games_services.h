#pragma once

#include <functional>
#include <string>

namespace platform {

enum class SignInStatus { Success, Canceled, Failed, NotAuthenticated, InternalError };

/// The client configuration of the games service; every request is off until set.
struct GamesClientConfiguration {
    bool enableSavedGames = false;
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceRefreshServerAuthCode = false;
    bool requestIdToken = false;
};

enum class PopupGravity { Top, Bottom };

/// The platform's games sign-in service.
class GamesPlatform {
public:
    virtual ~GamesPlatform() = default;
    /// Signs the player in; `allowPrompt` lets the service show its own sign-in prompt. `done` runs
    /// later on the main loop with the outcome; it must not capture what may be gone by then.
    virtual void Authenticate(bool allowPrompt, std::function<void(SignInStatus)> done) = 0;
    /// Applies `config`; may come after `Authenticate`, as it does in the game.
    virtual void InitializeInstance(const GamesClientConfiguration& config) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    /// Makes this the engine's social platform.
    virtual void Activate() = 0;
    /// Where the service's own popups ("Welcome back") appear.
    virtual void SetGravityForPopups(PopupGravity gravity) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// The signed-in local player's identifier; "" while nobody is signed in.
    virtual std::string GetUserId() const = 0;
};

GamesPlatform& GetGamesPlatform();

} // namespace platform
