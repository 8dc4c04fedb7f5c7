#pragma once

// A small level library of the test fixtures in place of the game's own levels, for as long as the
// object lives: tests of what the level list decides (where a world ends) stay true whatever
// levels the game holds.

#include "content/levels/level_library.h"

#include <string>

#ifndef DORVEL_TEST_FIXTURES
#error "DORVEL_TEST_FIXTURES names the folder of tests/fixtures"
#endif

namespace testing_support {

class FixtureLevels {
public:
    /// `name`: a folder of tests/fixtures holding levels/level_NN.json (and their solutions).
    explicit FixtureLevels(const std::string& name) : previous_(content::LevelLibrary::Directory()) {
        content::LevelLibrary::SetDirectory(std::string(DORVEL_TEST_FIXTURES) + "/" + name + "/levels");
    }
    ~FixtureLevels() { content::LevelLibrary::SetDirectory(previous_); }
    FixtureLevels(const FixtureLevels&) = delete;
    FixtureLevels& operator=(const FixtureLevels&) = delete;

private:
    std::string previous_;
};

} // namespace testing_support
