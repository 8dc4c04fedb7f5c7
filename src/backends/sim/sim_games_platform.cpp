/*
 * Signs the player in with an identifier that PlayerId takes from memory, else from the data file,
 * else makes anew and saves. Authenticate settles the outcome at the call, but isAuthenticated_
 * changes only when the queue delivers it, just before the callback. Until a first success is
 * delivered, GetUserId returns an empty string.
 */
#include "backends/sim/sim_games_platform.h"

#include "backends/sim/data_file.h"
#include "platform/log.h"

#include <cctype>

namespace sim {

namespace {

constexpr const char* kTag = "sim-games";

bool IsPlayerId(const std::string& s) {
    if (s.size() != 21 || s[0] != 'g') return false;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Drops the newline that PlayerId writes after the identifier, which would fail the length check
// of 21.
std::string Trimmed(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

} // namespace

SimGamesPlatform::SimGamesPlatform(MainLoopQueue& queue, std::string dataDir, IdSource& ids)
    : queue_(queue), path_(DataPath(dataDir, kFileName)), ids_(ids) {}

const std::string& SimGamesPlatform::PlayerId() {
    if (!playerId_.empty()) return playerId_;
    if (std::optional<std::string> text = ReadDataFile(path_)) {
        std::string id = Trimmed(*text);
        if (IsPlayerId(id)) return playerId_ = id;
        platform::LogWarning(kTag, path_ + ": expected \"g\" and 20 digits, got \"" + id.substr(0, 40) +
                                       "\"; set aside, a new player identifier is made");
        SetAside(path_);
    }
    playerId_ = "g" + ids_.Digits(20);
    if (!path_.empty()) WriteDataFile(path_, playerId_ + "\n", kTag);
    return playerId_;
}

void SimGamesPlatform::Authenticate(bool /*allowPrompt*/, std::function<void(platform::SignInStatus)> done) {
    std::optional<platform::SignInStatus> failure = nextFailure_;
    // One failure is used up per call, so the sign-in after it succeeds.
    nextFailure_.reset();
    if (!failure) PlayerId();
    queue_.Post([this, failure, done = std::move(done)] {
        isAuthenticated_ = !failure;
        if (done) done(failure ? *failure : platform::SignInStatus::Success);
    });
}

} // namespace sim
