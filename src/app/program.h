#pragma once

#include "app/options.h"

namespace app {

/// Sets up the services, the runtime and the content, then runs what the options ask for. Returns
/// the process exit code.
int RunProgram(const Options& options);

/// The folder with levels/ and config/ when --content is not given.
std::string DefaultContentDir();

/// The platform's per-user data folder for the game (SDL's pref path where SDL is present).
std::string DefaultDataDir();

} // namespace app
