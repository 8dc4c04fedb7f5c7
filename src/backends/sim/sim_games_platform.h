#pragma once

#include "backends/sim/id_source.h"
#include "backends/sim/main_loop_queue.h"
#include "platform/games_services.h"

#include <optional>
#include <string>

namespace sim {

/// The stand-in games sign-in. Sign-in succeeds at the next delivery with this installation's player
/// identifier ("g" and 20 digits, made once and kept in `<data>/games_player_id.txt`), unless told
/// to fail the next one.
class SimGamesPlatform final : public platform::GamesPlatform {
public:
    static constexpr const char* kFileName = "games_player_id.txt";

    /// `dataDir` "": the identifier lives in memory only.
    SimGamesPlatform(MainLoopQueue& queue, std::string dataDir, IdSource& ids);

    void Authenticate(bool allowPrompt, std::function<void(platform::SignInStatus)> done) override;
    void InitializeInstance(const platform::GamesClientConfiguration& config) override { configuration_ = config; }
    void SetDebugLogEnabled(bool enabled) override { isDebugLogEnabled_ = enabled; }
    void Activate() override { isActivated_ = true; }
    void SetGravityForPopups(platform::PopupGravity gravity) override { gravity_ = gravity; }
    bool IsAuthenticated() const override { return isAuthenticated_; }
    std::string GetUserId() const override { return isAuthenticated_ ? playerId_ : ""; }

    // Driving
    /// The next sign-in ends with `status` instead of success.
    void FailNextSignIn(platform::SignInStatus status = platform::SignInStatus::Failed) { nextFailure_ = status; }

    // Looking
    const platform::GamesClientConfiguration& configuration() const { return configuration_; }
    bool isActivated() const { return isActivated_; }
    bool isDebugLogEnabled() const { return isDebugLogEnabled_; }
    std::optional<platform::PopupGravity> gravity() const { return gravity_; }
    /// This installation's player identifier, made on first use.
    const std::string& PlayerId();

private:
    MainLoopQueue& queue_;
    std::string path_;
    IdSource& ids_;
    std::string playerId_;
    std::optional<platform::SignInStatus> nextFailure_;
    platform::GamesClientConfiguration configuration_;
    std::optional<platform::PopupGravity> gravity_;
    bool isDebugLogEnabled_ = false;
    bool isActivated_ = false;
    bool isAuthenticated_ = false;
};

} // namespace sim
