#pragma once

#include "engine/log_sink.h"
#include "platform/random.h"
#include "platform/services.h"
#include "support/memory_prefs.h"

#include <cstdint>

namespace testing_support {

/// In-memory preferences, a captured log and a seeded random source, installed as the program's
/// services for as long as the object lives (every other slot empty). Declare it before the Runtime.
struct TestServices {
    explicit TestServices(std::uint64_t seed = 1) : random(seed) {
        platform::Services s;
        s.prefs = &prefs;
        s.log = &log;
        s.random = &random;
        platform::InstallServices(s);
    }
    ~TestServices() { platform::InstallServices({}); }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    MemoryPrefs prefs;
    engine::CaptureLog log;
    platform::Random random;
};

} // namespace testing_support
